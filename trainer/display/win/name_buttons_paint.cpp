/*
 * Paints the Name input in layers: list frames, bare item surfaces, then check boxes and labels
 * taken from the selection bits. No state is kept here; each call works out what to show from the
 * view it is given, so a changed selection appears only when the caller draws again. Positions
 * come from the layout functions, and the drill decides the look and the source of each label. The
 * Rhythm drill has no names and paints nothing. The kind selectors are a separate pair with their
 * own chosen index.
 */
#include "trainer/display/win/name_buttons_paint.h"

namespace trainer::display {
namespace {

// Bit i stands for item i: a selection of binary 101 ticks items 0 and 2. The range test comes
// first because shifting a 32-bit value by 32 or more, or by a negative count, is undefined.
bool ticked(const NameListView& v, int i) { return i >= 0 && i < 32 && ((v.selection >> i) & 1u) != 0; }

std::string label(const Painter& p, Drill drill, const NameListView& v, int i) {
    switch (drill) {
    case Drill::Melody: return pipeLabel(v.melodyKey, i, v.accidentals);
    case Drill::Intervals: return intervalName(i);
    case Drill::Chords:
        // The chord name is fitted by measuring it in the same font drawLabel uses; another font
        // here would make the fit wrong. The index is not checked, so it must be below
        // kChordNameCount.
        return fitChordLabel(v.chordNames[static_cast<std::size_t>(i)],
                             [&](std::string_view s) { return p.textWidth(s, kNameButtonFont); });
    case Drill::Rhythm: break;
    }
    return {};
}

// Paints only the surface, which covers any label on it, so a call to drawLabel has to follow.
void drawItem(const Painter& p, Drill drill, int i) {
    const Rect r = nameItem(drill, i);
    switch (drill) {
    case Drill::Melody: p.paletteButton(r, 34, 2); break;
    case Drill::Intervals: p.paletteButton(r, 20, 1); break;
    // Same colour as the column frame's fill, so chord names lie on one even surface.
    case Drill::Chords: p.fill(r, p.palette(17)); break;
    case Drill::Rhythm: return;
    }
}

void drawLabel(const Painter& p, Drill drill, const NameListView& v, int i) {
    const Rect r = nameItem(drill, i);
    // The selection shows twice, in the check box and in the label's colour, so both are redrawn
    // together when it changes.
    const Rgb colour = ticked(v, i) ? p.palette(7) : p.palette(11);
    const std::string text = label(p, drill, v, i);
    switch (drill) {
    case Drill::Melody: {
        const Point at = pipeLabelCentre(i);
        p.text(at.x, at.y, text, kNameButtonFont, colour, TA_CENTER | TA_TOP);
        break;
    }
    case Drill::Intervals: p.text(r.left + 75, r.top + 4, text, kNameButtonFont, colour, TA_CENTER | TA_TOP); break;
    case Drill::Chords: p.text(r.left + 50, r.top + 4, text, kNameButtonFont, colour, TA_CENTER | TA_TOP); break;
    case Drill::Rhythm: break;
    }
}

void drawSelectionOf(const Painter& p, Drill drill, const NameListView& v, int i) {
    drawCheckBox(p, nameCheckBox(drill, i), ticked(v, i));
    if (drill != Drill::Melody) drawItem(p, drill, i);  // the label is redrawn on a clean item
    drawLabel(p, drill, v, i);
}

}  // namespace

void drawCheckBox(const Painter& p, const Rect& box, bool isTicked) {
    // Filling the whole box also clears an earlier tick, so the same call serves for ticking and
    // unticking.
    p.fill(box, kWhite);
    p.hline(box.left, box.right - 1, box.top, kWhite);
    p.vline(box.left, box.top, box.bottom - 1, kWhite);
    p.hline(box.left, box.right - 1, box.bottom - 1, kBlack);
    p.vline(box.right - 1, box.top, box.bottom - 1, kBlack);
    p.hline(box.left + 1, box.right - 2, box.bottom - 2, kGrey);
    p.vline(box.right - 2, box.top + 1, box.bottom - 2, kGrey);
    // This outline lies one pixel outside the box, so the painted area is larger than the
    // rectangle passed in.
    p.outline(box.inset(-1, -1), p.fixed(2));
    if (!isTicked) return;
    // Three copies of the tick, each one pixel lower, make the stroke thicker: its lowest point
    // moves from 9 to 11 pixels below the box's top.
    for (int k = 0; k < 3; ++k) {
        const POINT tick[3] = {
            {box.left + 3, box.top + 6 + k}, {box.left + 6, box.top + 9 + k}, {box.left + 10, box.top + 1 + k}};
        p.polyline(tick, kBlack);
    }
}

void drawPictureButton(const Painter& p, const Rect& b, std::string_view word, bool pressed) {
    // The two looks place the picture two pixels apart, so the area is cleared with a three-pixel
    // margin before either is drawn.
    p.fill(b.inset(-3, -3), p.fixed(1));
    const int cx = b.left + b.width() / 2;
    if (!pressed) {
        p.blitAt(MAKEINTRESOURCEW(111), {b.left, b.top});
        // The light grey copy, one pixel right and down, has to come before the black word to look
        // like a shadow behind it.
        p.text(cx + 1, b.top + 11, word, kPictureButtonFont, kLightGrey, TA_CENTER | TA_TOP);
        p.text(cx, b.top + 10, word, kPictureButtonFont, kBlack, TA_CENTER | TA_TOP);
    } else {
        p.blitAt(MAKEINTRESOURCEW(111), {b.left + 2, b.top + 2});
        p.text(cx + 3, b.top + 10, word, kPictureButtonPressedFont, kLightGrey, TA_CENTER | TA_TOP);
        p.text(cx + 2, b.top + 9, word, kPictureButtonPressedFont, kBlack, TA_CENTER | TA_TOP);
    }
}

void drawNameButtons(const Painter& p, Drill drill, const NameListView& v) {
    if (drill == Drill::Rhythm) return;
    if (drill == Drill::Intervals) {
        p.fill(intervalListFrame(), p.fixed(3));
        p.raised(intervalListFrame().inset(-2, -2));
    }
    if (drill == Drill::Chords)
        for (int c = 0; c < 3; ++c) {
            p.fill(chordColumnFrame(c), p.palette(17));
            p.raised(chordColumnFrame(c).inset(-2, -2));
        }
    // Needed for the melody's pipes, which the selection pass does not paint; interval and chord
    // items are painted again there, under their labels.
    for (int i = 0; i < nameItemCount(drill); ++i) drawItem(p, drill, i);
    drawNameSelection(p, drill, v);
    drawPictureButton(p, allButton(drill), "ALL", false);
    drawPictureButton(p, noneButton(drill), "None", false);
}

void drawNameSelection(const Painter& p, Drill drill, const NameListView& v) {
    for (int i = 0; i < nameItemCount(drill); ++i) drawSelectionOf(p, drill, v, i);
}

void drawNameItemPressed(const Painter& p, Drill drill, const NameListView& v, int index, bool pressed) {
    const Rect r = nameItem(drill, index);
    // An empty rectangle means there is no such item. Leaving here also keeps a bad index from
    // reaching the label lookup.
    if (r.width() == 0) return;
    drawItem(p, drill, index);
    drawLabel(p, drill, v, index);
    if (pressed) {
        // Both outlines lie within the item's rectangle, so on release the repainted surface
        // removes them. The check box is not touched.
        p.outline(r, kBlack);
        p.outline(r.inset(1, 1), kBlack);
    }
}

void drawKindSelectors(const Painter& p, Drill drill, bool nameMode, int chosen) {
    if (drill != Drill::Intervals && drill != Drill::Chords) return;
    // Only the interval selectors in Name mode get the large look with shadowed titles; chords use
    // the small one in both modes.
    const bool big = drill == Drill::Intervals && nameMode;
    for (int i = 0; i < 2; ++i) {
        const Rect r = kindSelector(drill, nameMode, i);
        const char* title = kindSelectorTitle(drill, nameMode, i);
        const int cx = r.left + r.width() / 2;
        if (big) {
            p.raised(r.inset(-3, -3));
            p.paletteButton(r, 34, 2);
            p.text(cx + 2, r.top + 10, title, kKindNameModeFont, p.palette(33), TA_CENTER | TA_TOP);
            p.text(cx, r.top + 9, title, kKindNameModeFont, p.palette(29), TA_CENTER | TA_TOP);
        } else {
            p.paletteButton(r, 13, 1);
            p.text(cx, r.top + 6, title, kKindFont, i == chosen ? p.palette(5) : kBlack, TA_CENTER | TA_TOP);
        }
        // The frame goes on after the button face. Both selectors are repainted in each call,
        // which takes the frame off the one chosen before. Only the small look also marks the
        // choice by title colour.
        if (i == chosen) {
            p.outline(r.inset(1, 1), kBlack);
            p.outline(r.inset(2, 2), kBlack);
        }
    }
}

}  // namespace trainer::display
