// Where every element of the ear trainer's main screen sits, and which element a point hits.
//
// All coordinates are client pixels of the fixed 600 x 428 client area. The level strip's seven
// cells are laid out inside the strip (cell k, k = 1 ... 7, from y = 304 + 16 * (k - 1)), so the
// seventh cell ends with the strip at y = 416 instead of running out of the client area; the
// drawing and the hit test both use levelCell().
#pragma once

#include "trainer/display/geometry.h"

#include <optional>
#include <span>

namespace trainer::display {

// The four big buttons of the left column.
enum class LeftButton { New, Repeat, Test, Show };

struct PictureSpot {
    int resourceId;  // bitmap resource number
    Rect dest;       // where the picture is copied, at its own size
};

struct LeftButtonLayout {
    LeftButton button;
    Rect rect;
    PictureSpot picture;
};

inline constexpr Rect kNewButton = Rect::xywh(12, 12, 80, 92);
inline constexpr Rect kRepeatButton = Rect::xywh(12, 117, 80, 28);
inline constexpr Rect kTestButton = Rect::xywh(12, 158, 80, 92);
inline constexpr Rect kShowButton = Rect::xywh(12, 263, 80, 28);
std::span<const LeftButtonLayout> leftButtons();
std::optional<LeftButton> leftButtonAt(int x, int y);

inline constexpr Rect kLevelStrip = Rect::xywh(12, 304, 80, 112);
// The cell of a level (0 ... 6 in cells 1 ... 7); an empty rectangle outside that range.
Rect levelCell(int level);
std::optional<int> levelAt(int x, int y);
// Baseline of a level's name, centred at x = 52.
Point levelNamePosition(int level);

// The drill notebook: four tabs of 120 x 22 from (105, 18) and the body below them.
inline constexpr Rect kNotebook = Rect::xywh(105, 18, 487, 290);
inline constexpr int kTabHeight = 22;
Rect drillTab(Drill drill, bool current);  // the current tab is 3 pixels taller, upwards
Rect notebookPage();                       // the body under the tabs
std::optional<Drill> drillTabAt(int x, int y);

// Input-mode icons: five (Piano, Guitar, Microphone, Notation, Name) or, in the rhythm drill,
// three (Drum, Microphone, Notation).
struct InputIcon {
    InputMode mode;
    const wchar_t* bitmap;  // resource name of the 26 x 24 icon
    Rect rect;              // 36 x 36
};
std::span<const InputIcon> inputIcons(Drill drill);
std::optional<InputMode> inputIconAt(Drill drill, int x, int y);

// The black instruction strip, and the 1-pixel bevel frame 4 pixels outside it.
Rect instructionStrip(const Rect& client = kClientRect);

inline constexpr Rect kTitleLine = Rect::xywh(145, 47, 400, 20);
inline constexpr int kTitleCentreX = 345;

// The rounded answer-name box of the Piano, Guitar and Microphone inputs.
Rect answerNameBox(Drill drill);
inline constexpr int kAnswerNameX = 185;  // first "x" placeholder; one every 30 pixels
inline constexpr int kAnswerNameStep = 30;
inline constexpr int kAnswerPlaceholderY = 285;
inline constexpr int kAnswerNameY = 286;

// The answer line: "Correct!", "WRONG!" and the flashing "?   ?   ?", centred at x = 217 on the
// free background under the answer-name box.
inline constexpr Rect kAnswerLine = Rect::xywh(112, 306, 210, 32);
inline constexpr int kAnswerLineCentreX = 217;

// A move that ends within 8 pixels of the client area's edge lets go of whatever is held.
bool pointerAtEdge(const Rect& client, int x, int y);

}  // namespace trainer::display
