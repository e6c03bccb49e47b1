// newQuestion and repeatQuestion over the trainer's state: what sounds, what the beat clock gets,
// the prompts and the flashing question mark, and the questions that cannot be asked.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/questions.h"

using namespace trainer;
using namespace trainer::drills;
using namespace drills_test;

namespace {

// Sets up a trainer state with recording fakes and a fixed random seed, asks questions through one
// context and checks what each leaves behind. A test changes the state first, calls newQuestion,
// then reads the recorders, the engine for what was asked and the beat block for what the clock
// will play. The context works on the members declared before it, so a change to the state reaches
// the next call. repeatQuestion needs a question made earlier. The last test drives
// followMelodyNameSelection directly, without the fixture.
struct Fixture {
    TrainerState state;
    DrillEngine engine;
    RecordingSound sound;
    RecordingScreen screen;
    RecordingDevices devices;
    RecordingTimers timers;
    common::SeededRandom random{12345};
    DrillContext context{state, engine, sound, screen, devices, timers, random};

    explicit Fixture(DrillType drill) {
        state.drillType = drill;
        state.scales = defaultScales();
        state.window = 0x4242;
    }
};

TEST(NewQuestion, MelodyPlaysFlashesAndClosesTheMicrophoneAroundIt) {
    Fixture f(DrillType::Melody);
    f.state.config.setModeOf(DrillType::Melody, InputMode::Microphone);
    f.state.config.melodyNoteCount[3] = 4;
    ASSERT_TRUE(newQuestion(f.context));
    EXPECT_TRUE(f.state.questionPending);
    EXPECT_EQ(f.sound.programChanges().size(), 1u);
    EXPECT_EQ(f.sound.notesOn().size(), 4u);
    // The log is compared whole: one close, then one open. A second close or a missing open, which
    // would leave the microphone shut for the answer, fails here.
    EXPECT_EQ(f.devices.log, "close;open;");
    EXPECT_EQ(f.screen.marks, (std::vector<bool>{true, false, true}));
    // auto makes a copy, so clearing the recorder below leaves these notes to compare with the
    // repeated ones.
    const auto first = f.sound.notesOn();
    f.sound.events.clear();
    ASSERT_TRUE(repeatQuestion(f.context));
    const auto again = f.sound.notesOn();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].note, first[i].note);
}

TEST(NewQuestion, BusyScreenGetsNoQuestionMark) {
    Fixture f(DrillType::Melody);
    f.state.busy = 1;
    ASSERT_TRUE(newQuestion(f.context));
    EXPECT_TRUE(f.screen.marks.empty());
}

struct Unaskable {
    const char* what;
    DrillType drill;
    void (*setUp)(TrainerState&);
    const char* notice;  // nullptr: nothing to tell
};

void PrintTo(const Unaskable& u, std::ostream* os) { *os << u.what; }

class NoQuestion : public ::testing::TestWithParam<Unaskable> {};

TEST_P(NoQuestion, ClearsThePendingFlagAndSoundsNothing) {
    Fixture f(GetParam().drill);
    GetParam().setUp(f.state);
    EXPECT_FALSE(newQuestion(f.context));
    EXPECT_FALSE(f.state.questionPending);
    EXPECT_TRUE(f.sound.notesOn().empty());
    EXPECT_TRUE(f.timers.started.empty());
    // The null test also guards the std::string built from notice, which must not be given a null
    // pointer.
    if (GetParam().notice) {
        EXPECT_EQ(f.screen.notices, std::vector<std::string>{GetParam().notice});
    } else {
        EXPECT_TRUE(f.screen.notices.empty());
    }
}

// The generated names use the index because GoogleTest allows no spaces in a test name, and the
// texts in what have them. The interval and chord cases carry nullptr: an empty mask there refuses
// the question without a notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoQuestion,
    ::testing::Values(Unaskable{"scale without notes", DrillType::Melody,
                                [](TrainerState& s) { s.scales[0].pitchClasses = 0; }, kNoScaleNotesText},
                      Unaskable{"scale of one note", DrillType::Melody,
                                [](TrainerState& s) {
                                    // One bit, so one pitch class: a melody of three notes would
                                    // have a single note to draw from and is refused.
                                    s.scales[0].pitchClasses = 1;
                                    s.config.melodyNoteCount[3] = 3;
                                },
                                kSingleScaleNoteText},
                      Unaskable{"no custom melody", DrillType::Melody,
                                [](TrainerState& s) {
                                    s.config.melodySource = 2;
                                    s.melodies.clear();
                                },
                                kNoCustomMelodyText},
                      Unaskable{"no rhythm unit", DrillType::Rhythm,
                                [](TrainerState& s) { s.config.rhythmUnitMask[3] = 0; }, kNoRhythmUnitText},
                      Unaskable{"only rests", DrillType::Rhythm,
                                [](TrainerState& s) { s.config.rhythmUnitMask[3] = 1 << 8; }, kSilentRhythmText},
                      Unaskable{"no custom pattern", DrillType::Rhythm,
                                [](TrainerState& s) {
                                    s.config.rhythmRandomPatterns = 0;
                                    s.config.rhythmCustomPatterns = 1;
                                },
                                kNoCustomPatternText},
                      Unaskable{"no interval", DrillType::Intervals,
                                [](TrainerState& s) { s.config.harmonicIntervalMask[3] = 0; }, nullptr},
                      Unaskable{"no chord", DrillType::Chords, [](TrainerState& s) { s.config.chordMask[3] = 0; },
                                nullptr}),
    [](const ::testing::TestParamInfo<Unaskable>& param) { return "case" + std::to_string(param.index); });

TEST(NewQuestion, RhythmArmsTheBeatClockOnTheNewPattern) {
    Fixture f(DrillType::Rhythm);
    f.state.rhythmBeatsPerBar[3] = 3;  // the beats kept for the rhythm level (3)
    // Values left by an earlier pattern. The question must release this note with the old status
    // before it stores the new pattern note, 38; afterwards the old note number would be lost.
    f.state.beatBlock.patternStatus.store(153);
    f.state.beatBlock.patternNote.store(40);
    f.state.beatBlock.clickVelocity.store(100);
    f.state.config.volume = 90;
    // A beat has 12 ticks, so one tick lasts 60000 / (125 * 12) = 40 ms, the period checked below.
    f.engine.tempo = 125;
    ASSERT_TRUE(newQuestion(f.context));
    EXPECT_EQ(f.devices.log, "killTap;");
    ASSERT_FALSE(f.sound.events.empty());
    EXPECT_EQ(f.sound.events[0].kind, SoundEvent::Off);  // the old pattern note
    // A note-off has the note-on's channel and a status 16 lower: 153 - 16 = 137.
    EXPECT_EQ(f.sound.events[0].status, 137);
    const auto& b = f.state.beatBlock;
    EXPECT_EQ(b.beatsPerBar.load(), 3);
    EXPECT_EQ(b.patternLength.load(), 36);
    EXPECT_EQ(beatclock::loadSteps(b, 36), f.engine.rhythm.steps.substr(0, 36));
    EXPECT_EQ(b.notifyWindow.load(), 0x4242u);
    // At level 3 this is nonzero and the pattern sounds on the single patternNote; the level 0
    // test below gets 0 and a note for each onset.
    EXPECT_EQ(b.notesFixed.load(), 3);
    EXPECT_EQ(b.patternStatus.load(), 153);
    EXPECT_EQ(b.patternNote.load(), 38);
    EXPECT_EQ(b.patternVelocity.load(), 90);  // the volume: a velocity of 0 would be a note-off
    EXPECT_EQ(b.clickVelocity.load(), 100);   // the clicks keep the rhythm panel's slider
    EXPECT_EQ(b.mode.load(), beatclock::kModePlayPattern);
    ASSERT_EQ(f.timers.started.size(), 1u);
    EXPECT_EQ(f.timers.started[0].period, 40u);
    EXPECT_NE(b.timerId.load(), 0);
}

TEST(NewQuestion, RhythmPatternVelocityFollowsTheVolumeAtEveryQuestion) {
    Fixture f(DrillType::Rhythm);
    // The first pair is spelled out to give the list its element type; the bare braces after it
    // could not. 300 is limited to 127, the largest MIDI data byte.
    for (auto [volume, velocity] : {std::pair{127, 127}, {40, 40}, {1, 1}, {300, 127}}) {
        f.state.config.volume = static_cast<std::uint16_t>(volume);
        ASSERT_TRUE(newQuestion(f.context));
        EXPECT_EQ(f.state.beatBlock.patternVelocity.load(), velocity) << "volume " << volume;
    }
}

TEST(NewQuestion, TheRhythmWriterOffersEveryUnitOfTheCustomPatternAsked) {
    Fixture f(DrillType::Rhythm);
    f.state.config.rhythmUnitMask[3] = 1;  // the level offers only the quarter note
    f.state.config.rhythmRandomPatterns = 0;
    f.state.config.rhythmCustomPatterns = 1;
    // Pattern a gives bits 2, 5 and 8, 4 + 32 + 256 = 292, with the repeated 5 counted once;
    // pattern b gives bits 13 and 21. Both are stored for level 3, the level asked.
    f.state.patterns = {PatternRecord{3, {2, 5, 8, 5}, "a"}, PatternRecord{3, {13, 21}, "b"}};
    for (int q = 0; q < 6; ++q) {
        ASSERT_TRUE(newQuestion(f.context));
        const std::uint32_t marks = writerUnitMask(true, 1, f.engine.rhythm.units);
        // With no units the expected mask would be 0 and the comparison would prove nothing about
        // the pattern.
        ASSERT_FALSE(f.engine.rhythm.units.empty());
        std::uint32_t expected = 0;
        for (int u : f.engine.rhythm.units) expected |= 1u << u;
        EXPECT_EQ(expected, marks) << "question " << q;
    }
    // Random patterns: the level's units.
    EXPECT_EQ(0x5u, writerUnitMask(false, 0x5, f.engine.rhythm.units));
}

TEST(NewQuestion, ReadRhythmShowsThePatternAndArmsNoTimer) {
    Fixture f(DrillType::Rhythm);
    f.state.config.rhythmRead = 1;
    ASSERT_TRUE(newQuestion(f.context));
    EXPECT_TRUE(f.timers.started.empty());
    EXPECT_GT(f.state.beatBlock.patternLength.load(), 0);
    EXPECT_EQ(f.state.beatBlock.timerId.load(), 0);
}

TEST(NewQuestion, RhythmLevelZeroGivesEveryOnsetANoteOnChannelThree) {
    Fixture f(DrillType::Rhythm);
    f.state.levels[kSlotRhythm] = 0;
    f.state.config.midiChannel = 15;
    ASSERT_TRUE(newQuestion(f.context));
    const auto& b = f.state.beatBlock;
    EXPECT_EQ(b.patternStatus.load(), 146);
    EXPECT_EQ(b.notesFixed.load(), 0);
    // The addresses are compared: the block points into the engine's array and holds no copy, so
    // the engine must outlive a running clock.
    ASSERT_EQ(b.eventNotes.load(), f.engine.eventNotes.data());
    for (std::size_t i = 0; i < f.engine.rhythm.onsets.size(); ++i) EXPECT_GT(f.engine.eventNotes[i], 35);
    const auto programs = f.sound.programChanges();
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0].status, 0xC1);  // channel 15 + 2 wraps to 1
    // At level 0 the releases are written as 'x' where other levels use 'p', and the last step is
    // a release.
    const std::string steps = beatclock::loadSteps(b, b.patternLength.load());
    EXPECT_EQ(steps.back(), 'x');
    EXPECT_EQ(steps.find('p'), std::string::npos);
}

TEST(RepeatQuestion, RhythmHearsThePatternOnceWhenOnlyClicksPlay) {
    Fixture f(DrillType::Rhythm);
    EXPECT_FALSE(repeatQuestion(f.context));  // nothing made yet
    // Read mode makes the question without a timer, so the one timer counted at the end must come
    // from the repeat.
    f.state.config.rhythmRead = 1;
    ASSERT_TRUE(newQuestion(f.context));
    auto& b = f.state.beatBlock;
    b.clicksOnly.store(1);
    // Stored after newQuestion, which writes beatsPerBar itself.
    b.beatsPerBar.store(4);
    b.tick.store(17);
    ASSERT_TRUE(repeatQuestion(f.context));
    EXPECT_EQ(b.revertToClicksAtEnd.load(), 1u);
    EXPECT_EQ(b.clicksOnly.load(), 0u);
    // The tick keeps its place within the beat and moves to the bar's last beat: 17 % 12 = 5, and
    // the fourth beat starts at 3 * 12 = 36, giving 41.
    EXPECT_EQ(b.tick.load(), 5 + 36);
    EXPECT_EQ(f.timers.started.size(), 1u);
}

TEST(NewQuestion, IntervalsWritePromptAndReplayWithTheRememberedProgram) {
    Fixture f(DrillType::Intervals);
    f.state.intervalKind = IntervalKind::Melodic;
    f.state.levels[kSlotMelodicIntervals] = 3;
    f.state.config.randomTimbre = 1;
    f.state.config.setModeOf(DrillType::Intervals, InputMode::Piano);
    ASSERT_TRUE(newQuestion(f.context));
    ASSERT_EQ(f.screen.prompts.size(), 1u);
    EXPECT_EQ(f.screen.prompts[0].rfind(" Find the \"", 0), 0u);
    // A program change has one data byte, the program number, and the recorder keeps it in note.
    const int program = f.sound.programChanges().back().note;
    f.sound.events.clear();
    ASSERT_TRUE(repeatQuestion(f.context));
    EXPECT_EQ(f.sound.programChanges().back().note, program);
    EXPECT_EQ(f.sound.notesOn()[0].note, f.engine.melodic.first);
}

}  // namespace

namespace {

TEST(MelodyNameSelection, StartsAsTheLevelsScaleAndHoldsUntilTheLevelOrDrillChanges) {
    TrainerState state;
    state.scales = defaultScales();
    state.config.melodyScale[3] = 0;
    state.config.melodyScale[4] = 1;
    DrillEngine engine;
    const auto scale = [&](int k) {
        return static_cast<std::uint16_t>(state.scales[static_cast<std::size_t>(k)].pitchClasses & 0x0FFF);
    };

    followMelodyNameSelection(engine, state);
    EXPECT_EQ(engine.melodyNameMask, scale(0)) << "the first melody question";
    engine.melodyNameMask = 0x0005;  // chosen on the name buttons
    followMelodyNameSelection(engine, state);
    EXPECT_EQ(engine.melodyNameMask, 0x0005) << "N E W keeps the choice";

    state.levels[0] = 4;  // the melody's level slot
    followMelodyNameSelection(engine, state);
    EXPECT_EQ(engine.melodyNameMask, scale(1)) << "a level change";

    engine.melodyNameMask = 0x0005;
    state.drillType = DrillType::Chords;
    // This call must happen while the other drill is active: it is how the switch is noticed.
    // Without it the level and drill would look unchanged on return and 0x0005 would stay.
    followMelodyNameSelection(engine, state);
    EXPECT_EQ(engine.melodyNameMask, 0x0005) << "other drills leave it";
    state.drillType = DrillType::Melody;
    followMelodyNameSelection(engine, state);
    EXPECT_EQ(engine.melodyNameMask, scale(1)) << "back in the melody drill";
}

}  // namespace
