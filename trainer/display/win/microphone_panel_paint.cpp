/*
 * Paints the microphone panel from back to front, then lets small calls refresh single pieces of
 * it. drawMicrophonePanel lays down the surfaces and puts the dial, level box, keyboard, knobs and
 * button on them; afterwards the pointer, waveform, knobs and button can each be redrawn alone,
 * because each of these calls first covers its own old picture. The pointer's position in the
 * panel state records what is on the screen, so painting and moving must share the same state
 * object. The rhythm drill's level column works likewise: its frame is painted first, then the
 * column and thumb are redrawn for each level.
 */
#include "trainer/display/win/microphone_panel_paint.h"

#include <array>
#include <string>

namespace trainer::display {

namespace {

constexpr Rgb kScaleGreen{0, 128, 0};
constexpr Rgb kPointerRed{128, 0, 0};
constexpr Rgb kWaveGreen{0, 192, 0};
constexpr Rgb kColumnRed{224, 0, 0};
constexpr FontStyle kScaleLetterFont{L"Helv", 8, 4};
constexpr FontStyle kKnobLabelFont{L"Pica", 14, 7};
constexpr int kWaveformMid = 218;

// Draws 49 semitone ticks, four octaves and the closing C. The note modulo 12 picks the letter:
// note 14 gives index 2, "D", and note 48 gives index 0, "C" again. Semitones with an empty letter
// get a tick only.
void drawScale(const Painter& p) {
    static constexpr std::array<const char*, 12> kLetters{"C", "", "D", "", "E", "F", "", "G", "", "A", "", "B"};
    for (int note = 0; note < 49; ++note) {
        const int x = kScaleFirstTickX + kScaleTickSpacing * note;
        p.vline(x, kScaleTickTop, kScaleTickTop + scaleTickLength(note) - 1, kBlack);
        const char* letter = kLetters[static_cast<std::size_t>(note % 12)];
        if (*letter)
            p.text(kScaleLettersX + kScaleTickSpacing * note, kScaleLettersY, letter, kScaleLetterFont, kScaleGreen);
    }
}

void drawPointer(const Painter& p, int x) {
    const PointerShape s = pitchPointerAt(x);
    const std::array<POINT, 3> points{{{s.tip.x, s.tip.y}, {s.left.x, s.left.y}, {s.right.x, s.right.y}}};
    p.polygon(points, kPointerRed, kPointerRed);
}

}  // namespace

void drawMicrophonePanel(const Painter& p, const MicrophonePanelState& panel) {
    p.fill(kMicBackground, p.fixed(12));
    p.fill(kMicPanel, p.fixed(10));
    p.hline(kMicPanel.left, kMicPanel.right - 1, kMicPanel.top, kWhite);
    p.vline(kMicPanel.left, kMicPanel.top, kMicPanel.bottom - 1, kWhite);
    p.hline(kMicPanel.left, kMicPanel.right - 1, kMicPanel.bottom - 1, kBlack);
    p.vline(kMicPanel.right - 1, kMicPanel.top, kMicPanel.bottom - 1, kBlack);
    p.bevel(kMicPanel.inset(1, 1), BevelVariant::OnePixel, 34);

    p.roundBox(kPitchDial, kPitchDialCorner, p.fixed(3), std::nullopt);
    // Three outlines, each one pixel further in, build a thick border over the fill. The scale and
    // pointer must come after the fill, which would cover them.
    for (int i = 0; i < 3; ++i) p.roundBox(kPitchDial.inset(i, i), kPitchDialCorner, std::nullopt, p.fixed(2));
    drawScale(p);
    // Drawn directly, since movePitchPointer returns at once when the position is unchanged and
    // would leave the fresh dial without a pointer.
    drawPointer(p, panel.pointerX);

    p.fill(kLevelBox, p.fixed(3));
    p.outline(kLevelBox, kBlack);
    p.outline(kLevelBox.inset(2, 2), kBlack);
    // The empty span gives the flat line of a quiet buffer; the block size plays no part then.
    drawWaveform(p, {}, 2048);

    p.fill(panel.keyboard.keyBed().inset(-2, -2), p.fixed(10));
    KeyboardLook look;
    look.withCase = false;
    drawKeyboard(p, panel.keyboard, look);

    drawKnob(p, panel.filter, kFilterLabel);
    drawKnob(p, panel.volume, kVolumeLabel);
    drawEvaluateButton(p, panel.evaluatePressed);
}

void movePitchPointer(const Painter& p, MicrophonePanelState& panel, int x) {
    if (x == panel.pointerX) return;
    // The wipe needs the old position, so it comes before the new one is stored. It uses the
    // dial's own fill colour.
    p.fill(pitchPointerBand(panel.pointerX), p.fixed(3));
    panel.pointerX = x;
    drawPointer(p, x);
}

void drawWaveform(const Painter& p, std::span<const double> values, std::size_t blockSamples) {
    // Clearing starts three pixels in, which spares the two black outlines at insets 0 and 2.
    p.fill(kLevelBox.inset(3, 3), p.fixed(3));
    if (values.empty()) {
        p.hline(kWaveformLeft, kWaveformLeft + 139, kWaveformMid, kWaveGreen);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Blocks of 2048 samples are drawn at twice the height of other sizes: a value of 0.05
        // lies 20 pixels above the middle (row 198) for 2048, and 10 pixels (row 208) otherwise.
        const double scale = blockSamples == 2048 ? 400.0 : 200.0;
        const double y = values[i] * scale;
        // Points outside the strip are left out rather than clamped to its edge: 0.08 at scale 400
        // gives 32 and is skipped. Writing the test as a negation also rejects NaN, which must not
        // reach the conversion to int.
        if (!(y > -28.0 && y < 28.0)) continue;
        // Screen rows grow downwards, so positive values are subtracted. Value i takes column i
        // with no limit on the width here; the caller's span decides how far the points run.
        SetPixel(p.dc(), kWaveformLeft + static_cast<int>(i), kWaveformMid - static_cast<int>(y),
                 RGB(kWaveGreen.r, kWaveGreen.g, kWaveGreen.b));
    }
}

void drawKnob(const Painter& p, const Knob& knob, const char* label) {
    const Rect b = knob.box;
    // The shadow goes first, five pixels down and right, so that the body covers all but its edge.
    p.ellipse(b.offset(5, 5), p.palette(8), std::nullopt);
    p.ellipse(b, p.palette(10), kBlack);
    p.ellipse(b.inset(2, 2), std::nullopt, p.palette(9), 3);
    // Shades three nested rings, the upper left with palette entries 13, 12, 11 and the lower
    // right with 7, 8, 9 from the outside in. The order of each arc's end points matters: swapped,
    // the arc would cover the other three quarters.
    for (int i = 0; i < 3; ++i) {
        const Rect ring = b.inset(i + 1, i + 1);
        const Point top{ring.centreX(), ring.top}, left{ring.left, ring.centreY()};
        const Point bottom{ring.centreX(), ring.bottom}, right{ring.right, ring.centreY()};
        p.arc(ring, top, left, p.palette(13 - i));     // upper-left quarter (counter-clockwise)
        p.arc(ring, bottom, right, p.palette(7 + i));  // lower-right quarter
    }
    const Point c = knob.centre(), end = knob.pointerEnd();
    p.line(c.x, c.y, end.x, end.y, p.palette(18));
    const Point at = knobLabelAt(knob);
    p.text(at.x, at.y, label, kKnobLabelFont, p.fixed(4));
}

void drawEvaluateButton(const Painter& p, bool pressed) {
    // The fill removes the label and dot of the previous look, which sat one pixel away.
    p.fill(kEvaluateButton, p.fixed(10));
    if (pressed) p.sunken(kEvaluateButton);
    else p.raised(kEvaluateButton);
    const int shift = pressed ? 1 : 0;
    p.stockText(kEvaluateButton.left + 20 + shift, kEvaluateButton.top + 8 + shift, "EVALUATE", p.fixed(3),
                std::nullopt);
    p.ellipse(kEvaluateDot.offset(shift, shift), kPointerRed, kBlack);
}

void drawRhythmMicrophoneControls(const Painter& p, const Slider& threshold) {
    p.bevel(kLevelColumnFrame, BevelVariant::TwoPixel, 34);
    drawLevelColumn(p, 0, threshold);
}

// The column rises from the bottom, green up to the threshold mark and red beyond it. With the
// bottom at 200 and the mark at 150, a height of 80 puts the top at 120: green from 150 to 200,
// red from 120 to 150. A height of 30 stays all green, and a height of 0 leaves only the
// background.
void drawLevelColumn(const Painter& p, int level, const Slider& threshold) {
    p.fill(kLevelColumn, p.fixed(3));
    const int top = kLevelColumn.bottom - levelColumnHeight(level);
    const int mark = levelColumnMarkY(threshold);
    if (top < kLevelColumn.bottom) {
        p.fill({kLevelColumn.left, std::max(top, mark), kLevelColumn.right, kLevelColumn.bottom}, kWaveGreen);
        if (top < mark) p.fill({kLevelColumn.left, top, kLevelColumn.right, mark}, kColumnRed);
    }
    // The threshold slider's thumb over the column.
    const Rect thumb{threshold.track.left, threshold.thumbTop, threshold.track.right,
                     threshold.thumbTop + threshold.thumbHeight};
    // The thumb comes last because the column's fill wipes it on each update.
    p.outline(thumb, kBlack);
    p.hline(thumb.left + 1, thumb.right - 2, thumb.top + threshold.thumbHeight / 2, kBlack);
}

}  // namespace trainer::display
