// The rhythm drill's taps over a scripted clock: timing, evaluation, time-out, the keys that change
// the tap line, and the rhythm panel's control of the beat clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "beatclock/audll/beat_block.h"
#include "beatclock/audll/drill_clock_control.h"
#include "beatclock/clock_ports.h"
#include "trainer/sound/rhythm_taps.h"

namespace {

using trainer::DrillType;
using trainer::InputMode;
using trainer::kDrum;
using namespace trainer::sound;

class FakeTimers final : public beatclock::TimerService {
public:
    std::uint32_t startPeriodic(std::uint32_t periodMs, std::uint32_t) override {
        periods.push_back(periodMs);
        return failNext ? 0 : nextId++;
    }
    std::uint32_t startOneShot(std::uint32_t) override { return 0; }
    void kill(std::uint32_t id) override { killed.push_back(id); }
    std::vector<std::uint32_t> periods, killed;
    std::uint32_t nextId = 7;
    bool failNext = false;
};

// Four quarter notes, 48 ticks: 9 pixels a tick, the line starting at 121, a tick of 50 ms (tempo 100).
const std::string kQuarter = "lopooooooooo";
const std::string kFourQuarters = kQuarter + kQuarter + kQuarter + kQuarter;
constexpr std::uint32_t kTickMs = 50;
constexpr std::uint32_t kBeatMs = 12 * kTickMs;

class Taps : public ::testing::Test {
protected:
    void SetUp() override {
        prepareTaps(taps, kFourQuarters, 48);
        taps.tickMs = kTickMs;
        clock.useMidi.store(1);
    }
    void metronome(bool on, std::uint32_t startTime) {
        clock.metronomeOn.store(on ? 1u : 0u);
        clock.startTime.store(startTime);
    }
    // Taps at the given times; returns the last result.
    TapResult tapAt(std::initializer_list<std::uint32_t> times) {
        TapResult last;
        for (std::uint32_t t : times) last = tap(taps, clock, settings, t);
        return last;
    }
    TapEvaluation evaluateAt(int level) {
        settings.level = level;
        return evaluateTaps(taps, clock, settings);
    }

    TapState taps;
    beatclock::BeatBlock clock{};
    TapSettings settings;
};

TEST_F(Taps, PatternGeometry) {
    EXPECT_EQ(taps.pixelsPerTick, 9);
    EXPECT_EQ(taps.lineStart, 121);
    ASSERT_EQ(taps.onsetCount, 4);
    EXPECT_EQ(taps.onsetX[0], 121);
    EXPECT_EQ(taps.onsetX[3], 121 + 36 * 9);
    EXPECT_EQ(taps.onsetX[kMaxOnsets], 121);
    EXPECT_EQ(taps.timeoutTicks, kTapTimeoutTicks);
}

TEST_F(Taps, EmptyOrMissingPatternNeverDividesOrIndexesOutOfRange) {
    for (const std::uint16_t length : {std::uint16_t{0}, std::uint16_t{200}}) {
        prepareTaps(taps, length == 0 ? "" : std::string(200, 'l'), length);
        tapAt({100, 200, 300});
        EXPECT_EQ(checkTapTimeout(taps, clock, settings, 100000), TimeoutAction::Evaluate);
        const TapEvaluation e = evaluateAt(3);
        if (length == 0) {
            EXPECT_EQ(taps.pixelsPerTick, 0);
            EXPECT_FALSE(e.judged);
        } else {
            EXPECT_EQ(taps.patternLength, beatclock::kStepCapacity);
            EXPECT_EQ(taps.onsetCount, kMaxOnsets);
            EXPECT_TRUE(e.judged);
        }
    }
    // Steps shorter than the length: only the steps there are count.
    prepareTaps(taps, "lol", 48);
    EXPECT_EQ(taps.onsetCount, 2);
}

// One answer per row: tap offsets (ms) from the clock's start, against four quarter notes.
struct EvaluationCase {
    const char* name;
    bool metronomeOn;
    int level;
    std::vector<std::int32_t> offsets;
    bool right;
    std::vector<int> marks;
};

void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.name; }

class TapEvaluationTable : public Taps, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(TapEvaluationTable, JudgesAndPlacesMarks) {
    const EvaluationCase& c = GetParam();
    const std::uint32_t start = 100000;
    metronome(c.metronomeOn, start);
    for (std::int32_t offset : c.offsets) tap(taps, clock, settings, start + static_cast<std::uint32_t>(offset));
    const TapEvaluation e = evaluateAt(c.level);
    ASSERT_TRUE(e.judged);
    EXPECT_TRUE(e.killTimeout);
    EXPECT_EQ(e.right, c.right);
    EXPECT_EQ(e.marks, c.marks);
    EXPECT_EQ(clock.startedFlag.load(), c.right ? 0u : 1u) << "a wrong answer asks for a fresh line";
}

constexpr std::int32_t B = static_cast<std::int32_t>(kBeatMs);
constexpr std::int32_t T = static_cast<std::int32_t>(kTickMs);

INSTANTIATE_TEST_SUITE_P(
    Answers, TapEvaluationTable,
    ::testing::Values(
        EvaluationCase{"InTime", true, 0, {0, B, 2 * B, 3 * B}, true, {121, 229, 337, 445}},
        EvaluationCase{"OneTickLateAndEarly", true, 0, {T, B - T, 2 * B + T + 20, 3 * B}, true, {130, 220, 346, 445}},
        EvaluationCase{
            "TwoTicksLateAtHardestLevel", true, 0, {0, B + 2 * T, 2 * B, 3 * B}, false, {121, 247, 337, 445}},
        // Before the clock's start: early by one tick, drawn left of the line start, still right.
        EvaluationCase{"FirstTapBeforeStart", true, 3, {-T - 10, B, 2 * B, 3 * B}, true, {112, 229, 337, 445}},
        // Far before the start: kept just left of the line, and wrong.
        EvaluationCase{"FarTooEarly", true, 3, {-5 * T, B, 2 * B, 3 * B}, false, {111, 229, 337, 445}},
        // Level 3 without clicks: 4 ticks late is less than 5, drawn and judged as one tick late.
        EvaluationCase{"SnappedLate", false, 3, {0, B + 4 * T, 2 * B, 3 * B}, true, {121, 238, 337, 445}},
        EvaluationCase{"SnappedEarly", false, 3, {0, B - 4 * T, 2 * B, 3 * B}, true, {121, 220, 337, 445}},
        EvaluationCase{"BeyondTolerance", false, 3, {0, B + 5 * T, 2 * B, 3 * B}, false, {121, 274, 337, 445}},
        EvaluationCase{"Level6WithoutClicksAcceptsElevenTicks",
                       false,
                       6,
                       {0, B + 11 * T, 2 * B, 3 * B},
                       true,
                       {121, 238, 337, 445}},
        EvaluationCase{"Level6WithoutClicksRefusesTwelveTicks",
                       false,
                       6,
                       {0, B + 12 * T, 2 * B, 3 * B},
                       false,
                       {121, 337, 337, 445}},
        EvaluationCase{"FewerTapsThanOnsets", true, 3, {0, B, 2 * B}, false, {121, 229, 337}},
        EvaluationCase{
            "ExtraTapDrawnAtTheEnd", true, 3, {0, B, 2 * B, 3 * B, 3 * B + 2 * T}, false, {121, 229, 337, 445, 578}},
        // Without clicks only the spacing counts: the whole answer may come late. With clicks the
        // same answer is measured from the pass it began in, and is three beats late.
        EvaluationCase{"ShiftedWithoutClicks",
                       false,
                       0,
                       {7 * B + 13, 8 * B + 13, 9 * B + 13, 10 * B + 13},
                       true,
                       {121, 229, 337, 445}},
        EvaluationCase{"ShiftedWithClicks",
                       true,
                       0,
                       {7 * B + 13, 8 * B + 13, 9 * B + 13, 10 * B + 13},
                       false,
                       {445, 553, 578, 578}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Taps, ToleranceByLevelAndMetronome) {
    const int expectOn[] = {1, 1, 2, 2, 2, 5, 5};
    const int expectOff[] = {3, 3, 5, 5, 5, 12, 12};
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(tapTolerancePixels(level, true, 9), expectOn[level] * 9);
        EXPECT_EQ(tapTolerancePixels(level, false, 9), expectOff[level] * 9);
    }
    EXPECT_EQ(tapTolerancePixels(40, false, 9), 12 * 9) << "an out-of-range level is the nearest one";
}

TEST_F(Taps, PatternStartingWithARestIsMeasuredFromThePatternStart) {
    // A quarter rest, then three quarter notes: the first onset is at tick 12.
    prepareTaps(taps, std::string(12, 'o') + kFourQuarters.substr(12), 48);
    ASSERT_EQ(taps.onsetCount, 3);
    metronome(true, 5000);
    tapAt({5000 + kBeatMs, 5000 + 2 * kBeatMs, 5000 + 3 * kBeatMs});
    const TapEvaluation e = evaluateAt(0);
    EXPECT_TRUE(e.right);
    EXPECT_EQ(e.marks, (std::vector<int>{229, 337, 445}));
}

TEST_F(Taps, TimesAcrossTheClockWrap) {
    const std::uint32_t start = 0xFFFFFF00u;
    metronome(true, start);
    tapAt({start, start + kBeatMs, start + 2 * kBeatMs, start + 3 * kBeatMs});
    EXPECT_TRUE(evaluateAt(0).right);
}

TEST_F(Taps, FirstTapJustBeforeThePatternRefersToTheNextPass) {
    metronome(true, 1000);
    // More than 48 - 5 ticks after the last start: this tap belongs to the coming pass.
    tapAt({1000 + 43 * kTickMs + 1});
    EXPECT_EQ(taps.referenceTime, 1000 + 48 * kTickMs);
    taps.tapCount = 0;
    tapAt({1000 + 43 * kTickMs});
    EXPECT_EQ(taps.referenceTime, 1000u);
    // Tapping the coming pass through early by a tick is right.
    taps.tapCount = 0;
    const std::uint32_t next = 1000 + 48 * kTickMs;
    tapAt({next - kTickMs, next + kBeatMs, next + 2 * kBeatMs, next + 3 * kBeatMs});
    EXPECT_TRUE(evaluateAt(0).right);
}

TEST_F(Taps, TapResultsAndTheLineClearRequest) {
    TapResult r = tapAt({1000});
    EXPECT_TRUE(r.soundMyDrum && r.recorded && r.showStroke && r.startTimeout);
    EXPECT_EQ(r.strokeNumber, 0);
    EXPECT_FALSE(r.clearLine);
    r = tapAt({1600});
    EXPECT_EQ(r.strokeNumber, 1);
    EXPECT_EQ(taps.tapCount, 2);

    // The clock started a pass: the next tap clears the line and begins a new answer.
    clock.startedFlag.store(1);
    r = tapAt({5000});
    EXPECT_TRUE(r.clearLine);
    EXPECT_EQ(r.strokeNumber, 2) << "the stroke is shown for the tap before the line is cleared";
    EXPECT_EQ(taps.tapCount, 1);
    EXPECT_EQ(taps.tapTimes[0], 5000u);
    EXPECT_EQ(clock.startedFlag.load(), 0u);
}

TEST_F(Taps, WhereTapsAreNotTaken) {
    settings.busy = true;
    EXPECT_FALSE(tapAt({100}).soundMyDrum);
    settings.busy = false;
    for (auto [drill, input] :
         {std::pair{DrillType::Melody, InputMode::Piano}, std::pair{DrillType::Rhythm, InputMode::Notation}}) {
        settings.drill = drill;
        settings.input = input;
        const TapResult r = tapAt({100});
        EXPECT_TRUE(r.soundMyDrum);
        EXPECT_FALSE(r.recorded);
        EXPECT_FALSE(r.startTimeout);
    }
    EXPECT_EQ(taps.tapCount, 0);
}

TEST_F(Taps, TwentyEightTapsAreCountedAndTheSpareHoldsTheLatest) {
    for (std::uint32_t i = 0; i < 31; ++i) {
        const TapResult r = tapAt({1000 + i * 100});
        EXPECT_TRUE(r.soundMyDrum) << "every tap sounds";
    }
    EXPECT_EQ(taps.tapCount, kMaxCountedTaps);
    EXPECT_EQ(taps.tapTimes[27], 1000u + 27 * 100);
    EXPECT_EQ(taps.tapTimes[kMaxCountedTaps], 1000u + 30 * 100);
    const TapEvaluation e = evaluateAt(3);
    EXPECT_FALSE(e.right);
    EXPECT_EQ(e.marks.size(), kMaxCountedTaps);
}

TEST_F(Taps, TimeOut) {
    settings.input = InputMode::Microphone;
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 999999), TimeoutAction::None) << "no tap yet";
    tapAt({1000, 1600});
    // Onsets still missing: 36 ticks of silence end the answer, not one millisecond sooner.
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 1600 + 36 * kTickMs), TimeoutAction::None);
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 1600 + 36 * kTickMs + 1), TimeoutAction::Evaluate);

    // Every onset tapped, plus one the microphone heard too many: 18 ticks, and the surplus goes.
    taps.tapCount = 0;
    tapAt({1000, 1600, 2200, 2800, 2900});
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 2900 + 18 * kTickMs), TimeoutAction::None);
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 2900 + 18 * kTickMs + 1), TimeoutAction::Evaluate);
    EXPECT_EQ(taps.tapCount, 4);

    // Repeating: a new pass instead of an evaluation.
    taps.repeating = true;
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 9000), TimeoutAction::NewPass);
    EXPECT_EQ(taps.tapCount, 0);
    EXPECT_EQ(clock.startedFlag.load(), 1u);

    // Busy or another drill: nothing.
    taps.repeating = false;
    taps.tapCount = 1;
    settings.busy = true;
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 99999), TimeoutAction::None);
}

TEST_F(Taps, EditorRestsLengthenTheTimeOut) {
    const int q = 1, r = 0;  // unit numbers as the caller's table has them
    const std::vector<int> units = {q, r, r, r, q, r};
    extendTimeoutForRests(taps, units, r);
    EXPECT_EQ(taps.timeoutTicks, 36 + 2 * 15);
    tapAt({1000});
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 1000 + 66 * kTickMs), TimeoutAction::None);
    EXPECT_EQ(checkTapTimeout(taps, clock, settings, 1000 + 66 * kTickMs + 1), TimeoutAction::Evaluate);
    prepareTaps(taps, kFourQuarters, 48);
    EXPECT_EQ(taps.timeoutTicks, 36) << "every new question starts from 36";
}

TEST_F(Taps, RepeatingSteadilyDrawsMarksAsTheyCome) {
    taps.repeating = true;
    metronome(true, 10000);
    TapResult r = tapAt({10000 + kBeatMs + 20});
    ASSERT_TRUE(r.drawMark);
    EXPECT_EQ(r.markX, 121 + 12 * 9);
    EXPECT_FALSE(evaluateTaps(taps, clock, settings).judged) << "no verdict while repeating";

    // A mark past the line's end is drawn at its end and asks for a fresh line.
    r = tapAt({10000 + 60 * kTickMs});
    EXPECT_EQ(r.markX, kTapMarkRightEnd);
    EXPECT_EQ(clock.startedFlag.load(), 1u);

    // A whole pass tapped: the next tap begins the next pass at the line's start, latched so the
    // clock does not clear the line again at its own pass start.
    taps.tapCount = taps.onsetCount;
    clock.startedFlag.store(0);
    r = tapAt({20000});
    EXPECT_TRUE(r.clearLine);
    EXPECT_EQ(r.markX, taps.lineStart);
    EXPECT_EQ(taps.tapCount, 1);
    EXPECT_EQ(clock.startLatch.load(), 0u) << "the latch is used by that first mark";

    // Only clicks and no metronome: measured from the first tap, drawn from the first onset.
    clock.metronomeOn.store(0);
    clock.clicksOnly.store(1);
    clock.startedFlag.store(1);
    tapAt({30000});
    r = tapAt({30000 + kBeatMs});
    EXPECT_EQ(r.markX, 121 + 12 * 9);
}

TEST_F(Taps, EraseAndTheRepeatAndMuteKeys) {
    tapAt({100, 200});
    TapLineChange c = eraseTaps(taps, clock);
    EXPECT_TRUE(c.killTimeout);
    EXPECT_EQ(taps.tapCount, 0);
    EXPECT_EQ(clock.startedFlag.load(), 1u);

    EXPECT_FALSE(toggleMuted(taps, clock, settings).applied) << "muting needs repeating";
    c = toggleRepeating(taps, clock, settings);
    EXPECT_TRUE(c.applied && c.replayPattern && c.redrawLine);
    EXPECT_TRUE(taps.repeating);
    EXPECT_EQ(clock.loopSilently.load(), 1u);

    c = toggleMuted(taps, clock, settings);
    EXPECT_TRUE(c.releasePatternNote && c.redrawLine);
    EXPECT_FALSE(c.replayPattern);
    EXPECT_EQ(clock.clicksOnly.load(), 1u);
    c = toggleMuted(taps, clock, settings);
    EXPECT_TRUE(c.replayPattern);
    EXPECT_EQ(clock.clicksOnly.load(), 0u);

    toggleMuted(taps, clock, settings);
    tapAt({5000});
    c = toggleRepeating(taps, clock, settings);
    EXPECT_TRUE(c.killTimeout && c.clearLine);
    EXPECT_FALSE(c.replayPattern);
    EXPECT_FALSE(taps.repeating || taps.muted);
    EXPECT_EQ(taps.tapCount, 0);
    EXPECT_EQ(clock.loopSilently.load(), 0u);
    EXPECT_EQ(clock.clicksOnly.load(), 0u);

    // "READ rhythm" keeps its clicks-only clock after repeating ends.
    settings.readRhythm = true;
    toggleRepeating(taps, clock, settings);
    toggleRepeating(taps, clock, settings);
    EXPECT_EQ(clock.clicksOnly.load(), 1u);

    settings.input = InputMode::Notation;
    EXPECT_FALSE(toggleRepeating(taps, clock, settings).applied);
}

TEST_F(Taps, MetronomeSwitchDrivesTheClock) {
    FakeTimers timers;
    clock.step.store(17);
    clock.eventIndex.store(3);
    clock.tick.store(30);
    clock.mode.store(beatclock::kModePlayPattern);
    ClockChange c = setMetronome(clock, timers, true, false, kTickMs);
    EXPECT_TRUE(c.applied && c.releasePatternNote);
    EXPECT_EQ(clock.metronomeOn.load(), 1u);
    EXPECT_EQ(clock.step.load(), 0);
    EXPECT_EQ(clock.eventIndex.load(), 0);
    EXPECT_EQ(clock.tick.load(), 0);
    EXPECT_EQ(clock.mode.load(), beatclock::kModePlayPattern) << "the current mode goes on";
    EXPECT_EQ(timers.periods, (std::vector<std::uint32_t>{kTickMs}));
    EXPECT_EQ(clock.timerId.load(), 7);

    clock.tick.store(20);
    c = setMetronome(clock, timers, false, false, kTickMs);
    EXPECT_TRUE(c.releasePatternNote);
    EXPECT_EQ(timers.killed, (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(clock.timerId.load(), 0);
    EXPECT_EQ(clock.mode.load(), beatclock::kModePatternEnded);
    EXPECT_EQ(clock.tick.load(), 0);

    // "READ rhythm": switching off leaves the clock running.
    setMetronome(clock, timers, true, true, kTickMs);
    timers.killed.clear();
    c = setMetronome(clock, timers, false, true, kTickMs);
    EXPECT_FALSE(c.releasePatternNote);
    EXPECT_TRUE(timers.killed.empty());
    EXPECT_NE(clock.timerId.load(), 0);

    // On the PC speaker there are no clicks to switch.
    clock.useMidi.store(0);
    EXPECT_FALSE(setMetronome(clock, timers, true, false, kTickMs).applied);
    EXPECT_EQ(clock.metronomeOn.load(), 0u);
}

TEST_F(Taps, BeatsPerBarAndTempo) {
    FakeTimers timers;
    setBeatsPerBar(clock, timers, 3, kTickMs);
    EXPECT_EQ(clock.beatsPerBar.load(), 3);
    EXPECT_TRUE(timers.periods.empty()) << "without clicks nothing restarts";

    clock.metronomeOn.store(1);
    clock.step.store(9);
    clock.tick.store(5);
    const ClockChange c = setBeatsPerBar(clock, timers, 5, kTickMs);
    EXPECT_TRUE(c.releasePatternNote);
    EXPECT_EQ(clock.beatsPerBar.load(), 5);
    EXPECT_EQ(clock.step.load(), 0);
    EXPECT_EQ(clock.tick.load(), 0);
    EXPECT_EQ(timers.periods.size(), 1u);

    // The tempo re-arms a running clock with the new period; a stopped one stays stopped.
    setTempo(taps, clock, timers, 125);
    EXPECT_EQ(taps.tickMs, 40u);
    EXPECT_EQ(timers.periods.back(), 40u);
    clock.step.store(11);
    setTempo(taps, clock, timers, 80);
    EXPECT_EQ(clock.step.load(), 11) << "a tempo change does not move the pattern";
    EXPECT_EQ(timers.periods.back(), 62u);
    beatclock::stopDrillClock(clock, timers);
    const std::size_t armed = timers.periods.size();
    setTempo(taps, clock, timers, 100);
    EXPECT_EQ(taps.tickMs, 50u);
    EXPECT_EQ(timers.periods.size(), armed);

    timers.failNext = true;
    clock.metronomeOn.store(1);
    EXPECT_TRUE(setBeatsPerBar(clock, timers, 4, kTickMs).timerFailed);
    // The panel's beat buttons run from 2 to 7, all the clock's steps hold.
    for (auto [asked, kept] : {std::pair{1, 2}, {7, 7}, {9, 7}}) {
        setBeatsPerBar(clock, timers, asked, kTickMs);
        EXPECT_EQ(clock.beatsPerBar.load(), kept) << asked;
    }
}

}  // namespace
