// The rhythm writer (rhythm drill, Notation input): the 22 one-beat RhythmUnits, their buttons
// and check boxes, the measure box and the written units.
#pragma once

#include "trainer/display/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace trainer::display {

inline constexpr int kRhythmUnitCount = 22;

// One beat made of four sixteenth slots or three triplet-eighth slots: 'L' a note starts, 'O'
// none. The pattern text is also the name of the unit's bitmap resource.
struct RhythmUnit {
    std::string_view slots;
    const wchar_t* bitmap;
    bool triplet() const { return slots.size() == 3; }
};
const RhythmUnit* rhythmUnit(int index);  // nullptr outside 0 ... 21
// The unit whose slots are exactly this text; nullopt for none.
std::optional<int> rhythmUnitIndex(std::string_view slots);

Rect rhythmUnitButton(int index);    // 34 x 34; empty outside 0 ... 21
Rect rhythmUnitCheckBox(int index);  // 14 x 14 at (x + 10, y + 39)
Rect rhythmUnitPicture(int index);   // the unit bitmap on the button, 26 x 26 at (x + 4, y + 5)
std::optional<int> rhythmUnitButtonAt(int x, int y);
std::optional<int> rhythmUnitCheckBoxAt(int x, int y);

// Marks: bit i set = unit i marked ('l'), drawn in white ink with its box ticked.
using UnitMarks = std::uint32_t;
inline constexpr UnitMarks kAllUnits = (UnitMarks{1} << kRhythmUnitCount) - 1;
inline constexpr UnitMarks kOnlyQuarter = 1;
inline bool unitMarked(UnitMarks marks, int index) {
    return index >= 0 && index < kRhythmUnitCount && ((marks >> index) & 1u) != 0;
}
// A check-box press toggles the unit's mark; ignored while the test runs.
UnitMarks toggleUnitMark(UnitMarks marks, int index, bool testRunning);

inline constexpr Rect kRhythmAllButton = Rect::xywh(350, 190, 28, 29);
inline constexpr Rect kRhythmOneButton = Rect::xywh(390, 190, 28, 29);

// The measure box and its time signature.
inline constexpr Rect kMeasureBox{112, 253, 465, 303};
inline constexpr Rect kMeasureBoxShadow{113, 254, 466, 304};
inline constexpr Point kMeasureBeatsAt{121, 274};
inline constexpr Point kMeasureFourAt{121, 294};
// Written unit k, 33 x 30; empty past the box's end.
Rect writtenUnit(int k);
inline constexpr int kMaxWrittenUnits = 7;

}  // namespace trainer::display
