// A rhythm question as the trainer asks it, on the real beat clock: newQuestion arms AUDLL's
// `metronom` on multimedia timers with a hidden window as the notify window, and the window
// receives, for every note of the pattern in order, its start (1471) and its release (1472), then
// the end of the pattern (1473). With "READ rhythm" the pattern is only loaded: no timer runs and
// nothing is posted. The test runs with dist/ as its current folder, where AUDLL.dll is.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <vector>

#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"
#include "tests/beatclock/clock_message_window.h"
#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/questions.h"

using namespace trainer;
using namespace trainer::drills;
using beatclock::Posted;

namespace {

struct RhythmOnTheClock : ::testing::Test {
    beatclock::HiddenWindow window;
    TrainerState state;
    DrillEngine engine;
    drills_test::RecordingSound sound;
    drills_test::RecordingScreen screen;
    drills_test::RecordingDevices devices;
    beatclock::win::WinmmTimerService timers{metronom, &state.beatBlock};
    common::SeededRandom random{2024};
    DrillContext context{state, engine, sound, screen, devices, timers, random};

    void SetUp() override {
        ASSERT_TRUE(window.exists()) << "the test's message window was not created (error " << window.createError
                                     << ", desktop window " << window.desktopAtFailure << ")";
        state.drillType = DrillType::Rhythm;
        state.scales = defaultScales();
        state.window = beatclock::win::windowField(window.hwnd());
        state.beatBlock.beatsPerBar.store(4);
        state.beatBlock.patternStatus.store(kDrumNoteOn);
        state.beatBlock.clickStatus.store(kDrumNoteOn);
        engine.tempo = 140;  // the fastest the slider allows: 35 ms a tick
    }
    void TearDown() override {
        if (std::uint16_t id = state.beatBlock.timerId.load()) timeKillEvent(id);
        EXPECT_TRUE(window.exists()) << "the test's message window was destroyed during the test";
    }
};

// The order the trainer relies on: note k starts (1471 k) only after note k - 1 was released, every
// release names the note last started (the pattern's closing step releases the last note once
// more), and the end comes last.
::testing::AssertionResult inPatternOrder(const std::vector<Posted>& got, std::size_t notes) {
    std::size_t started = 0;
    bool released = true;
    for (std::size_t i = 0; i + 1 < got.size(); ++i) {
        const Posted& m = got[i];
        if (m.message == beatclock::kMsgPatternNoteStarted) {
            if (!released || m.wParam != started)
                return ::testing::AssertionFailure() << "start " << m.wParam << " at " << i;
            ++started;
            released = false;
        } else if (m.message == beatclock::kMsgPatternNoteReleased) {
            if (started == 0 || m.wParam != started - 1)
                return ::testing::AssertionFailure() << "release " << m.wParam << " at " << i;
            released = true;
        } else {
            return ::testing::AssertionFailure() << "message " << m.message << " at " << i;
        }
    }
    if (got.empty() || got.back() != Posted{beatclock::kMsgPatternEnded, 0, 0})
        return ::testing::AssertionFailure() << "the pattern's end is not last";
    if (started != notes || !released) return ::testing::AssertionFailure() << started << " of " << notes << " notes";
    return ::testing::AssertionSuccess();
}

TEST_F(RhythmOnTheClock, EveryNoteStartsAndEndsInOrderThenThePatternEnds) {
    for (int question = 0; question < 3; ++question) {
        window.received.clear();
        ASSERT_TRUE(newQuestion(context)) << screen.notices.size();
        const std::size_t notes = engine.rhythm.onsets.size();
        ASSERT_GT(notes, 0u);
        // Each note's start and release, then at most one more release, then the end.
        window.pumpUntil(2 * notes + 2, 15000);
        EXPECT_TRUE(inPatternOrder(window.received, notes)) << "pattern " << engine.rhythm.steps;
        EXPECT_EQ(window.pumpFor(150).back().message, beatclock::kMsgPatternEnded) << "nothing after the end";
    }
}

TEST_F(RhythmOnTheClock, ReadRhythmArmsNoTimer) {
    state.config.rhythmRead = 1;
    ASSERT_TRUE(newQuestion(context));
    EXPECT_GT(state.beatBlock.patternLength.load(), 0) << "the pattern is loaded to be shown";
    EXPECT_EQ(state.beatBlock.timerId.load(), 0);
    EXPECT_TRUE(window.pumpFor(800).empty()) << "no clock message without a timer";
}

}  // namespace
