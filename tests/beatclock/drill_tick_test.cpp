// The drill beat clock, tick by tick: step strings and block settings against the event log.
#include "beatclock/audll/drill_tick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/beatclock/recording_ports.h"

namespace beatclock {
namespace {

using testing::RecordingPorts;

// Stored in the block and also passed to each tick as the calling timer, so by default a pattern's
// end both kills 7 and clears the block's record of it.
constexpr std::uint32_t kOwnTimer = 7;
constexpr std::uintptr_t kWindow = 0x77;

// Equal-tempered C5..B5, the trainer's speaker table.
const float kSpeakerTable[12] = {523.2511f, 554.3653f, 587.3295f, 622.254f, 659.2551f, 698.4565f,
                                 739.9888f, 783.9909f, 830.6094f, 880.0f,   932.3275f, 987.7666f};

// A block as the trainer sets it for a rhythm question: MIDI, drum channel, clicks off.
struct Fixture {
    BeatBlock block{};
    int midiHandle = 0;  // stands for the trainer's HMIDIOUT variable
    RecordingPorts ports;

    explicit Fixture(std::string_view steps) {
        storeSteps(block, steps);
        // The length is kept apart from the step buffer, so a test can set one that disagrees with
        // the steps stored.
        block.patternLength.store(static_cast<std::uint16_t>(steps.size()));
        // The block holds the address of a member of this fixture, so the fixture must stay where
        // it was built.
        block.midiOut.store(&midiHandle);
        block.mode.store(kModePlayPattern);
        block.useMidi.store(1);
        // 153 is a MIDI note-on for channel 10. The matching note-off is 16 lower, which is why
        // the logs show 137, and 143 where a case sets 159.
        block.patternStatus.store(153);
        block.clickStatus.store(153);
        block.patternNote.store(38);
        block.patternVelocity.store(100);
        block.clickVelocity.store(90);
        block.accentNote.store(68);
        block.beatNote.store(56);
        // A beat is 12 ticks, so a bar is 48 ticks unless a test changes this.
        block.beatsPerBar.store(4);
        // With this set, every sounding step plays patternNote; cleared, each note takes the next
        // entry of eventNotes instead.
        block.notesFixed.store(1);
        block.notifyWindow.store(kWindow);
        block.speakerFrequencies.store(kSpeakerTable);
        block.timerId.store(kOwnTimer);
    }

    // One entry per tick: that tick's events.
    std::vector<std::string> run(int ticks, std::uint32_t ownTimer = kOwnTimer) {
        std::vector<std::string> log;
        for (int i = 0; i < ticks; ++i) {
            runDrillTick(block, ports, ownTimer);
            // Taking the log after every tick empties it, so a tick that does nothing leaves an
            // empty string and silence can be checked too.
            log.push_back(ports.take());
        }
        return log;
    }
};

const std::uint16_t kEventNotes[] = {60, 62, 64};

struct Case {
    const char* name;
    const char* steps;
    std::function<void(BeatBlock&)> setup;
    std::vector<std::string> expected;  // per tick
};

// A new note is always preceded by this release in the logs, even the first one, when nothing has
// sounded yet.
const std::string kOff38 = "midi 137 38 100";
const std::string kOn38 = "midi 153 38 100";
const std::string kAccent = "midi 137 56 90; midi 153 68 90";      // bar line: release beat click, sound accent
const std::string kSecondBeat = "midi 137 68 90; midi 153 56 90";  // beat 2 releases the accent
const std::string kLaterBeat = "midi 137 56 90; midi 153 56 90";

// In the logs, 1471 announces a note and 1472 its release, each with the note's index, and 1473
// the end of the pattern. The index advances once a note has started, so a release reports the
// counter minus one: 0 after the first note, and 0 - 1 = 65535 in 16 bits before any.
TEST(DrillTick, StepStringsPlayAsTheEventLogSays) {
    const std::vector<Case> cases = {
        {"note, release, rest, then the end stops the clock's own timer",
         "lpo",
         nullptr,
         {"post 1471 0 0; " + kOff38 + "; " + kOn38, kOff38 + "; post 1472 0 0", "", kOff38 + "; post 1473 0 0; kill 7",
          ""}},
        {"x releases nothing while notes are fixed",
         "lxlx",
         nullptr,
         {"post 1471 0 0; " + kOff38 + "; " + kOn38, "", "post 1471 1 0; " + kOff38 + "; " + kOn38, "",
          kOff38 + "; post 1473 0 0; kill 7"}},
        {"x releases, and each note takes its pitch from eventNotes, while notes are free",
         "lxlx",
         [](BeatBlock& b) {
             // The pitch taken from eventNotes replaces the one to release next. The first note
             // therefore still releases 38, the second releases 60 before sounding 62, and the end
             // releases 62.
             b.notesFixed.store(0);
             b.eventNotes.store(kEventNotes);
         },
         {"post 1471 0 0; " + kOff38 + "; midi 153 60 100", "midi 137 60 100; post 1472 0 0",
          "post 1471 1 0; midi 137 60 100; midi 153 62 100", "midi 137 62 100; post 1472 1 0",
          "midi 137 62 100; post 1473 0 0; kill 7"}},
        {"a release before any note reports note 65535 (16-bit counter)",
         "p",
         nullptr,
         {kOff38 + "; post 1472 65535 0", kOff38 + "; post 1473 0 0; kill 7"}},
        {"an empty pattern ends on the first tick", "", nullptr, {kOff38 + "; post 1473 0 0; kill 7", ""}},
        {"Shift's statuses 159/143 are used as given",
         "l",
         [](BeatBlock& b) { b.patternStatus.store(159); },
         {"post 1471 0 0; midi 143 38 100; midi 159 38 100", "midi 143 38 100; post 1473 0 0; kill 7"}},
        {"silent looping with clicks off restarts on the next tick, posting nothing, never stopping",
         "lp",
         [](BeatBlock& b) { b.loopSilently.store(1); },
         {kOff38 + "; " + kOn38, kOff38, kOff38 + "; " + kOn38, kOff38, kOff38 + "; " + kOn38}},
        {"silent looping over an empty pattern with clicks off stops the clock",
         "",
         [](BeatBlock& b) { b.loopSilently.store(1); },
         {kOff38 + "; kill 7"}},
        {"a pattern handed over in mid-bar waits for the bar line when clicks are on",
         "l",
         [](BeatBlock& b) {
             // One beat to the bar puts the bar line at tick 12. Starting from 10, ticks 10 and 11
             // stay silent and the third plays the step together with the accent. As the clicks
             // still need the clock, the pattern's end posts 1473 but kills no timer.
             b.metronomeOn.store(1);
             b.beatsPerBar.store(1);
             b.tick.store(10);
         },
         {"", "", "post 1471 0 0; " + kOff38 + "; " + kOn38 + "; " + kAccent, kOff38 + "; post 1473 0 0", ""}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps step, note and bar counters from carrying over.
        Fixture f(c.steps);
        // A case with nullptr as setup holds an empty function, which must not be called.
        if (c.setup) c.setup(f.block);
        EXPECT_EQ(f.run(static_cast<int>(c.expected.size())), c.expected) << c.name;
    }
}

TEST(DrillTick, EndOfPlayedPatternResetsTheBlock) {
    Fixture f("lp");
    f.block.revertToClicksAtEnd.store(1);
    // Two ticks play the steps and the third meets the end, where the reset happens.
    f.run(3);
    EXPECT_EQ(f.block.mode.load(), kModePatternEnded);
    EXPECT_EQ(f.block.step.load(), 0);
    EXPECT_EQ(f.block.eventIndex.load(), 0);
    // The request is used up at the end: it moves into clicksOnly and is cleared, so it cannot
    // apply to a later pattern.
    EXPECT_EQ(f.block.revertToClicksAtEnd.load(), 0u);
    EXPECT_EQ(f.block.clicksOnly.load(), 1u);
    EXPECT_EQ(f.block.tick.load(), 1) << "clicks off: the bar counter restarts, then advances on the same tick";
    EXPECT_EQ(f.block.timerId.load(), 0) << "the stopped timer is no longer recorded";
    EXPECT_EQ(f.ports.lastWindow, kWindow);
    // The ports are given the address of the handle variable, not the handle read from it.
    EXPECT_EQ(f.ports.lastHandleRef, &f.midiHandle);

    // Back to a pattern: clicksOnly now keeps the pattern from playing.
    f.block.mode.store(kModePlayPattern);
    EXPECT_EQ(f.run(2), (std::vector<std::string>{"", ""}));
}

// A clock ending its pattern stops the timer that called it, never whatever the block names now:
// the trainer may already have armed the next question's timer.
TEST(DrillTick, SelfStopKillsOnlyTheCallingTimer) {
    struct StopCase {
        const char* name;
        std::uint16_t recorded;
        std::uint32_t own;
        std::string expectedKill;
        std::uint16_t recordedAfter;
    };
    // The kill uses the full 32-bit identifier of the calling timer, while the block's record is
    // compared by its low 16 bits and cleared only on a match. So 0x10007 is killed as 65543 and
    // still clears a recorded 7, whereas a recorded 9 survives the end of timer 7. An own
    // identifier of 0 kills nothing and leaves the record alone.
    for (const StopCase& c : {
             StopCase{"block still names this timer", 7, 7, "kill 7", 0},
             StopCase{"trainer already armed timer 9", 9, 7, "kill 7", 9},
             StopCase{"block names none", 0, 7, "kill 7", 0},
             StopCase{"identifier wider than 16 bits", 7, 0x10007, "kill 65543", 0},
             StopCase{"a direct call has no timer to stop", 7, 0, "", 7},
         }) {
        Fixture f("");
        f.block.timerId.store(c.recorded);
        const std::string log = f.run(1, c.own)[0];
        EXPECT_EQ(log, kOff38 + "; post 1473 0 0" + (c.expectedKill.empty() ? "" : "; " + c.expectedKill)) << c.name;
        EXPECT_EQ(f.block.timerId.load(), c.recordedAfter) << c.name;
    }
}

TEST(DrillTick, ClicksSoundOnBeatsWithTheAccentOnTheBarLine) {
    struct ClickCase {
        std::uint16_t beatsPerBar;
        // With 4 beats the accent returns at tick 48, with 2 beats already at tick 24, which the
        // third entry shows.
        std::vector<std::string> beats;  // events at ticks 0, 12, 24, 36, 48
    };
    for (const ClickCase& c : {
             ClickCase{4, {kAccent, kSecondBeat, kLaterBeat, kLaterBeat, kAccent}},
             ClickCase{2, {kAccent, kSecondBeat, kAccent, kSecondBeat, kAccent}},
             ClickCase{1, {kAccent, kAccent, kAccent, kAccent, kAccent}},
             ClickCase{0, {kAccent, kAccent, kAccent, kAccent, kAccent}},  // no bar of 0 beats: one beat
         }) {
        Fixture f("");
        // With the pattern already ended, no step events or end messages mix with the clicks.
        f.block.mode.store(kModePatternEnded);
        f.block.metronomeOn.store(1);
        f.block.beatsPerBar.store(c.beatsPerBar);
        // Four beats take ticks 0 to 47; the 49th call adds tick 48, where a bar of 4 starts
        // again.
        const auto log = f.run(49);
        for (int t = 0; t < 49; ++t) {
            // Only multiples of 12 are beats; all ticks between them must stay silent.
            const std::string expected = t % 12 == 0 ? c.beats[static_cast<std::size_t>(t / 12)] : "";
            EXPECT_EQ(log[static_cast<std::size_t>(t)], expected) << c.beatsPerBar << " beats, tick " << t;
        }
    }
}

TEST(DrillTick, SilentLoopWithClicksWaitsForTheBarLineToRestart) {
    Fixture f("lp");
    f.block.loopSilently.store(1);
    f.block.metronomeOn.store(1);
    // The bar is 12 ticks long and the pattern only 2, which leaves ticks 2 to 11 for waiting.
    f.block.beatsPerBar.store(1);
    const auto log = f.run(13);
    EXPECT_EQ(log[0], kOff38 + "; " + kOn38 + "; " + kAccent);
    EXPECT_EQ(log[1], kOff38);
    // The end is met again on each waiting tick, so the release repeats, but with looping silent
    // and clicks on there is neither a 1473 nor a kill.
    for (int t = 2; t < 12; ++t) EXPECT_EQ(log[static_cast<std::size_t>(t)], kOff38) << "waiting, tick " << t;
    EXPECT_EQ(log[12], kOff38 + "; " + kOn38 + "; " + kAccent);
}

TEST(DrillTick, TimedPassesStampTheStartTime) {
    struct StartCase {
        const char* name;
        std::function<void(BeatBlock&)> setup;
        std::uint32_t startTime;  // after one tick at clock 1000 (0 = untouched)
        std::uint32_t startedFlag;
    };
    // The time and the flag are set separately. A pattern start sets both, but the latch holds
    // back the flag alone; a bar line of plain clicks stamps the time without the flag. Repeating
    // clicks set both only while the clicks are on.
    for (const StartCase& c : {
             StartCase{"pattern start", nullptr, 1000, 1},
             StartCase{"pattern start with the latch set", [](BeatBlock& b) { b.startLatch.store(1); }, 1000, 0},
             StartCase{"bar line of the clicks",
                       [](BeatBlock& b) {
                           b.mode.store(1);
                           b.metronomeOn.store(1);
                       },
                       1000, 0},
             StartCase{"bar line while looping silently stamps nothing",
                       [](BeatBlock& b) {
                           b.mode.store(1);
                           b.metronomeOn.store(1);
                           b.loopSilently.store(1);
                       },
                       0, 0},
             StartCase{"clicks only, repeating, clicks on: a timed pass per bar",
                       [](BeatBlock& b) {
                           b.clicksOnly.store(1);
                           b.loopSilently.store(1);
                           b.metronomeOn.store(1);
                       },
                       1000, 1},
             StartCase{"clicks only, repeating, clicks off: stamped, no pass flagged",
                       [](BeatBlock& b) {
                           b.clicksOnly.store(1);
                           b.loopSilently.store(1);
                       },
                       1000, 0},
         }) {
        Fixture f("l");
        if (c.setup) c.setup(f.block);
        // The first tick is both the first step and a bar line, so a single call reaches either
        // way of starting.
        f.run(1);
        EXPECT_EQ(f.block.startTime.load(), c.startTime) << c.name;
        EXPECT_EQ(f.block.startedFlag.load(), c.startedFlag) << c.name;
    }
}

TEST(DrillTick, SpeakerBeepsNoteOnsFromTheTable) {
    struct SpeakerCase {
        std::uint16_t note;
        std::string beep;
    };
    // The table index is (note - 23) mod 12, so octaves are lost: 60 gives 37 mod 12 = 1 and 72
    // gives 49 mod 12 = 1, both 554. The subtraction wraps in 16 bits, which keeps the index
    // within 0 to 11 for notes below 23.
    for (const SpeakerCase& c : {
             SpeakerCase{60, "beep 554"},  // (60 - 23) mod 12 = 1
             SpeakerCase{72, "beep 554"}, SpeakerCase{23, "beep 523"},
             SpeakerCase{0, "beep 698"},  // (0 - 23) in 16 bits = 65513, mod 12 = 5
         }) {
        Fixture f("lp");
        // Without MIDI the same steps go to the speaker, and the messages to the window stay the
        // same.
        f.block.useMidi.store(0);
        f.block.patternNote.store(c.note);
        const auto log = f.run(2);
        EXPECT_EQ(log[0], "post 1471 0 0; " + c.beep) << c.note;
        EXPECT_EQ(log[1], "post 1472 0 0") << "note-offs are silent on the speaker";
        EXPECT_EQ(f.ports.beepMs, 30u);
    }
    // The note message must still be posted when there is no frequency to beep.
    Fixture noTable("l");
    noTable.block.useMidi.store(0);
    noTable.block.speakerFrequencies.store(nullptr);
    EXPECT_EQ(noTable.run(1)[0], "post 1471 0 0") << "no table: silence, not a crash";
}

// A length past the 88-step buffer plays the buffer and ends there instead of reading beyond it.
TEST(DrillTick, OverlongPatternEndsAtTheBufferEnd) {
    // The 87 rests and one note fill the buffer exactly, with the note in the last slot to show
    // that this slot is still played.
    Fixture f(std::string(kStepCapacity - 1, 'o') + "l");
    f.block.patternLength.store(300);
    // One tick for each of the 88 steps, and one more for the end.
    const auto log = f.run(static_cast<int>(kStepCapacity) + 1);
    EXPECT_EQ(log[kStepCapacity - 1], "post 1471 0 0; " + kOff38 + "; " + kOn38);
    EXPECT_EQ(log[kStepCapacity], kOff38 + "; post 1473 0 0; kill 7");
}

TEST(DrillTick, StepsStoreAndLoadWithinTheBuffer) {
    BeatBlock block{};
    // The 100 characters are cut to the 88 that fit.
    storeSteps(block, std::string(100, 'l'));
    EXPECT_EQ(loadSteps(block), std::string(kStepCapacity, 'l'));
    storeSteps(block, "lop");
    // The shorter string must not leave the earlier steps behind it: slots 3 and 4 held 'l' and
    // now read as zero. The explicit length 5 keeps those zero bytes in the expected string, which
    // would otherwise stop at the first one.
    EXPECT_EQ(loadSteps(block, 5), std::string("lop\0\0", 5));
}

}  // namespace
}  // namespace beatclock
