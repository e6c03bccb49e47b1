// The metronome beat clock, tick by tick: settings against the event log, and the clock's re-arming
// on its schedule (periodic and chained) and its races with the program's stop and restart.
#include "beatclock/tickdll/metronome_tick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beatclock/tickdll/metronome_clock_control.h"
#include "tests/beatclock/recording_ports.h"

namespace beatclock {
namespace {

using testing::RecordingPorts;
using testing::RecordingTimers;

constexpr std::uintptr_t kWindow = 0x55;

struct Fixture {
    BeatClockRecord record{};
    int midiHandle = 0;
    RecordingPorts ports;
    TickSchedule schedule;

    Fixture() {
        record.midiOutRef.store(&midiHandle);
        record.useMidi.store(1);
        record.noteOnStatus.store(153);
        record.noteDown.store(76);
        record.noteUp.store(77);
        record.midiVolDown.store(0xFFFF0000u);  // right channel loud: 127
        record.midiVolUp.store(0x00008000u);    // 32768 x 127 / 65535 = 63
        record.beatsPerBar.store(3);
        record.subTicksPerBeat.store(4);
        record.tempo.store(120);
        record.soundMode.store(kSoundMidi);
        record.notifyWindow.store(kWindow);
    }

    std::vector<std::string> run(int ticks, std::uint32_t ownTimer = 7) {
        std::vector<std::string> log;
        for (int i = 0; i < ticks; ++i) {
            runMetronomeTick(record, ports, ownTimer, schedule);
            log.push_back(ports.take());
        }
        return log;
    }
};

struct Case {
    const char* name;
    std::function<void(BeatClockRecord&)> setup;
    std::vector<std::string> expected;  // per tick
};

TEST(MetronomeTick, BeatsSoundAndReportOnTheFirstTwoSubTicks) {
    const std::vector<Case> cases = {
        {"3 beats of 4 sub-ticks",
         nullptr,
         {"midi 153 76 127; post 1001 0 0", "midi 137 76 127; post 1001 0 1", "", "", "midi 153 77 63; post 1002 1 0",
          "midi 137 77 63; post 1002 1 1", "", "", "midi 153 77 63; post 1002 2 0", "midi 137 77 63; post 1002 2 1", "",
          "", "midi 153 76 127; post 1001 0 0"}},
        {"one beat to the bar: every beat is the first",
         [](BeatClockRecord& r) {
             r.beatsPerBar.store(1);
             r.subTicksPerBeat.store(2);
         },
         {"midi 153 76 127; post 1001 0 0", "midi 137 76 127; post 1001 0 1", "midi 153 76 127; post 1001 0 0",
          "midi 137 76 127; post 1001 0 1"}},
        {"the louder channel sets the velocity, left or right",
         [](BeatClockRecord& r) {
             r.midiVolDown.store(0x0000FFFFu);
             r.midiVolUp.store(0xFFFF0000u);
             r.subTicksPerBeat.store(2);
         },
         {"midi 153 76 127; post 1001 0 0", "midi 137 76 127; post 1001 0 1", "midi 153 77 127; post 1002 1 0"}},
        {"speaker: 1050 Hz on the first beat, 880 on the others, releases silent",
         [](BeatClockRecord& r) {
             r.soundMode.store(kSoundSpeaker);
             r.useMidi.store(0);
             r.subTicksPerBeat.store(2);
         },
         {"beep 1050; post 1001 0 0", "post 1001 0 1", "beep 880; post 1002 1 0", "post 1002 1 1"}},
        {"speaker: an other-beat note equal to the first-beat note beeps 1050",
         [](BeatClockRecord& r) {
             r.soundMode.store(kSoundSpeaker);
             r.useMidi.store(0);
             r.subTicksPerBeat.store(2);
             r.noteUp.store(76);
         },
         {"beep 1050; post 1001 0 0", "post 1001 0 1", "beep 1050; post 1002 1 0"}},
        {"wave mode: no sound, both messages still arrive",
         [](BeatClockRecord& r) {
             r.soundMode.store(kSoundWave);
             r.subTicksPerBeat.store(2);
         },
         {"post 1001 0 0", "post 1001 0 1", "post 1002 1 0", "post 1002 1 1"}},
        {"speaker mode with MIDI in use sounds through MIDI",
         [](BeatClockRecord& r) {
             r.soundMode.store(kSoundSpeaker);
             r.subTicksPerBeat.store(2);
         },
         {"midi 153 76 127; post 1001 0 0"}},
        {"sub-ticks 0 count as 2: the note is still released",
         [](BeatClockRecord& r) { r.subTicksPerBeat.store(0); },
         {"midi 153 76 127; post 1001 0 0", "midi 137 76 127; post 1001 0 1", "midi 153 77 63; post 1002 1 0"}},
        {"beats per bar 0: every beat wraps to the first",
         [](BeatClockRecord& r) {
             r.beatsPerBar.store(0);
             r.subTicksPerBeat.store(2);
         },
         {"midi 153 76 127; post 1001 0 0", "midi 137 76 127; post 1001 0 1", "midi 153 76 127; post 1001 0 0"}},
        {"a beat index past a shortened bar wraps at the next beat",
         [](BeatClockRecord& r) {
             r.beatIndex.store(4);
             r.subTicksPerBeat.store(2);
         },
         {"midi 153 77 63; post 1002 4 0", "midi 137 77 63; post 1002 4 1", "midi 153 76 127; post 1001 0 0"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.setup) c.setup(f.record);
        EXPECT_EQ(f.run(static_cast<int>(c.expected.size())), c.expected) << c.name;
        EXPECT_EQ(f.ports.lastWindow, kWindow);
    }
}

// A tick re-arms a one-shot and hands the record over to it: in chain mode, and in periodic mode
// from the program's periodic timer on.
struct ChainFixture : Fixture {
    explicit ChainFixture(bool chain = true) {
        record.chain.store(chain ? 1 : 0);
        record.timerId.store(7);
        record.soundMode.store(kSoundWave);  // keep the logs to the timer events
        record.subTicksPerBeat.store(4);
        record.tempo.store(120);  // 480 ticks a minute: 125 ms
    }
    // The timer part of one tick (the beat message, if any, dropped).
    std::string tick(std::uint32_t own) {
        runMetronomeTick(record, ports, own, schedule);
        std::string timers;
        for (const auto& e : ports.events)
            if (e.rfind("post", 0) != 0) timers += (timers.empty() ? "" : "; ") + e;
        ports.events.clear();
        return timers;
    }
};

TEST(MetronomeChain, EachTickArmsTheNextFromTheScheduleAndEndsItsOwnTimer) {
    ChainFixture f;
    EXPECT_EQ(f.tick(7), "arm 125 -> 50; kill 7");
    EXPECT_EQ(f.record.timerId.load(), 50);
    f.ports.clock += 127;  // the next tick comes 2 ms late: the one after is due 2 ms sooner
    EXPECT_EQ(f.tick(50), "arm 123 -> 51; kill 50");
    f.ports.clock += 124;
    EXPECT_EQ(f.tick(51), "arm 124 -> 52; kill 51");
    EXPECT_EQ(f.record.timerId.load(), 52);
}

// Whole-millisecond periods lose time: 40 beats of 8 sub-ticks are ticks of 187.5 ms, which a 187 ms
// timer turns into 1496 ms beats. Callbacks coming exactly when due, the delays the clock asks for
// must add up to the minute, in either mode, and no one of them may stray from the exact period.
TEST(MetronomeSchedule, DelaysAddUpToTheMinuteInBothModes) {
    struct RateCase {
        std::uint16_t tempo, subTicks;
    };
    for (bool chain : {false, true})
        for (const RateCase& c :
             {RateCase{40, 8}, RateCase{90, 6}, RateCase{133, 4}, RateCase{360, 2}, RateCase{480, 2}}) {
            ChainFixture f(chain);
            f.record.tempo.store(c.tempo);
            f.record.subTicksPerBeat.store(c.subTicks);
            const std::uint32_t ticks = std::uint32_t{c.tempo} * c.subTicks;
            const std::uint32_t shortest = 60000 / ticks;
            std::uint32_t own = 7, total = 0;
            for (std::uint32_t i = 0; i < ticks; ++i) {
                const std::string log = f.tick(own);
                ASSERT_EQ(log.rfind("arm ", 0), 0u) << log;
                const auto delay = static_cast<std::uint32_t>(std::stoul(log.substr(4)));
                ASSERT_GE(delay, shortest) << "chain " << chain << " tempo " << c.tempo << " tick " << i;
                ASSERT_LE(delay, shortest + 1) << "chain " << chain << " tempo " << c.tempo << " tick " << i;
                total += delay;
                f.ports.clock += delay;
                own = f.record.timerId.load();
            }
            EXPECT_EQ(total, 60000u) << "chain " << chain << " tempo " << c.tempo;
        }
}

// Periodic mode: the program's periodic timer hands over to the schedule at its first tick, and
// the clock keeps the rate it started with until the program restarts it (a new timer, a new
// schedule from that moment).
TEST(MetronomeSchedule, PeriodicClockKeepsItsRateUntilRestarted) {
    ChainFixture f(false);
    EXPECT_EQ(f.tick(7), "arm 125 -> 50; kill 7") << "the program's periodic timer ends at its first tick";
    f.ports.clock += 126;
    f.record.tempo.store(60);  // 250 ms ticks, but no restart yet
    EXPECT_EQ(f.tick(50), "arm 124 -> 51; kill 50");
    f.ports.clock += 124;
    f.record.timerId.store(9);  // the program restarted the clock on periodic timer 9
    EXPECT_EQ(f.tick(9), "arm 250 -> 52; kill 9");
    f.ports.clock += 251;
    EXPECT_EQ(f.tick(52), "arm 249 -> 53; kill 52") << "the new schedule counts from the restart";
}

TEST(MetronomeChain, TempoChangeTakesEffectOnTheVeryNextDelay) {
    ChainFixture f;
    EXPECT_EQ(f.tick(7), "arm 125 -> 50; kill 7");
    f.ports.clock += 126;
    f.record.tempo.store(60);  // 240 ticks a minute: 250 ms, counted from when this tick was due
    EXPECT_EQ(f.tick(50), "arm 249 -> 51; kill 50");
}

// A chain held up catches up on its schedule at no less than half a period per tick (no burst of
// beats), and one more than a second behind starts a new schedule.
TEST(MetronomeChain, LateTicksCatchUpWithoutABurst) {
    ChainFixture f;
    EXPECT_EQ(f.tick(7), "arm 125 -> 50; kill 7");  // due at 1125, 1250, 1375, ...
    std::vector<std::string> delays;
    f.ports.clock = 1380;  // 255 ms late
    std::uint32_t own = 50;
    for (int i = 0; i < 6; ++i) {
        const std::string log = f.tick(own);
        delays.push_back(log.substr(0, log.find(" ->")));
        f.ports.clock += static_cast<std::uint32_t>(std::stoul(log.substr(4)));
        own = f.record.timerId.load();
    }
    EXPECT_EQ(delays, (std::vector<std::string>{"arm 62", "arm 62", "arm 62", "arm 62", "arm 122", "arm 125"}));
    EXPECT_EQ(f.ports.clock, 1875u) << "back on the original schedule";
}

TEST(MetronomeChain, AChainMoreThanASecondBehindStartsAfresh) {
    ChainFixture f;
    f.tick(7);
    f.ports.clock += 125 + 125 + 1001;  // the next tick was due 1001 ms ago
    EXPECT_EQ(f.tick(50), "arm 125 -> 51; kill 50");
    f.ports.clock += 125;
    EXPECT_EQ(f.tick(51), "arm 125 -> 52; kill 51");
}

TEST(MetronomeChain, ZeroTempoAndSubTicksNeverDivideByZero) {
    struct ZeroCase {
        std::uint16_t tempo, subTicks;
        const char* expected;
    };
    for (const ZeroCase& c : {ZeroCase{0, 4, "arm 15000 -> 50; kill 7"}, ZeroCase{120, 0, "arm 250 -> 50; kill 7"},
                              ZeroCase{0, 0, "arm 30000 -> 50; kill 7"}, ZeroCase{65535, 8, "arm 1 -> 50; kill 7"}}) {
        ChainFixture f;
        f.record.tempo.store(c.tempo);
        f.record.subTicksPerBeat.store(c.subTicks);
        EXPECT_EQ(f.tick(7), c.expected) << c.tempo << "/" << c.subTicks;
    }
}

TEST(MetronomeChain, ArmingOutcomes) {
    struct ArmCase {
        const char* name;
        std::vector<std::uint32_t> ids;
        std::string expected;
        std::uint16_t recordedAfter;
    };
    for (const ArmCase& c : {
             ArmCase{"a refused re-arm records no timer: chain mode ends silently", {0}, "arm 125 -> 0; kill 7", 0},
             ArmCase{"an identifier with zero low bits is replaced",
                     {0x10000, 51},
                     "arm 125 -> 65536; kill 65536; arm 125 -> 51; kill 7",
                     51},
         }) {
        ChainFixture f;
        f.ports.nextIds = c.ids;
        EXPECT_EQ(f.tick(7), c.expected) << c.name;
        EXPECT_EQ(f.record.timerId.load(), c.recordedAfter) << c.name;
    }
}

// The program's stop (clear chain, take the timer out of the record, kill it) or restart can land
// anywhere in a tick on the timer thread. Whatever the interleaving, afterwards exactly the
// program's choice runs: no timer after a stop, only the new timer after a restart.
TEST(MetronomeChain, StopOrRestartRacingTheReArmLeavesOneClockOrNone) {
    struct RaceCase {
        const char* name;
        const char* when;        // the event after which the program acts (prefix)
        bool restart;            // restart with periodic timer 9, else stop
        std::string tickLog;     // the tick's timer events
        std::string programLog;  // the program's timer events
        std::uint16_t recordedAfter;
    };
    for (const RaceCase& c : {
             RaceCase{"stop before the tick re-arms", "post", false, "", "kill 7", 0},
             RaceCase{"stop between arming and the hand-over", "arm", false, "arm 125 -> 50; kill 50", "kill 7", 0},
             RaceCase{"stop after the hand-over", "kill 7", false, "arm 125 -> 50; kill 7", "kill 50", 0},
             RaceCase{"restart between arming and the hand-over", "arm", true, "arm 125 -> 50; kill 50",
                      "kill 7; periodic 125/0 -> 9", 9},
             RaceCase{"restart after the hand-over", "kill 7", true, "arm 125 -> 50; kill 7",
                      "kill 50; periodic 125/0 -> 9", 9},
         }) {
        ChainFixture f;
        RecordingTimers program;
        program.ids = {9};
        bool done = false;
        f.ports.onEvent = [&] {
            if (done || f.ports.events.back().rfind(c.when, 0) != 0) return;
            done = true;
            if (c.restart) startMetronomeClock(f.record, program, false);
            else stopMetronomeClock(f.record, program);
        };
        EXPECT_EQ(f.tick(7), c.tickLog) << c.name;
        EXPECT_EQ(program.take(), c.programLog) << c.name;
        EXPECT_EQ(f.record.timerId.load(), c.recordedAfter) << c.name;
        EXPECT_EQ(f.record.chain.load(), 0) << c.name;
    }
}

TEST(MetronomeChain, ATickOfAReplacedTimerArmsNothing) {
    ChainFixture f;
    f.record.timerId.store(9);  // the program has moved on to timer 9
    EXPECT_EQ(f.tick(7), "");
    EXPECT_EQ(f.record.timerId.load(), 9);
}

TEST(MetronomeChain, DirectCallTicksOnceAndArmsNothing) {
    ChainFixture f;
    EXPECT_EQ(f.tick(0), "");
    EXPECT_EQ(f.record.subTick.load(), 1);
}

// The program arms a chained clock's first timer and stores its identifier afterwards; a first tick
// that comes in between waits for the store rather than ending the chain.
TEST(MetronomeChain, FirstTickBeforeTheProgramStoresTheTimerWaitsForIt) {
    struct StartCase {
        const char* name;
        std::function<void(BeatClockRecord&, int pauses)> programMeanwhile;
        std::string expected;
    };
    for (const StartCase& c : {
             StartCase{"identifier stored after a few pauses",
                       [](BeatClockRecord&r, int pauses) {
                           if (pauses == 3) r.timerId.store(7);
                       },
                       "arm 125 -> 50; kill 7"},
             StartCase{"the program stops instead",
                       [](BeatClockRecord&r, int pauses) {
                           if (pauses == 3) r.chain.store(0);
                       },
                       ""},
             StartCase{"a different clock is stored",
                       [](BeatClockRecord&r, int pauses) {
                           if (pauses == 3) r.timerId.store(9);
                       },
                       ""},
             StartCase{"nothing is ever stored: gives up", [](BeatClockRecord&, int) {}, ""},
         }) {
        ChainFixture f;
        f.record.timerId.store(0);
        int pauses = 0;
        f.ports.onPause = [&] { c.programMeanwhile(f.record, ++pauses); };
        EXPECT_EQ(f.tick(7), c.expected) << c.name;
        EXPECT_LE(pauses, static_cast<int>(kStartingClockWaitMs)) << c.name;
    }
}

}  // namespace
}  // namespace beatclock
