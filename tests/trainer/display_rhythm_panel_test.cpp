// The rhythm drill's panel: where its buttons and thumbs are hit, how a drag moves a slider and
// what it reports, the pattern markers on the tap line, the mark clamp, and the sliders at start.
#include "trainer/display/display_state.h"
#include "trainer/display/rhythm_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace trainer::display {
namespace {

using Kind = RhythmPanelEvent::Kind;

TEST(RhythmPanelGeometry, BeatButtonsFromTwoAtTheBottomToSevenAtTheTop) {
    struct Case {
        int x, y;
        std::optional<int> beats;
    };
    const Case cases[] = {
        {508, 198, 2},
        {523, 213, 2},  // the bottom button's corners
        {524, 205, std::nullopt},
        {507, 205, std::nullopt},
        {515, 214, std::nullopt},
        {515, 185, 3},
        {515, 165, 4},
        {515, 145, 5},
        {515, 125, 6},
        {508, 98, 7},
        {523, 113, 7},             // the top button
        {515, 115, std::nullopt},  // the gap between 7 and 6
        {515, 97, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(beatButtonAt(c.x, c.y), c.beats) << c.x << ", " << c.y;
    EXPECT_EQ(beatButton(1), Rect{});
    EXPECT_EQ(beatButton(8), Rect{});
    EXPECT_EQ(clampBeatsPerBar(0), 2);
    EXPECT_EQ(clampBeatsPerBar(9), 7);
}

TEST(RhythmPanelGeometry, MetronomeButtonAndReadBoxPlaces) {
    EXPECT_TRUE(kMetronomeButton.contains(476, 218));
    EXPECT_TRUE(kMetronomeButton.contains(555, 237));
    EXPECT_FALSE(kMetronomeButton.contains(556, 230));
    EXPECT_FALSE(kMetronomeButton.contains(500, 238));
    EXPECT_EQ(readBoxUnit(0), (Rect{137, 221, 170, 251}));
    EXPECT_EQ(readBoxUnit(6), (Rect{425, 221, 458, 251}));  // the last that fits the box (x < 465)
    EXPECT_EQ(readBoxUnit(7), Rect{});
    EXPECT_EQ(readBoxUnit(-1), Rect{});
}

TEST(RhythmPanelGeometry, MarksStopAtTheRightEndOfTheTapLine) {
    const std::pair<int, int> cases[] = {{300, 300}, {577, 577}, {578, 578}, {579, 578},
                                         {900, 578}, {110, 110}, {40, 110}};
    for (const auto& [x, drawn] : cases) EXPECT_EQ(tapMarkX(x), drawn) << x;
}

TEST(RhythmPanelGeometry, OddNotesFallToTheLeftStick) {
    EXPECT_EQ(stickForNote(0), Stick::Right);
    EXPECT_EQ(stickForNote(1), Stick::Left);
    EXPECT_EQ(stickForNote(6), Stick::Right);
    // the wipe of a resting stick covers the stick and its tip, and not the other stick
    for (const Stick s : {Stick::Left, Stick::Right}) {
        const Rect wipe = restingStickWipe(s);
        const StickPose pose = restingStick(s);
        EXPECT_TRUE(wipe.contains(pose.from.x, pose.from.y));
        EXPECT_TRUE(wipe.contains(pose.tip.left, pose.tip.top));
        EXPECT_TRUE(wipe.contains(pose.tip.right - 1, pose.tip.bottom - 1));
        EXPECT_EQ(wipe.height(), kStickWipeWidth);
        const StickPose other = restingStick(s == Stick::Left ? Stick::Right : Stick::Left);
        EXPECT_FALSE(wipe.contains(other.tip.left, other.tip.top));
        EXPECT_FALSE(wipe.contains(other.tip.right - 1, other.tip.top));
    }
}

TEST(PatternMarkers, OneMarkerPerNoteStartWithTheGreenDotOnLaterBeats) {
    // two beats, 24 ticks: 432 / 24 = 18 pixels a tick; notes at ticks 0, 6, 12 and 21
    const std::string steps = "loooolloooooloooooooolpo";
    const auto markers = patternMarkers(steps, 24, 18);
    ASSERT_EQ(markers.size(), 5u);
    struct Expected {
        int step, x;
        std::optional<Point> dot;
    };
    const Expected expected[] = {
        {0, 130, std::nullopt},  {5, 220, std::nullopt},
        {6, 238, std::nullopt},  {12, 346, Point{319, 298}},  // a beat other than the first: x - 1.5 ticks
        {21, 508, std::nullopt},
    };
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i].step, expected[i].step);
        EXPECT_EQ(markers[i].x, expected[i].x);
        EXPECT_EQ(markers[i].bracketLeft, expected[i].x - 18);
        EXPECT_EQ(markers[i].bracketRight, expected[i].x + 18);
        EXPECT_EQ(markers[i].beatDot, expected[i].dot) << "step " << expected[i].step;
    }
}

TEST(PatternMarkers, OnlyTheValidStepsCountAndNothingWithoutAScale) {
    EXPECT_EQ(patternMarkers("lolol", 3, 18).size(), 2u);  // the length cuts the string
    EXPECT_EQ(patternMarkers("lo", 24, 18).size(), 1u);    // a short string ends early
    EXPECT_TRUE(patternMarkers("llll", 4, 0).empty());
    EXPECT_TRUE(patternMarkers("llll", 0, 18).empty());
    // an odd tick width: the dot sits 1.5 ticks left, the half pixel dropped
    const auto odd = patternMarkers(std::string(12, 'o') + "l", 36, 11);
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].x, 112 + 11 + 12 * 11);
    EXPECT_EQ(odd[0].beatDot, (Point{odd[0].x - 16, 298}));
    // a scale that does not fit the line leaves out what would fall off it
    for (const auto& m : patternMarkers(std::string(60, 'l'), 60, 18)) EXPECT_LT(m.x, kTapLine.right);
}

TEST(RhythmPanelSliders, StartAtOneHundredAndTheConfiguredClickVelocity) {
    DisplayState display;
    EXPECT_EQ(display.rhythmPanel.tempo.value(), 100);
    EXPECT_EQ(display.rhythmPanel.tempo.thumb(), Rect::xywh(478, 130, 16, 27));
    ensureRhythmPanelStarted(display.rhythmPanel, 64);
    EXPECT_EQ(display.rhythmPanel.clickVolume.value(), 64);
    EXPECT_EQ(display.rhythmPanel.clickVolume.thumb(), Rect::xywh(538, 217 - 64, 16, 27));
    // later paints leave the sliders where the student put them
    display.rhythmPanel.tempo.slider.thumbTop = 100;
    display.rhythmPanel.clickVolume.slider.thumbTop = 100;
    ensureRhythmPanelStarted(display.rhythmPanel, 64);
    EXPECT_EQ(display.rhythmPanel.tempo.value(), 130);
    EXPECT_EQ(display.rhythmPanel.clickVolume.value(), 117);
    // a new start reads 100 whatever the slider read before
    DisplayState restarted;
    ensureRhythmPanelStarted(restarted.rhythmPanel, 300);
    EXPECT_EQ(restarted.rhythmPanel.tempo.value(), 100);
    EXPECT_EQ(restarted.rhythmPanel.clickVolume.value(), 127);
}

TEST(RhythmPanelSliders, ADragStartsOnlyInsideTheThumbAndFollowsThePointerNearTheTrack) {
    RhythmPanelState panel;
    const RhythmPanelContext context;
    // on the track above the thumb: not a press of the panel
    EXPECT_FALSE(rhythmPanelPressStep(panel, context, 485, 100).event.handled);
    const auto press = rhythmPanelPressStep(panel, context, 480, 140);  // 10 below the thumb's top
    EXPECT_TRUE(press.event.handled);
    EXPECT_EQ(press.event.kind, Kind::None);
    EXPECT_EQ(panel.held, PanelControl::TempoThumb);

    struct Drag {
        int x, y;
        std::optional<int> reported;
        int value;
    };
    const Drag drags[] = {
        {485, 120, 120, 120},           // thumb top 110
        {485, 120, std::nullopt, 120},  // no move, nothing to report
        {475, 100, 140, 140},           // the track's left column; the top clamps at 90
        {494, 60, std::nullopt, 140},   // 30 above the track: too far
        {485, 80, std::nullopt, 140},   // 10 above: allowed, already at the top
        {495, 200, std::nullopt, 140},  // right of the track
        {474, 200, std::nullopt, 140},  // left of the track
        {485, 226, 40, 40},             // 9 below the track's end: the thumb at the bottom
        {485, 150, 90, 90},
        {485, 227, std::nullopt, 90},  // 10 below the end: too far
    };
    for (const auto& d : drags) {
        const auto step = rhythmPanelDragStep(panel, context, d.x, d.y);
        EXPECT_TRUE(step.event.handled);
        if (d.reported) {
            EXPECT_EQ(step.event.kind, Kind::Tempo) << d.x << ", " << d.y;
            EXPECT_EQ(step.event.value, *d.reported);
            EXPECT_FALSE(step.event.released);
            EXPECT_EQ(step.sliderMoved, PanelSliderId::Tempo);
        } else {
            EXPECT_EQ(step.event.kind, Kind::None) << d.x << ", " << d.y;
            EXPECT_FALSE(step.sliderMoved);
        }
        EXPECT_EQ(panel.tempo.value(), d.value) << d.x << ", " << d.y;
    }
    // the release reports the final value, moving to its own position first
    const auto release = rhythmPanelReleaseStep(panel, context, 485, 135);
    EXPECT_EQ(release.event.kind, Kind::Tempo);
    EXPECT_TRUE(release.event.released);
    EXPECT_EQ(release.event.value, 105);
    EXPECT_EQ(panel.held, PanelControl::None);
    // after the release a move drags nothing
    EXPECT_FALSE(rhythmPanelDragStep(panel, context, 485, 100).event.handled);
    EXPECT_EQ(panel.tempo.value(), 105);
}

TEST(RhythmPanelSliders, TheClickVolumeSliderReportsVelocities) {
    RhythmPanelState panel;
    startRhythmPanel(panel, 64);  // thumb top 153
    const RhythmPanelContext context;
    ASSERT_TRUE(rhythmPanelPressStep(panel, context, 540, 160).event.handled);
    EXPECT_EQ(panel.held, PanelControl::ClickThumb);
    const auto drag = rhythmPanelDragStep(panel, context, 545, 120);
    EXPECT_EQ(drag.event.kind, Kind::ClickVelocity);
    EXPECT_EQ(drag.event.value, 104);
    EXPECT_EQ(panel.tempo.value(), 100);  // the other slider stays
    const auto release = rhythmPanelReleaseStep(panel, context, 545, 120);
    EXPECT_EQ(release.event.kind, Kind::ClickVelocity);
    EXPECT_TRUE(release.event.released);
    EXPECT_EQ(release.event.value, 104);
}

TEST(RhythmPanelButtons, PressesReportWhatTheClockShouldDo) {
    struct Case {
        const char* what;
        RhythmPanelContext context;
        int x, y;
        bool handled;
        Kind kind;
        int value;
        bool on;
    };
    RhythmPanelContext midi;
    midi.midiOutput = true;
    RhythmPanelContext midiOn = midi;
    midiOn.metronomeOn = true;
    RhythmPanelContext speaker;
    const Case cases[] = {
        {"metronome switched on", midi, 500, 225, true, Kind::Metronome, 1, true},
        {"metronome switched off", midiOn, 555, 237, true, Kind::Metronome, 0, false},
        {"metronome without MIDI", speaker, 500, 225, true, Kind::None, 0, false},
        {"beats 5", midi, 515, 145, true, Kind::Beats, 5, false},
        {"beats 7", speaker, 515, 100, true, Kind::Beats, 7, false},
        {"the drum is a tap, not the panel's", speaker, 300, 150, false, Kind::None, 0, false},
        {"the free panel", midi, 440, 120, false, Kind::None, 0, false},
    };
    for (const auto& c : cases) {
        RhythmPanelState panel;
        const auto step = rhythmPanelPressStep(panel, c.context, c.x, c.y);
        EXPECT_EQ(step.event.handled, c.handled) << c.what;
        EXPECT_EQ(step.event.kind, c.kind) << c.what;
        EXPECT_EQ(step.event.value, c.value) << c.what;
        EXPECT_EQ(step.event.on, c.on) << c.what;
    }
}

TEST(RhythmPanelButtons, PressedLooksLastUntilTheRelease) {
    RhythmPanelContext context;
    context.midiOutput = true;
    context.beatsPerBar = 4;
    RhythmPanelState panel;

    auto press = rhythmPanelPressStep(panel, context, 515, 145);  // 5 beats
    EXPECT_EQ(press.beatPressed, 5);
    EXPECT_EQ(press.beatLabelOld, 4);  // the old choice's label goes black
    // a second press while the button is held changes nothing
    const auto other = rhythmPanelPressStep(panel, context, 515, 185);
    EXPECT_TRUE(other.event.handled);
    EXPECT_EQ(other.event.kind, Kind::None);
    auto release = rhythmPanelReleaseStep(panel, context, 0, 0);
    EXPECT_EQ(release.beatReleased, 5);
    EXPECT_EQ(release.event.kind, Kind::None);

    context.beatsPerBar = 5;
    press = rhythmPanelPressStep(panel, context, 515, 145);
    EXPECT_FALSE(press.beatLabelOld);  // the same button again: its label stays white
    EXPECT_EQ(press.event.kind, Kind::Beats);
    rhythmPanelReleaseStep(panel, context, 0, 0);

    press = rhythmPanelPressStep(panel, context, 500, 225);
    EXPECT_EQ(press.metronomeDrawn, true);
    EXPECT_TRUE(press.metronomeOn);
    context.metronomeOn = true;  // the caller switched it
    release = rhythmPanelReleaseStep(panel, context, 500, 225);
    EXPECT_EQ(release.metronomeDrawn, false);
    EXPECT_TRUE(release.metronomeOn);
    EXPECT_EQ(release.event.kind, Kind::None);
    EXPECT_FALSE(rhythmPanelReleaseStep(panel, context, 500, 225).event.handled);  // nothing held
}

}  // namespace
}  // namespace trainer::display
