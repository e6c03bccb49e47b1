// Drawing the Name input: the melody's pipes, the interval and chord name lists, their check
// boxes, the "ALL"/"None" picture buttons and the interval and chord kind selectors.
#pragma once

#include "trainer/display/name_buttons.h"
#include "trainer/display/win/canvas.h"

#include <array>
#include <cstdint>
#include <string>

namespace trainer::display {

struct NameListView {
    int melodyKey = 1;  // the level's key, 1 ... 12 for C ... B (0: random, from C)
    Accidentals accidentals = Accidentals::Sharps;
    std::uint32_t selection = 0;                            // bit i: item i is in the selection (ticked)
    std::array<std::string, kChordNameCount> chordNames{};  // the chord library's names
};

void drawNameButtons(const Painter& p, Drill drill, const NameListView& view);
// The boxes and labels again, from the selection (after a level change or "ALL"/"None").
void drawNameSelection(const Painter& p, Drill drill, const NameListView& view);
// A name held down gets a 2-pixel black frame; up again, the item is drawn anew.
void drawNameItemPressed(const Painter& p, Drill drill, const NameListView& view, int index, bool pressed);

void drawCheckBox(const Painter& p, const Rect& box, bool ticked);
// "ALL", "None" and "One": the pearl with its word, up or pressed.
void drawPictureButton(const Painter& p, const Rect& button, std::string_view word, bool pressed);

// The pair of kind selectors; chosen is 0 (melodic intervals, arpeggio chords) or 1 (harmonic).
void drawKindSelectors(const Painter& p, Drill drill, bool nameMode, int chosen);

}  // namespace trainer::display
