/*
 * Turns the main screen's fixed geometry into rectangles and answers which button, level, tab or
 * icon lies under a point. The level, tab and icon hit tests call the same functions that supply
 * the rectangles, and the button test reads the table that leftButtons() hands out. The functions
 * keep no state, so they can be called in any order; a point that hits nothing gives nullopt.
 */
#include "trainer/display/screen_layout.h"

#include <array>

namespace trainer::display {
namespace {

// The picture positions repeat the button origins as plain numbers plus an inset, so moving a
// button constant means changing its picture here too.
constexpr std::array<LeftButtonLayout, 4> kLeftButtons{{
    {LeftButton::New, kNewButton, {107, Rect::xywh(12 + 6, 12 + 4, 71, 70)}},
    {LeftButton::Repeat, kRepeatButton, {109, Rect::xywh(12 + 3, 117 + 3, 76, 24)}},
    {LeftButton::Test, kTestButton, {108, Rect::xywh(12 + 5, 158 + 4, 72, 68)}},
    {LeftButton::Show, kShowButton, {110, Rect::xywh(12 + 3, 263 + 3, 76, 24)}},
}};

// A step of 37 between icons leaves one pixel free between these 36-pixel squares.
constexpr Rect icon(int x) { return Rect::xywh(x, 314, 36, 36); }

constexpr std::array<InputIcon, 5> kFiveIcons{{
    {InputMode::Piano, L"PIANO", icon(406)},
    {InputMode::Guitar, L"GUITAR", icon(406 + 37)},
    {InputMode::Microphone, L"MIC", icon(406 + 2 * 37)},
    {InputMode::Notation, L"NOTES", icon(406 + 3 * 37)},
    {InputMode::Name, L"NAMES", icon(406 + 4 * 37)},
}};
constexpr std::array<InputIcon, 3> kRhythmIcons{{
    {kDrum, L"DRUM", icon(458)},
    {InputMode::Microphone, L"MIC", icon(458 + 37)},
    {InputMode::Notation, L"NOTES", icon(458 + 2 * 37)},
}};

}  // namespace

std::span<const LeftButtonLayout> leftButtons() { return kLeftButtons; }

std::optional<LeftButton> leftButtonAt(int x, int y) {
    for (const auto& b : kLeftButtons)
        if (b.rect.contains(x, y)) return b.button;
    return std::nullopt;
}

Rect levelCell(int level) {
    if (level < 0 || level >= kLevelCount) return {};
    return Rect::xywh(kLevelStrip.left, kLevelStrip.top + 16 * level, kLevelStrip.width(), 16);
}

std::optional<int> levelAt(int x, int y) {
    for (int level = 0; level < kLevelCount; ++level)
        if (levelCell(level).contains(x, y)) return level;
    return std::nullopt;
}

Point levelNamePosition(int level) { return {52, levelCell(level).top + 12}; }

Rect drillTab(Drill drill, bool current) {
    const int i = static_cast<int>(drill) - 1;
    if (i < 0 || i > 3) return {};
    Rect tab = Rect::xywh(kNotebook.left + 120 * i, kNotebook.top, 120, kTabHeight);
    // Only the top edge moves, so the raised tab still meets the page at the same bottom line.
    if (current) tab.top -= 3;
    return tab;
}

Rect notebookPage() { return {kNotebook.left, kNotebook.top + kTabHeight, kNotebook.right, kNotebook.bottom}; }

std::optional<Drill> drillTabAt(int x, int y) {
    for (int i = 1; i <= 4; ++i) {
        const auto drill = static_cast<Drill>(i);
        // Tests the unraised shape, so the 3 extra rows of the current tab do not react.
        if (drillTab(drill, false).contains(x, y)) return drill;
    }
    return std::nullopt;
}

std::span<const InputIcon> inputIcons(Drill drill) {
    if (drill == Drill::Rhythm) return kRhythmIcons;
    return kFiveIcons;
}

std::optional<InputMode> inputIconAt(Drill drill, int x, int y) {
    for (const auto& i : inputIcons(drill))
        if (i.rect.contains(x, y)) return i.mode;
    return std::nullopt;
}

Rect instructionStrip(const Rect& client) {
    return {kNotebook.left + 3, client.bottom - 70, client.right - 10, client.bottom - 11};
}

Rect answerNameBox(Drill drill) {
    const int right = drill == Drill::Intervals ? 250 : drill == Drill::Chords ? 370 : 530;
    return {164, 282, right, 302};
}

bool pointerAtEdge(const Rect& c, int x, int y) {
    // Points outside the client area count as well. With a left edge of 0, x = 7 is at the edge
    // and x = 8 is not.
    return x < c.left + 8 || x > c.right - 8 || y < c.top + 8 || y > c.bottom - 8;
}

}  // namespace trainer::display
