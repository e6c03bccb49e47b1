/*
 * Paints the guitar fretboard from a FretboardView and puts markers, held notes and finger dots on
 * top of it. drawFretboard lays down the whole board and then the hint markers flagged in the
 * view's cells, so other markers and dots have to be drawn after it. Nothing drawn here is
 * remembered: a mark is removed by repainting the board clipped to its cell, which brings back
 * only what the view describes.
 */
#include "trainer/display/win/fretboard_paint.h"

namespace trainer::display {
namespace {

void diamond(const Painter& p, int cx, int cy, int r, Rgb colour) {
    const POINT points[4] = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    p.polygon(points, colour, colour);
}

void drawBoard(const Painter& p, const FretboardView& v) {
    const auto& c = v.config;
    const Rect board = v.board();
    const int scale = c.stringSpacing;  // 20 on the main board, 10 on the editors' board
    // Measures are written for a string spacing of 20 and scaled with integer division: at 10,
    // s(28) is 14 and s(13) is 6. The grain loop steps by s(13), so the spacing must be at least 2
    // for it to advance.
    auto s = [&](int value) { return value * scale / 20; };
    p.fill(board.inset(-1, -1), p.fixed(6));
    // a little grain along the wood
    for (int y = board.top + s(4); y < board.bottom - 2; y += s(13))
        p.hline(board.left, board.right - 1, y, Rgb{68, 62, 40});
    // frets, each with a shadow two pixels to its right
    for (int k = 1; k < kFretPositions; ++k) {
        const int x = v.fretWireX[static_cast<std::size_t>(k)];
        p.vline(x + 2, board.top, board.bottom - 1, kGrey, 2);
        p.vline(x, board.top, board.bottom - 1, kWhite);
    }
    // the nut
    const int nut = board.left + s(28);
    p.vline(nut, board.top, board.bottom - 1, kWhite, 2);
    // The width is held at 1 or more because a small spacing rounds s(4) down to 0: a spacing of 4
    // gives 16 / 20.
    p.vline(nut + s(3), board.top, board.bottom - 1, kLightGrey, s(4) > 0 ? s(4) : 1);
    p.vline(nut + s(6), board.top, board.bottom - 1, kGrey, 2);
    // inlays
    const int r = s(5);
    for (const int fret : {3, 5, 7, 9}) diamond(p, fretSpaceCentreX(v, fret), board.top + s(57), r, kWhite);
    // The twelfth fret gets two diamonds, one string spacing above and below the height of the
    // single ones: 37 and 77 around 57.
    diamond(p, fretSpaceCentreX(v, 12), board.top + s(37), r, kWhite);
    diamond(p, fretSpaceCentreX(v, 12), board.top + s(77), r, kWhite);
    // strings: the treble strings thin, the wound ones thicker
    for (int string = 0; string < kStrings; ++string) {
        const int y = stringLineY(v, string);
        p.hline(board.left, board.right - 1, board.top + s(12) + scale * string, kBlack, 2);  // shadow
        p.hline(board.left, board.left + s(26), board.top + s(12) + scale * string, kBlack, 2);
        if (string <= 2) {
            p.hline(board.left, board.right - 1, y, kLightGrey);
        } else if (string <= 4) {
            p.hline(board.left, board.right - 1, y, kLightGrey, 2);
        } else {
            p.hline(board.left, board.right - 1, y, kWhite);
            p.hline(board.left, board.right - 1, y + 1, kGrey, 2);
        }
        p.hline(nut + 1, nut + s(5), board.top + s(8) + scale * string, kGrey);  // the nut's notch
    }
    // the raised edge
    const Rect e = board.inset(-1, -1);
    p.hline(e.left, e.right - 1, e.top, kWhite);
    p.vline(e.left, e.top, e.bottom - 1, kWhite);
    // e is one pixel larger than the board on each side, so these two-pixel strips also cover the
    // board's last column and row, where the strings and frets end.
    p.fill({e.right - 2, e.top, e.right, e.bottom}, kBlack);
    p.fill({e.left, e.bottom - 2, e.right, e.bottom}, kBlack);
}

void drawHints(const Painter& p, const FretboardView& v) {
    for (int string = 0; string < kStrings; ++string)
        for (int fret = 0; fret < kFretPositions; ++fret)
            if (v.cells[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)].marker)
                drawFretMarker(p, v, string, fret);
}

Rect cellRect(const FretboardView& v, int string, int fret) {
    // The cell's right and bottom are its last pixels, while a Rect ends one past them: columns 40
    // to 69 become 40 and 70.
    const auto& cell = v.cells[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)];
    return {cell.left, cell.top, cell.right + 1, cell.bottom + 1};
}

}  // namespace

void drawFretboard(const Painter& p, const FretboardView& v) {
    drawBoard(p, v);
    drawHints(p, v);
}

void restoreFretCell(const Painter& p, const FretboardView& v, int string, int fret) {
    if (string < 0 || string >= kStrings || fret < 0 || fret >= kFretPositions) return;
    const Rect r = cellRect(v, string, fret);
    // drawBoard repaints the whole board without markers, so the clip is what keeps the marks in
    // the other cells. RestoreDC has to undo it, or later drawing on this context would stay cut
    // to the cell.
    const int saved = SaveDC(p.dc());
    IntersectClipRect(p.dc(), r.left, r.top, r.right, r.bottom);
    drawBoard(p, v);
    if (v.cells[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)].marker)
        drawFretMarker(p, v, string, fret);
    RestoreDC(p.dc(), saved);
}

void drawFretHeld(const Painter& p, const FretboardView& v, int string, int fret) {
    const Rect m = fretMarker(v, string, fret);
    if (m.width() == 0) return;
    // One pixel inside the marker's shape, so the rim of a hint marker underneath stays visible
    // around it.
    p.ellipse(m.inset(1, 1), p.fixed(9), kBlack);
    p.ellipse(Rect::xywh(m.left + 4, m.top + 3, 3, 3), kWhite, std::nullopt);
}

void drawFretMarker(const Painter& p, const FretboardView& v, int string, int fret) {
    const Rect m = fretMarker(v, string, fret);
    if (m.width() == 0) return;
    p.ellipse(m, p.fixed(3), kOlive);
}

void drawFingerDot(const Painter& p, const FretboardView& v, int string, int fret) {
    if (string < 0 || string >= kStrings || fret < 0 || fret >= kFretPositions) return;
    const auto& cell = v.cells[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)];
    // With cell columns 40 to 69 the centre is 55 and the dot takes columns 52 to 57.
    const int cx = (cell.left + cell.right + 1) / 2, cy = stringLineY(v, string);
    p.ellipse(Rect::xywh(cx - 3, cy - 3, 6, 6), Rgb{255, 0, 0}, Rgb{192, 128, 0});
}

void eraseFingerDot(const Painter& p, const FretboardView& v, int string, int fret) {
    restoreFretCell(p, v, string, fret);
}

int drawFretMarkersForPitch(const Painter& p, const FretboardView& v, int pitch, std::optional<int> onlyString) {
    // The result is the number of cells found for the pitch, 0 when there are none.
    const auto cells = cellsForPitch(v, pitch, onlyString);
    for (const auto& cell : cells) drawFretMarker(p, v, cell.string, cell.fret);
    return static_cast<int>(cells.size());
}

}  // namespace trainer::display
