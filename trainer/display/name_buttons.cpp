/*
 * Places the controls with which a student names what was heard, finds the one under a point, and
 * turns a press into a new selection mask. The hit tests walk the same rectangles that the layout
 * functions return, so moving an item moves its hit area too. A click goes through
 * selectionControlAt, and its SelectionPress then goes to applySelectionPress, or to
 * applyChordSelectionPress for the chords. No state is kept here: the caller passes the mask in
 * and stores the result.
 */
#include "trainer/display/name_buttons.h"

#include "trainer/display/note_names.h"

namespace trainer::display {
namespace {

constexpr const char* kIntervalNames[kIntervalNameCount] = {
    "Minor second", "Major second", "Minor third", "Major third",   "Perfect fourth", "Augmented fourth",
    "Fifth",        "Minor sixth",  "Major sixth", "Minor seventh", "Major seventh",  "Octave"};

// Sets bits 0 to count - 1: 12 gives 0xFFF and 0 gives 0. Shifting a 32-bit value by 32 is
// undefined, so counts from 32 up take the other branch.
std::uint32_t fullMask(int count) { return count >= 32 ? ~0u : (std::uint32_t{1} << count) - 1; }

}  // namespace

int nameItemCount(Drill drill) {
    switch (drill) {
    case Drill::Melody: return kNoteNameCount;
    case Drill::Intervals: return kIntervalNameCount;
    case Drill::Chords: return kChordNameCount;
    case Drill::Rhythm: return 0;
    }
    return 0;
}

Rect nameItem(Drill drill, int i) {
    if (i < 0 || i >= nameItemCount(drill)) return {};
    switch (drill) {
    // Each pipe starts 5 lower and is 5 shorter than the one before, so all end at y = 220: pipe 0
    // runs from 100, pipe 11 from 155.
    case Drill::Melody: return Rect::xywh(179 + 28 * i, 100 + 5 * i, 28, 120 - 5 * i);
    case Drill::Intervals: return Rect::xywh(365, 55 + 20 * i, 150, 20);
    case Drill::Chords:
        if (i < 10) return Rect::xywh(150, 55 + 20 * i, 100, 20);
        // Ten rows to a column. The offsets bring items 10 and 20 back to y = 55: 20 * 10 - 145
        // and 20 * 20 - 345.
        if (i < 20) return Rect::xywh(310, 20 * i - 145, 100, 20);
        return Rect::xywh(470, 20 * i - 345, 100, 20);
    case Drill::Rhythm: break;
    }
    return {};
}

Rect nameCheckBox(Drill drill, int i) {
    const Rect item = nameItem(drill, i);
    if (item.width() == 0) return {};
    if (drill == Drill::Melody) return Rect::xywh(item.left + 9, item.bottom + 10, 14, 14);
    return Rect::xywh(item.left - 25, item.top + 3, 14, 14);
}

std::optional<int> nameItemAt(Drill drill, int x, int y) {
    for (int i = 0; i < nameItemCount(drill); ++i)
        if (nameItem(drill, i).contains(x, y)) return i;
    return std::nullopt;
}

std::optional<int> nameCheckBoxAt(Drill drill, int x, int y) {
    for (int i = 0; i < nameItemCount(drill); ++i)
        if (nameCheckBox(drill, i).contains(x, y)) return i;
    return std::nullopt;
}

Rect intervalListFrame() { return Rect::xywh(365, 55, 150, 240); }

Rect chordColumnFrame(int column) {
    if (column < 0 || column > 2) return {};
    // 160 is the distance between nameItem's chord columns and 200 covers ten rows of 20, so the
    // two functions must change together.
    return Rect::xywh(150 + 160 * column, 55, 100, 200);
}

Rect allButton(Drill drill) {
    switch (drill) {
    case Drill::Melody: return Rect::xywh(535, 160, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Intervals: return Rect::xywh(537, 145, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Chords: return Rect::xywh(325, 270, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Rhythm: return Rect::xywh(350, 190, kPictureButtonWidth, kPictureButtonHeight);
    }
    return {};
}

Rect noneButton(Drill drill) {
    switch (drill) {
    case Drill::Melody: return Rect::xywh(535, 195, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Intervals: return Rect::xywh(537, 180, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Chords: return Rect::xywh(365, 270, kPictureButtonWidth, kPictureButtonHeight);
    case Drill::Rhythm: return Rect::xywh(390, 190, kPictureButtonWidth, kPictureButtonHeight);  // "One"
    }
    return {};
}

const char* pipeLabel(int key, int pipe, Accidentals accidentals) {
    // The sum may pass 11 and is left for pitchClassName to wrap: key 3 with pipe 11 gives 13, the
    // name of class 1.
    const int start = key >= 1 && key <= 12 ? key - 1 : 0;
    return pitchClassName(start + pipe, accidentals);
}

Point pipeLabelCentre(int pipe) {
    const Rect r = nameItem(Drill::Melody, pipe);
    return {r.left + 14, r.bottom - 20};
}

const char* intervalName(int index) { return index >= 0 && index < kIntervalNameCount ? kIntervalNames[index] : ""; }

std::string fitChordLabel(std::string_view label, const std::function<int(std::string_view)>& textWidth) {
    std::string text(label);
    const int limit = 100 - 4;
    // A width of exactly 96 is still cut. At 7 pixels a character, 20 characters shrink to 13 (91
    // pixels); a very long name stops after 14 cuts and may remain too wide.
    for (int cut = 0; cut < 14 && !text.empty() && textWidth(text) >= limit; ++cut) text.pop_back();
    return text;
}

Rect kindSelector(Drill drill, bool nameMode, int index) {
    if (index < 0 || index > 1) return {};
    if (drill == Drill::Intervals) {
        if (nameMode) return Rect::xywh(140, 125 + 70 * index, 150, 30);
        return Rect::xywh(438 + 75 * index, 282, 70, 20);
    }
    if (drill == Drill::Chords) {
        if (nameMode) return Rect::xywh(212 + 226 * index, 275, 70, 20);
        return Rect::xywh(438 + 75 * index, 282, 70, 20);
    }
    return {};
}

std::optional<int> kindSelectorAt(Drill drill, bool nameMode, int x, int y) {
    for (int i = 0; i < 2; ++i)
        if (kindSelector(drill, nameMode, i).contains(x, y)) return i;
    return std::nullopt;
}

const char* kindSelectorTitle(Drill drill, bool nameMode, int index) {
    if (index < 0 || index > 1) return "";
    if (drill == Drill::Intervals) {
        if (nameMode) return index == 0 ? "MELODIC Intervals" : "HARMONIC Intervals";
        return index == 0 ? "Melodic" : "Harmonic";
    }
    if (drill == Drill::Chords) return index == 0 ? "Arpeggio" : "Harmonic";
    return "";
}

std::optional<SelectionPress> selectionControlAt(Drill drill, int x, int y) {
    if (allButton(drill).contains(x, y)) return SelectionPress{SelectionControl::All, 0};
    if (noneButton(drill).contains(x, y)) return SelectionPress{SelectionControl::None, 0};
    // Rhythm has no name items; its unit boxes have their own hit test, rhythmUnitCheckBoxAt.
    if (drill == Drill::Rhythm) return std::nullopt;
    if (const auto box = nameCheckBoxAt(drill, x, y)) return SelectionPress{SelectionControl::CheckBox, *box};
    return std::nullopt;
}

std::uint32_t applySelectionPress(std::uint32_t mask, int itemCount, const SelectionPress& press, bool testRunning) {
    switch (press.control) {
    case SelectionControl::All: return fullMask(itemCount);
    case SelectionControl::None: return 0;
    case SelectionControl::CheckBox:
        // Only check boxes are locked during a test; All and None above still act. The range check
        // also keeps the shift below within the list.
        if (testRunning || press.item < 0 || press.item >= itemCount) return mask;
        return mask ^ (std::uint32_t{1} << press.item);
    }
    return mask;
}

ChordSelection applyChordSelectionPress(std::uint32_t live, const SelectionPress& press, bool testRunning) {
    const std::uint32_t next = applySelectionPress(live, kChordNameCount, press, testRunning);
    // An accepted toggle always flips a bit, so next == live means the press was ignored and the
    // configuration is left alone.
    if (press.control == SelectionControl::CheckBox && next != live) return {next, next};
    return {next, std::nullopt};
}

}  // namespace trainer::display
