// The two clock DLLs as a program meets them: each is loaded by name from the distribution folder
// (the test runs with dist/ as its current folder), its `metronom` is armed on real multimedia
// timers with a record whose notify window is this test's hidden window, and the posted messages
// are checked for parameters and order. Stopping must leave no timer running: the last timer's
// identifier no longer names a timer, the record's counters stand still and no message follows.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beatclock/audll/drill_clock_control.h"
#include "beatclock/tickdll/metronome_clock_control.h"
#include "beatclock/win/winmm_ports.h"
#include "tests/beatclock/clock_message_window.h"

namespace beatclock {
namespace {

LPTIMECALLBACK loadMetronom(const wchar_t* folder, const wchar_t* dll) {
    wchar_t full[MAX_PATH];
    if (folder != nullptr) {
        GetFullPathNameW(folder, MAX_PATH, full, nullptr);
        SetDllDirectoryW(full);
    }
    HMODULE module = LoadLibraryW(dll);
    SetDllDirectoryW(nullptr);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<LPTIMECALLBACK>(reinterpret_cast<void*>(GetProcAddress(module, "metronom")));
}

bool timerStillArmed(std::uint32_t id) { return id != 0 && timeKillEvent(id) == TIMERR_NOERROR; }

class DrillClockDll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.exists()) << "the test's message window was not created (error " << window.createError
                                     << ", desktop window " << window.desktopAtFailure << ")";
        metronom = loadMetronom(nullptr, L"AUDLL.dll");
        ASSERT_NE(metronom, nullptr) << "AUDLL.dll with an undecorated metronom export, in the current folder";
        storeSteps(block, "lpolp");
        block.patternLength.store(5);
        block.midiOut.store(&midiOut);  // no device here: the clock skips a null handle
        block.useMidi.store(1);
        block.mode.store(kModePlayPattern);
        block.patternStatus.store(153);
        block.clickStatus.store(153);
        block.notesFixed.store(1);
        block.beatsPerBar.store(1);
        block.notifyWindow.store(win::windowField(window.hwnd()));
    }

    void TearDown() override {
        EXPECT_TRUE(window.exists()) << "the test's message window was destroyed during the test";
    }

    LPTIMECALLBACK metronom = nullptr;
    HMIDIOUT midiOut = nullptr;
    BeatBlock block{};
    HiddenWindow window;
};

TEST_F(DrillClockDll, PlaysThePatternThenStopsItsOwnTimer) {
    win::WinmmTimerService timers(metronom, &block);
    ASSERT_TRUE(startDrillClock(block, timers, 5));
    const std::uint16_t id = block.timerId.load();

    const std::vector<Posted> expected = {{1471, 0, 0}, {1472, 0, 0}, {1471, 1, 0}, {1472, 1, 0}, {1473, 0, 0}};
    EXPECT_EQ(window.pumpUntil(expected.size(), 10000), expected);
    EXPECT_EQ(block.mode.load(), kModePatternEnded);
    // The clock posts the end before it stops its own timer, so the record clears a moment after
    // the message arrives.
    for (const ULONGLONG deadline = GetTickCount64() + 5000; block.timerId.load() != 0 && GetTickCount64() < deadline;)
        Sleep(1);
    EXPECT_EQ(block.timerId.load(), 0) << "the stopped timer is no longer recorded";

    const std::uint16_t tick = block.tick.load();
    EXPECT_TRUE(window.pumpFor(100).size() == expected.size()) << "nothing after the end";
    EXPECT_EQ(block.tick.load(), tick) << "no timer drives the block any more";
    EXPECT_FALSE(timerStillArmed(id));
}

TEST_F(DrillClockDll, WithClicksItKeepsTickingUntilTheTrainerStopsIt) {
    block.metronomeOn.store(1);
    block.beatsPerBar.store(4);  // a 48-tick bar: the samples below are 12 ticks apart
    win::WinmmTimerService timers(metronom, &block);
    ASSERT_TRUE(startDrillClock(block, timers, 5));
    const std::uint16_t id = block.timerId.load();

    const std::vector<Posted> expected = {{1471, 0, 0}, {1472, 0, 0}, {1471, 1, 0}, {1472, 1, 0}, {1473, 0, 0}};
    EXPECT_EQ(window.pumpUntil(expected.size(), 10000), expected);
    const std::uint16_t tick = block.tick.load();
    window.pumpFor(60);
    EXPECT_NE(block.tick.load(), tick) << "the clicks go on";
    EXPECT_EQ(block.timerId.load(), id);

    stopDrillClock(block, timers);
    window.pumpFor(30);  // a tick that was running may finish
    const std::uint16_t stopped = block.tick.load();
    window.pumpFor(100);
    EXPECT_EQ(block.tick.load(), stopped);
    EXPECT_FALSE(timerStillArmed(id));
}

class MetronomeClockDll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.exists()) << "the test's message window was not created (error " << window.createError
                                     << ", desktop window " << window.desktopAtFailure << ")";
        metronom = loadMetronom(L"Metronome", L"tickdll.dll");
        ASSERT_NE(metronom, nullptr) << "Metronome\\tickdll.dll with an undecorated metronom export";
        record.midiOutRef.store(&midiOut);
        record.soundMode.store(kSoundWave);  // the clock itself stays silent
        record.noteOnStatus.store(153);
        record.beatsPerBar.store(3);
        record.subTicksPerBeat.store(2);
        record.tempo.store(1200);  // 25 ms ticks
        record.notifyWindow.store(win::windowField(window.hwnd()));
    }

    // Two bars of three beats, each beat sounded and released.
    static std::vector<Posted> twoBars() {
        std::vector<Posted> bars;
        for (int bar = 0; bar < 2; ++bar)
            for (WPARAM beat = 0; beat < 3; ++beat)
                for (LPARAM release = 0; release < 2; ++release)
                    bars.push_back({beat == 0 ? BEAT_FIRST : BEAT_OTHER, beat, release});
        return bars;
    }

    // Stops the clock and checks that nothing runs afterwards.
    void stopAndExpectSilence(win::WinmmTimerService& timers, std::uint32_t lastId) {
        stopMetronomeClock(record, timers);
        window.pumpFor(60);  // a tick that was running may still post
        const std::size_t before = window.received.size();
        const std::uint16_t subTick = record.subTick.load(), beat = record.beatIndex.load();
        window.pumpFor(200);
        EXPECT_EQ(window.received.size(), before) << "no message after the stop";
        EXPECT_EQ(record.subTick.load(), subTick);
        EXPECT_EQ(record.beatIndex.load(), beat);
        EXPECT_FALSE(timerStillArmed(lastId));
        EXPECT_EQ(record.timerId.load(), 0);
    }

    void TearDown() override {
        EXPECT_TRUE(window.exists()) << "the test's message window was destroyed during the test";
    }

    LPTIMECALLBACK metronom = nullptr;
    HMIDIOUT midiOut = nullptr;
    BeatClockRecord record{};
    HiddenWindow window;
};

TEST_F(MetronomeClockDll, PeriodicClockPostsEveryBeatInOrder) {
    win::WinmmTimerService timers(metronom, &record);
    ASSERT_TRUE(startMetronomeClock(record, timers, false));
    const std::uint16_t first = record.timerId.load();
    EXPECT_EQ(window.firstMessages(12, 10000), twoBars());
    const std::uint16_t current = record.timerId.load();
    EXPECT_NE(current, first) << "the periodic timer hands over to the clock's scheduled one-shots";
    EXPECT_NE(current, 0);
    EXPECT_FALSE(timerStillArmed(first)) << "the program's periodic timer ends at its first tick";
    stopAndExpectSilence(timers, record.timerId.load());
}

TEST_F(MetronomeClockDll, ChainedClockReArmsItselfAndStops) {
    win::WinmmTimerService timers(metronom, &record);
    ASSERT_TRUE(startMetronomeClock(record, timers, true));
    const std::uint16_t first = record.timerId.load();
    EXPECT_EQ(window.firstMessages(12, 10000), twoBars());
    const std::uint16_t current = record.timerId.load();
    EXPECT_NE(current, first) << "each tick hands over to a new one-shot";
    EXPECT_NE(current, 0);
    EXPECT_FALSE(timerStillArmed(first));
    stopAndExpectSilence(timers, record.timerId.load());
}

// Restarts and stops at 1 ms ticks, back to back for a while, race the clock's own re-arming all the
// time. Afterwards a 10 ms chained clock must tick at its own rate (a clock left over from the races
// would add its ticks), and the final stop must leave nothing running.
TEST_F(MetronomeClockDll, RestartsRacingTheReArmNeverLeaveTwoClocks) {
    win::WinmmTimerService timers(metronom, &record);
    record.tempo.store(30000);  // 60000 ticks a minute: 1 ms
    LARGE_INTEGER frequency, now, until;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(startMetronomeClock(record, timers, i % 3 != 0)) << i;
        // Hold the clock for 0 to 1.5 ms, so that restarts fall at every phase of its ticks.
        QueryPerformanceCounter(&until);
        until.QuadPart += frequency.QuadPart * (i % 31) / 20000;
        do QueryPerformanceCounter(&now);
        while (now.QuadPart < until.QuadPart);
        if (i % 7 == 0) stopMetronomeClock(record, timers);
    }
    stopMetronomeClock(record, timers);
    window.pumpFor(100);
    window.received.clear();

    record.tempo.store(3000);  // 6000 ticks a minute: 10 ms; every tick posts (2 sub-ticks a beat)
    ASSERT_TRUE(startMetronomeClock(record, timers, true));
    window.pumpFor(400);
    const std::size_t ticks = window.received.size();
    EXPECT_GE(ticks, 10u);
    EXPECT_LE(ticks, 48u) << "about 40 ticks in 400 ms from one clock";
    stopAndExpectSilence(timers, record.timerId.load());
}

}  // namespace
}  // namespace beatclock
