/*
 * Holds the table of one-beat units and the geometry that hangs on its order. The index into
 * kUnits is at once the button's place in the grid and the bit in UnitMarks, so reordering the
 * table changes what existing masks mean. Check boxes and pictures are placed from the unit's
 * button, and the hit tests walk the same rectangles.
 */
#include "trainer/display/rhythm_writer.h"

namespace trainer::display {
namespace {

// Unit 0 has to stay first, as kOnlyQuarter is its bit; the six three-slot units follow the
// sixteen four-slot ones.
constexpr RhythmUnit kUnits[kRhythmUnitCount] = {
    {"LOOO", L"LOOO"}, {"LOLO", L"LOLO"}, {"LLLL", L"LLLL"}, {"LOLL", L"LOLL"}, {"LLLO", L"LLLO"}, {"LLOL", L"LLOL"},
    {"LOOL", L"LOOL"}, {"LLOO", L"LLOO"}, {"OOOO", L"OOOO"}, {"OOLO", L"OOLO"}, {"OLLL", L"OLLL"}, {"OOLL", L"OOLL"},
    {"OLLO", L"OLLO"}, {"OLOL", L"OLOL"}, {"OOOL", L"OOOL"}, {"OLOO", L"OLOO"}, {"LLL", L"LLL"},   {"LOL", L"LOL"},
    {"LLO", L"LLO"},   {"OLL", L"OLL"},   {"OOL", L"OOL"},   {"OLO", L"OLO"},
};

}  // namespace

const RhythmUnit* rhythmUnit(int index) {
    if (index < 0 || index >= kRhythmUnitCount) return nullptr;
    return &kUnits[index];
}

std::optional<int> rhythmUnitIndex(std::string_view slots) {
    for (int i = 0; i < kRhythmUnitCount; ++i)
        if (kUnits[i].slots == slots) return i;
    return std::nullopt;
}

Rect rhythmUnitButton(int index) {
    if (index < 0 || index >= kRhythmUnitCount) return {};
    // Index 18 falls in row 2, column 2, at (199, 181). Row 2 ends at x = 344, just short of
    // kRhythmAllButton at 350.
    const int row = index <= 7 ? 0 : index <= 15 ? 1 : 2;
    return Rect::xywh(125 + 37 * (index % 8), 57 + 62 * row, 34, 34);
}

Rect rhythmUnitCheckBox(int index) {
    const Rect b = rhythmUnitButton(index);
    if (b.width() == 0) return {};
    return Rect::xywh(b.left + 10, b.top + 39, 14, 14);
}

Rect rhythmUnitPicture(int index) {
    const Rect b = rhythmUnitButton(index);
    if (b.width() == 0) return {};
    return Rect::xywh(b.left + 4, b.top + 5, 26, 26);
}

std::optional<int> rhythmUnitButtonAt(int x, int y) {
    for (int i = 0; i < kRhythmUnitCount; ++i)
        if (rhythmUnitButton(i).contains(x, y)) return i;
    return std::nullopt;
}

std::optional<int> rhythmUnitCheckBoxAt(int x, int y) {
    for (int i = 0; i < kRhythmUnitCount; ++i)
        if (rhythmUnitCheckBox(i).contains(x, y)) return i;
    return std::nullopt;
}

UnitMarks toggleUnitMark(UnitMarks marks, int index, bool testRunning) {
    if (testRunning || index < 0 || index >= kRhythmUnitCount) return marks;
    return marks ^ (UnitMarks{1} << index);
}

Rect writtenUnit(int k) {
    if (k < 0 || k >= kMaxWrittenUnits) return {};
    // The last unit, k = 6, spans x = 425 to 458 and so stays inside kMeasureBox, which ends at
    // 465.
    return Rect::xywh(137 + 48 * k, 265, 33, 30);
}

}  // namespace trainer::display
