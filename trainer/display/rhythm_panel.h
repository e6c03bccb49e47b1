// The rhythm drill's panel: the drum and its sticks, the tempo and click-volume sliders, the
// "Metronome" button, the beats-per-bar buttons, the tap line with its pattern markers and marks,
// and the READ box. Here is where each of them sits, which one a point hits, and what a press, a
// drag and a release on them do to the panel's own state; nothing is drawn (rhythm_panel_paint.h)
// and the beat clock is not touched: every step returns what the caller applies to the clock.
//
// Beats per bar run from 2 to 7, one button each: the clock's step buffer holds seven beats of 12
// ticks (88 steps), so the seventh button is a bar the clock can play.
#pragma once

#include "trainer/display/geometry.h"
#include "trainer/display/slider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trainer::display {

// ---- the drum ----

inline constexpr Rect kDrumPicture = Rect::xywh(226, 109, 143, 83);  // bitmap 112
inline constexpr int kDrumLinesLeft = 105 + 2;                       // the notebook's left edge + 2
inline constexpr int kDrumLinesRight = 591;
inline constexpr int kDrumDarkLineY = 268;   // fixedColours[12]
inline constexpr int kDrumLightLineY = 270;  // fixedColours[0]

enum class Stick : std::uint8_t { Left, Right };

struct StickPose {
    Point from;  // the hand's end
    Point to;    // the tip's end
    Rect tip;    // the tip ellipse's bounding box
};
// A stick lying at rest on its side, and the same stick striking the drum.
StickPose restingStick(Stick stick);
StickPose strikingStick(Stick stick);
// The band a resting stick is wiped with (9 pixels along y = 70, tip included).
Rect restingStickWipe(Stick stick);
inline constexpr int kStickWidth = 3;
inline constexpr int kStickWipeWidth = 9;
// The clock numbers the pattern's notes from 0: odd notes fall to the left stick, even ones to the
// right.
Stick stickForNote(int position);

// ---- sliders ----

enum class PanelSliderId : std::uint8_t { Tempo, ClickVolume };

// A slider of the panel: the value map of slider.h, plus where its thumb picture and value box sit.
struct PanelSlider {
    Slider slider;
    int thumbLeft = 0;  // the THUMB picture's x
    Rect valueBox;

    int value() const { return slider.value(); }
    Rect thumb() const;  // 16 x 27 at (thumbLeft, thumb top)
    // Where a drag may go on: the track's width, and 10 pixels above and below its length.
    Rect dragArea() const;
};
inline constexpr int kThumbWidth = 16;
inline constexpr int kThumbHeight = 27;
inline constexpr int kDragStray = 10;

PanelSlider tempoPanelSlider();                    // 40 ... 140, reading 100
PanelSlider clickVolumePanelSlider(int velocity);  // 27 ... 127

// ---- buttons ----

inline constexpr Rect kMetronomeButton = Rect::xywh(476, 218, 80, 20);
inline constexpr Point kMetronomeLabelAt{476 + 40, 218 + 15};  // centre, baseline
inline constexpr int kMinBeatsPerBar = 2;
inline constexpr int kMaxBeatsPerBar = 7;
inline constexpr int kBeatButtonCount = kMaxBeatsPerBar - kMinBeatsPerBar + 1;
// The button for a number of beats (2 at the bottom, y = 198, up to 7 at y = 98), 16 x 16; empty
// outside 2 ... 7.
Rect beatButton(int beats);
std::optional<int> beatButtonAt(int x, int y);  // the beats of the button hit
int clampBeatsPerBar(int beats);

// ---- tap line and READ box ----

inline constexpr Rect kTapLine{110, 275, 580, 300};
inline constexpr Rect kTapMarkStrip{110, 275, 580, 285};
inline constexpr int kTapMarkRightEnd = 578;
inline constexpr int kPatternOrigin = 112;  // step s sits at 112 + pixelsPerTick + s * pixelsPerTick
inline constexpr int kTicksPerBeat = 12;

// Where a tap or evaluation mark is drawn: at 578 once it reaches the right end, and never left of
// the strip (a mark there could not be cleared with it).
int tapMarkX(int x);

struct PatternMarker {
    int step = 0;
    int x = 0;                     // the vertical line from (x, 298) up to (x, 290)
    int bracketLeft = 0;           // x - pixelsPerTick: down from y 285 to 290
    int bracketRight = 0;          // x + pixelsPerTick: up from y 290 to 284
    std::optional<Point> beatDot;  // the green pixel of a note that starts a beat other than the first
};
inline constexpr int kMarkerLineTop = 290;
inline constexpr int kMarkerLineBottom = 298;
inline constexpr int kBracketTop = 285;
inline constexpr int kBracketRightTop = 284;
// One marker per step of the first `length` steps that starts a note ('l'). Nothing without a
// positive pixelsPerTick; a marker whose line would fall off the tap line's right end is left out.
std::vector<PatternMarker> patternMarkers(std::string_view steps, int length, int pixelsPerTick);

inline constexpr Rect kReadBox{112, 215, 465, 250};
inline constexpr Point kReadBeatsAt{122, 230};
inline constexpr Point kReadFourAt{122, 245};
inline constexpr int kMaxReadUnits = 7;
Rect readBoxUnit(int k);  // 33 x 30 at (137 + 48k, 221); empty outside 0 ... 6

// ---- the panel's state (DisplayState::rhythmPanel) ----

enum class PanelControl : std::uint8_t { None, TempoThumb, ClickThumb, Metronome, BeatButton };

// What the tap line shows, kept so that a repaint draws it again.
struct TapLineMemory {
    std::string steps;  // the pattern markers (empty: none drawn)
    int length = 0;
    int pixelsPerTick = 0;
    std::vector<int> navyMarks;   // tap marks while repeating (x as drawn)
    std::vector<int> blackMarks;  // evaluation marks
    bool readBoxShown = false;
    int readBeats = 4;
    std::vector<int> readUnits;
};

struct RhythmPanelState {
    PanelSlider tempo = tempoPanelSlider();
    PanelSlider clickVolume = clickVolumePanelSlider(127);
    bool started = false;  // the click volume has been set from the configuration
    PanelControl held = PanelControl::None;
    int grabOffset = 0;                // pointer y - thumb top when the drag began
    int heldBeats = 0;                 // the beat button held down
    bool metronomeSwitchedOn = false;  // what the held "Metronome" press switched to
    Stick lastHit = Stick::Right;
    bool stickDown = false;  // a stick is drawn striking
    TapLineMemory tapLine;

    PanelSlider& slider(PanelSliderId id) { return id == PanelSliderId::Tempo ? tempo : clickVolume; }
    const PanelSlider& slider(PanelSliderId id) const { return id == PanelSliderId::Tempo ? tempo : clickVolume; }
};

// The panel as the program starts it: tempo 100, the click volume at the configured velocity.
void startRhythmPanel(RhythmPanelState& state, int clickVelocity);
// The same, once: a later call leaves the sliders where the student put them.
void ensureRhythmPanelStarted(RhythmPanelState& state, int clickVelocity);

// What the panel shows besides its own sliders and memory (the drill area's view carries it; its
// mode and beats per bar are the drill area's own).
struct RhythmPanelView {
    InputMode mode = kDrum;
    bool metronomeOn = false;
    int beatsPerBar = 4;
    bool readBox = false;      // "READ rhythm", or repeating steadily with "muted"
    bool tapLineShown = true;  // false while a panel is up (busy) or a custom editor is open
};

// ---- presses, drags and releases ----

struct RhythmPanelContext {
    InputMode mode = kDrum;
    bool midiOutput = false;  // the metronome switches only while notes go to MIDI
    bool metronomeOn = false;
    int beatsPerBar = 4;
};

// A click on the drum is not the panel's: it is a tap, and kDrumPicture says where the drum is.
struct RhythmPanelEvent {
    enum class Kind : std::uint8_t {
        None,
        Tempo,          // value: beats per minute 40 ... 140; released: the drag ended
        ClickVelocity,  // value: velocity 27 ... 127; released: the drag ended
        Metronome,      // value (and on): 1 switched on, 0 switched off
        Beats,          // value: beats per bar 2 ... 7
    };
    Kind kind = Kind::None;
    bool handled = false;  // the press or release belonged to the panel (nothing else should take it)
    int value = 0;
    bool released = false;
    bool on = false;
};

// What a step changed on the panel, for the drawing side.
struct RhythmPanelStep {
    RhythmPanelEvent event;
    std::optional<PanelSliderId> sliderMoved;  // redraw this slider and its value box
    std::optional<bool> metronomeDrawn;        // draw the button, pressed (true) or up (false),
    bool metronomeOn = false;                  // with the label of this state
    std::optional<int> beatPressed;            // draw this beat button pressed
    std::optional<int> beatReleased;           // draw this beat button up
    std::optional<int> beatLabelOld;           // the previous choice's label goes black
};

RhythmPanelStep rhythmPanelPressStep(RhythmPanelState& state, const RhythmPanelContext& context, int x, int y);
RhythmPanelStep rhythmPanelDragStep(RhythmPanelState& state, const RhythmPanelContext& context, int x, int y);
RhythmPanelStep rhythmPanelReleaseStep(RhythmPanelState& state, const RhythmPanelContext& context, int x, int y);

}  // namespace trainer::display
