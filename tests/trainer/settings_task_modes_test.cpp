// The drill dialogs' maps between a drill's input mode and the task radios and device combos, and
// what an OK does to the drill's mode.
#include <gtest/gtest.h>

#include "shell_test_fakes.h"
#include "trainer/settings/mode_change.h"
#include "trainer/settings/task_modes.h"

namespace trainer::settings {
namespace {

TEST(MelodyTaskMap, ModeShowsTaskAndDeviceAndComesBack) {
    struct Case {
        InputMode mode;
        MelodyTask task;
        int device;
    };
    const Case cases[] = {
        {InputMode::Name, MelodyTask::Recognize, 1},     {InputMode::Notation, MelodyTask::Write, 1},
        {InputMode::Microphone, MelodyTask::Imitate, 0}, {InputMode::Piano, MelodyTask::Imitate, 1},
        {InputMode::Guitar, MelodyTask::Imitate, 2},
    };
    for (const Case& c : cases) {
        const MelodyTaskView view = melodyTaskView(c.mode);
        EXPECT_EQ(c.task, view.task) << static_cast<int>(c.mode);
        EXPECT_EQ(c.device, view.imitateDevice) << static_cast<int>(c.mode);
        EXPECT_EQ(c.mode, melodyModeOf(view.task, view.imitateDevice)) << static_cast<int>(c.mode);
    }
    // The imitate device is read only for the imitate task.
    EXPECT_EQ(InputMode::Name, melodyModeOf(MelodyTask::Recognize, 2));
    EXPECT_EQ(InputMode::Notation, melodyModeOf(MelodyTask::Write, 0));
}

TEST(IntervalTaskMap, EachTaskTakesItsOwnDeviceAndKind) {
    struct Case {
        std::uint16_t task;
        bool recognizeMelodic;
        int hear, create;
        InputMode mode;
        bool melodic;
    };
    const Case cases[] = {
        {1, true, 0, 3, InputMode::Name, true},        {1, false, 0, 3, InputMode::Name, false},
        {2, true, 0, 3, InputMode::Microphone, false}, {2, true, 1, 3, InputMode::Notation, false},
        {3, false, 0, 3, InputMode::Guitar, true},     {3, false, 0, 2, InputMode::Piano, true},
    };
    for (const Case& c : cases) {
        const IntervalChoice got = intervalChoice(c.task, c.recognizeMelodic, c.hear, c.create);
        EXPECT_EQ(c.mode, got.mode) << c.task;
        EXPECT_EQ(c.melodic, got.melodic) << c.task;
    }
}

TEST(ChordTaskMap, PianoAndGuitarModesFollowTheChordList) {
    // hear with Piano (2) while switching the list to guitar: the mode follows to Guitar.
    EXPECT_EQ(InputMode::Guitar, chordChoice(2, false, 2, 2, false, true).mode);
    EXPECT_EQ(InputMode::Piano, chordChoice(3, false, 3, 3, true, false).mode);
    // No switch: the chosen device stays; notation never follows.
    EXPECT_EQ(InputMode::Guitar, chordChoice(2, false, 3, 2, true, true).mode);
    EXPECT_EQ(InputMode::Notation, chordChoice(2, false, 1, 2, false, true).mode);
    EXPECT_TRUE(chordChoice(3, false, 0, 2, false, false).arpeggio);
    EXPECT_FALSE(chordChoice(2, true, 2, 2, false, false).arpeggio);
    EXPECT_TRUE(chordChoice(1, true, 2, 2, false, false).arpeggio);
}

TEST(InstrumentSwap, OnlyPianoAndGuitarDefaultsSwap) {
    EXPECT_EQ((Instruments{25, 25}), instrumentsForSurface({0, 0}, true));
    EXPECT_EQ((Instruments{0, 0}), instrumentsForSurface({25, 25}, false));
    // The student's own instrument (neither 0 nor 25) stays whichever list is chosen.
    EXPECT_EQ((Instruments{40, 73}), instrumentsForSurface({40, 73}, true));
    EXPECT_EQ((Instruments{40, 73}), instrumentsForSurface({40, 73}, false));
}

TEST(RhythmTaskMap, OpeningAndOk) {
    EXPECT_EQ(RhythmTask::Write, rhythmTaskView(InputMode::Notation, false, false));
    EXPECT_EQ(RhythmTask::Imitate, rhythmTaskView(kDrum, false, false));
    EXPECT_EQ(RhythmTask::Read, rhythmTaskView(kDrum, true, false));
    EXPECT_EQ(RhythmTask::Repeat, rhythmTaskView(InputMode::Notation, true, true));  // repeat wins

    const RhythmChoice write = rhythmChoice(RhythmTask::Write, kDrum, true);
    EXPECT_EQ(InputMode::Notation, write.mode);
    EXPECT_FALSE(write.muted);  // muted belongs to repeat only
    const RhythmChoice imitate = rhythmChoice(RhythmTask::Imitate, InputMode::Notation, false);
    EXPECT_EQ(kDrum, imitate.mode);
    const RhythmChoice fromMic = rhythmChoice(RhythmTask::Read, InputMode::Microphone, false);
    EXPECT_EQ(InputMode::Microphone, fromMic.mode);
    EXPECT_TRUE(fromMic.read);
    EXPECT_FALSE(fromMic.repeatSteadily);
    const RhythmChoice repeat = rhythmChoice(RhythmTask::Repeat, kDrum, true);
    EXPECT_TRUE(repeat.repeatSteadily && repeat.muted && !repeat.read);
}

TEST(DrillModeChoice, CurrentDrillSwitchesThroughTheShellOtherDrillsOnlyKeepTheMode) {
    TrainerState s;
    testing::RecordingActions actions;
    actions.state = &s;
    s.drillType = DrillType::Melody;
    s.config.setModeOf(DrillType::Melody, InputMode::Microphone);
    s.micOpen = true;
    applyDrillModeChoice(s, {DrillType::Melody, InputMode::Name, false}, actions);
    EXPECT_EQ(InputMode::Name, s.config.modeOf(DrillType::Melody));
    ASSERT_FALSE(actions.calls.empty());
    EXPECT_EQ("closeMicrophone", actions.calls.front());  // the wave-in device closes first
    EXPECT_FALSE(s.drillSettingsChanged);                 // the switch asked its own question

    testing::RecordingActions other;
    applyDrillModeChoice(s, {DrillType::Chords, InputMode::Guitar, false}, other);
    EXPECT_EQ(InputMode::Guitar, s.config.modeOf(DrillType::Chords));
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(s.drillSettingsChanged);

    s.drillSettingsChanged = false;
    applyDrillModeChoice(s, {DrillType::Melody, InputMode::Name, true}, other);
    EXPECT_TRUE(s.drillSettingsChanged);  // same mode, new task
    s.drillSettingsChanged = false;
    applyDrillModeChoice(s, {DrillType::Melody, InputMode::Name, false}, other);
    EXPECT_FALSE(s.drillSettingsChanged);
    // A mode the drill does not offer is not taken.
    applyDrillModeChoice(s, {DrillType::Rhythm, InputMode::Guitar, true}, other);
    EXPECT_NE(InputMode::Guitar, s.config.modeOf(DrillType::Rhythm));
}

}  // namespace
}  // namespace trainer::settings
