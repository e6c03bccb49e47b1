// Where everything sits in the vocal remover's 337 x 233 window, and which hot area a point is in.
#pragma once

#include <array>
#include <optional>

namespace voxstrip {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

inline constexpr int kWindowWidth = 337;
inline constexpr int kWindowHeight = 233;
inline constexpr int kCaptionHeight = 16;  // the strip that drags the window

// The eleven buttons, by command number.
enum Command : int {
    kClose = 0,
    kMinimise = 1,
    kPlay = 2,
    kMuteSong = 3,
    kMuteBacking = 4,
    kMuteRecording = 5,
    kRecord = 6,
    kHelp = 7,
    kLoad = 8,
    kRemove = 9,
    kPitchTempo = 10,
};
inline constexpr std::array<Box, 11> kButtons = {{
    {318, 2, 16, 13},
    {300, 2, 16, 13},
    {10, 150, 30, 30},
    {158, 140, 24, 12},
    {218, 140, 24, 12},
    {278, 140, 24, 12},
    {44, 150, 30, 30},
    {10, 120, 64, 22},
    {10, 42, 64, 22},
    {10, 68, 64, 22},
    {10, 94, 64, 22},
}};

enum class Slider { Position = 0, Master = 1, Song = 2, Backing = 3, Recording = 4 };
struct SliderGeometry {
    Box track;
    int thumbWidth, thumbHeight;
    bool vertical;
};
inline constexpr std::array<SliderGeometry, 5> kSliders = {{
    {{100, 186, 180, 12}, 10, 12, false},
    {{100, 44, 12, 80}, 16, 10, true},
    {{160, 44, 12, 80}, 16, 10, true},
    {{220, 44, 12, 80}, 16, 10, true},
    {{280, 44, 12, 80}, 16, 10, true},
}};
inline constexpr int kSliderRange = 100;

// The thumb of a slider at a position (0..kSliderRange; 0 is the top or the left end).
Box thumbBox(Slider slider, int position);
// The position a point on the slider's track stands for.
int positionAt(Slider slider, int px, int py);

// Level meters (two bars each) beside the section sliders, and the balance knobs under them.
inline constexpr std::array<Box, 3> kMeters = {{{178, 46, 18, 75}, {238, 46, 18, 75}, {298, 46, 18, 75}}};
inline constexpr std::array<Box, 3> kBalanceKnobs = {{{162, 156, 16, 16}, {222, 156, 16, 16}, {282, 156, 16, 16}}};

inline constexpr Box kLyricsStrip{41, 23, 249, 11};
inline constexpr Box kLyricsNavigation{250, 23, 40, 11};  // left half back, right half on
inline constexpr Box kStepBack{86, 186, 12, 12};
inline constexpr Box kStepForward{282, 186, 12, 12};
inline constexpr Box kRemainingTime{294, 184, 42, 14};
inline constexpr Box kSaveArea{10, 208, 44, 16};
inline constexpr Box kMailArea{58, 208, 64, 16};
inline constexpr Box kLinkArea{222, 208, 112, 16};
inline constexpr int kLyricsCentreX = 165;

enum class HotArea {
    None,
    Save,
    Mail,
    LyricsBack,
    LyricsOn,
    Lyrics,
    Link,
    StepBack,
    StepForward,
    Balance0,
    Balance1,
    Balance2
};
HotArea hotAreaAt(int px, int py);

}  // namespace voxstrip
