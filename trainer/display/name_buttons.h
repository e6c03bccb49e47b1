// Name input: the twelve note-name pipes (melody), the twelve interval names, the thirty chord
// names, their check boxes, the "ALL" and "None" picture buttons, the interval and chord kind
// selectors, and the rules by which these controls edit the selection questions are drawn from.
#pragma once

#include "trainer/display/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trainer::display {

inline constexpr int kNoteNameCount = 12;
inline constexpr int kIntervalNameCount = 12;
inline constexpr int kChordNameCount = 30;
int nameItemCount(Drill drill);  // 12, 12, 30; 0 for the rhythm drill

// Item i of the drill's name list (pipe, interval name or chord name); empty outside the list.
Rect nameItem(Drill drill, int index);
// Its 14 x 14 check box.
Rect nameCheckBox(Drill drill, int index);
std::optional<int> nameItemAt(Drill drill, int x, int y);
std::optional<int> nameCheckBoxAt(Drill drill, int x, int y);

// The frames behind the name lists: one for the intervals, three columns for the chords.
Rect intervalListFrame();
Rect chordColumnFrame(int column);  // column 0 ... 2

// "ALL" and "None" (28 x 29 picture buttons).
Rect allButton(Drill drill);
Rect noneButton(Drill drill);
inline constexpr int kPictureButtonWidth = 28;
inline constexpr int kPictureButtonHeight = 29;

// Melody pipe i's label: pitch class (key - 1 + i) mod 12, where key 1 ... 12 is C ... B; key 0
// (a random key) and anything out of range start at C.
const char* pipeLabel(int key, int pipe, Accidentals accidentals);
Point pipeLabelCentre(int pipe);
const char* intervalName(int index);  // "Minor second" ... "Octave"; "" outside

// A chord name cut at its end, one character at a time and by at most 14 characters, until its
// drawn width is less than the item width - 4.
std::string fitChordLabel(std::string_view label, const std::function<int(std::string_view)>& textWidth);

// Kind selectors: intervals "Melodic" (0) / "Harmonic" (1), chords "Arpeggio" (0) / "Harmonic" (1).
// Their place depends on whether the Name input is on.
Rect kindSelector(Drill drill, bool nameMode, int index);
std::optional<int> kindSelectorAt(Drill drill, bool nameMode, int x, int y);
const char* kindSelectorTitle(Drill drill, bool nameMode, int index);

// Selection editing.
enum class SelectionControl { CheckBox, All, None };
struct SelectionPress {
    SelectionControl control;
    int item = 0;  // the check box's item
    friend bool operator==(const SelectionPress&, const SelectionPress&) = default;
};
std::optional<SelectionPress> selectionControlAt(Drill drill, int x, int y);

// The selection after a press, for a list of itemCount items (bit i = item i). A check-box press
// is ignored while the test runs.
std::uint32_t applySelectionPress(std::uint32_t mask, int itemCount, const SelectionPress& press, bool testRunning);

// The chords' check boxes also write the result into the configuration's chord mask of the
// level; "ALL" and "None" change the live mask only.
struct ChordSelection {
    std::uint32_t live;
    std::optional<std::uint32_t> configuration;
};
ChordSelection applyChordSelectionPress(std::uint32_t live, const SelectionPress& press, bool testRunning);

}  // namespace trainer::display
