// The microphone panel of the Melody, Intervals and Chords drills (the pitch scale and its
// pointer, the level box with the waveform strip, the seven-key keyboard, the "Filter" and
// "Volume" knobs, "EVALUATE") and the rhythm drill's microphone controls (the level column and its
// threshold slider). Here is where each part sits, how a knob turns a drag into a value and which
// part a point hits; the drawing is microphone_panel_paint.h's.
#pragma once

#include <optional>

#include "trainer/display/geometry.h"
#include "trainer/display/keyboard.h"
#include "trainer/display/slider.h"

namespace trainer::display {

// ---- the panel of the pitch drills ----

inline constexpr Rect kMicBackground{132, 95, 591, 274};  // fixedColours[12]
inline constexpr Rect kMicPanel{117, 80, 581, 259};       // fixedColours[10]
inline constexpr Rect kPitchDial{134, 100, 564, 175};     // rounded, corner 38
inline constexpr int kPitchDialCorner = 38;
inline constexpr int kScaleFirstTickX = 156;  // C2; 8 pixels a semitone
inline constexpr int kScaleTickSpacing = 8;
inline constexpr int kScaleTickTop = 120;
inline constexpr int kScaleLettersY = 103;
inline constexpr int kScaleLettersX = 153;
// The pointer stands at the scale's origin + 8 x note + deviation + 19 (note 0, deviation 0: the
// first tick).
inline constexpr int kScaleOrigin = kScaleFirstTickX - 19;
inline constexpr Rect kLevelBox{275, 188, 425, 248};  // fixedColours[3], double frame
inline constexpr int kWaveformLeft = 280;
inline constexpr Rect kEvaluateButton = Rect::xywh(135, 230, 126, 29);
inline constexpr Rect kEvaluateDot{135 + 104, 230 + 10, 135 + 116, 230 + 22};

// Tick length at semitone `note` above C2: 20 at each C, 10 at black keys, 15 otherwise.
int scaleTickLength(int note);
// The pointer's outline at x (a needle from the dial's top down to its foot).
struct PointerShape {
    Point tip, left, right;
};
PointerShape pitchPointerAt(int x);
// The band the pointer is wiped from: between the letters and the dial's lower edge.
Rect pitchPointerBand(int x);

// ---- knobs ----

inline constexpr int kKnobSize = 28;
inline constexpr int kKnobMaximum = 126;

struct Knob {
    Rect box;       // 28 x 28
    int value = 0;  // 0 ... 126

    Point centre() const { return {box.left + kKnobSize / 2, box.top + kKnobSize / 2}; }
    Point pointerEnd() const;  // radius half width - 6
};
// 0 points down-left, 126 down-right, through the top.
double knobAngle(int value);  // radians: value x 2 degrees + 90 degrees - 0.6457
// The value a drag to (x, y) sets: the angle of the pointer toward it, clamped at 0 on the left
// and at 126 on the right of the dead zone around straight down.
int knobValueToward(const Knob& knob, int x, int y);

enum class KnobId { Filter, Volume };
Knob filterKnob(int micThreshold);  // (155, 195)
Knob volumeKnob(int micGain);       // (210, 195)
inline constexpr const char* kFilterLabel = "Filter";
inline constexpr const char* kVolumeLabel = "Volume";
// The label's top-left: 6 left of and 15 above the knob's corner.
Point knobLabelAt(const Knob& knob);

// ---- what the panel keeps ----

struct MicrophonePanelState {
    // The knobs show micThreshold and micGain; the panel sets them from the configuration
    // whenever it is drawn, so a change made elsewhere (the microphone dialog) shows too.
    Knob filter = filterKnob(30);
    Knob volume = volumeKnob(64);
    std::optional<KnobId> dragging;
    std::optional<int> thresholdGrab;  // rhythm drill: the threshold slider's thumb held here
    KeyboardView keyboard = makeKeyboardView(kKeyboardMicrophone);
    int pointerX = kScaleFirstTickX;  // where the pointer is drawn
    bool evaluatePressed = false;
};

enum class MicPanelPart { None, FilterKnob, VolumeKnob, Evaluate, Keyboard };
MicPanelPart micPanelPartAt(const MicrophonePanelState& panel, int x, int y);

// ---- the rhythm drill's microphone controls ----

inline constexpr Rect kLevelColumn{278, 77, 294, 188};
inline constexpr Rect kLevelColumnFrame{255, 62, 319, 203};  // 2-pixel bevel, base 34
// Height of the level column for the loudest sample m: three quarters of m, within the column.
int levelColumnHeight(int level);
// The y above which the column is red: the threshold slider's mark.
int levelColumnMarkY(const Slider& threshold);

}  // namespace trainer::display
