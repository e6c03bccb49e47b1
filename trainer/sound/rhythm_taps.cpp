#include "trainer/sound/rhythm_taps.h"

#include <algorithm>

#include "beatclock/audll/drill_clock_control.h"

namespace trainer::sound {

namespace {

// later - earlier on the wrapping 32-bit clock, negative when `later` is in fact earlier.
std::int64_t signedElapsed(std::uint32_t earlier, std::uint32_t later) {
    return static_cast<std::int32_t>(later - earlier);
}

// Whole ticks from `from` to `to`, truncated toward zero (so an early tap counts as early).
std::int64_t ticksBetween(std::uint32_t from, std::uint32_t to, std::uint32_t tickMs) {
    return signedElapsed(from, to) / static_cast<std::int64_t>(tickMs == 0 ? 1 : tickMs);
}

int clampMark(std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, kTapLineLeft, kTapMarkRightEnd)); }

bool takesTaps(const TapSettings& settings) {
    return settings.drill == DrillType::Rhythm && settings.input != InputMode::Notation;
}

// Kills the clock's timer (a tick already running may still finish) and restarts it from the
// bar's start.
ClockChange restartFromBarStart(beatclock::BeatBlock& clock, beatclock::TimerService& timers, std::uint32_t tickMs) {
    ClockChange change;
    change.applied = true;
    beatclock::stopDrillClock(clock, timers);
    change.releasePatternNote = true;
    clock.step.store(0);
    clock.eventIndex.store(0);
    clock.tick.store(0);
    change.timerFailed = !beatclock::startDrillClock(clock, timers, tickMs);
    return change;
}

}  // namespace

void prepareTaps(TapState& state, std::string_view steps, std::uint16_t length) {
    const auto valid = static_cast<std::uint16_t>(std::min<std::size_t>(length, beatclock::kStepCapacity));
    state.tapCount = 0;
    state.timeoutTicks = kTapTimeoutTicks;
    state.patternLength = valid;
    state.pixelsPerTick = valid == 0 ? 0 : kTapLineSpan / valid;
    state.lineStart = kTapLineOrigin + state.pixelsPerTick;
    state.onsetCount = 0;
    state.onsetTicks.fill(0);
    state.onsetX.fill(0);
    const std::size_t scanned = std::min<std::size_t>(valid, steps.size());
    for (std::size_t t = 0; t < scanned && state.onsetCount < kMaxOnsets; ++t) {
        if (steps[t] != beatclock::kStepNoteStart) continue;
        state.onsetTicks[state.onsetCount] = static_cast<std::uint16_t>(t);
        state.onsetX[state.onsetCount] = state.lineStart + static_cast<int>(t) * state.pixelsPerTick;
        ++state.onsetCount;
    }
    state.onsetX[kMaxOnsets] = state.lineStart;
}

void extendTimeoutForRests(TapState& state, std::span<const int> units, int quarterRestUnit) {
    int extra = 0;
    for (std::size_t i = 1; i < units.size(); ++i)
        if (units[i] == quarterRestUnit && units[i - 1] == quarterRestUnit) extra += kTicksPerDoubleRest;
    state.timeoutTicks = static_cast<std::uint16_t>(std::min(0xFFFF, state.timeoutTicks + extra));
}

TapResult tap(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings, std::uint32_t now) {
    TapResult result;
    if (settings.busy) return result;
    result.soundMyDrum = true;
    if (!takesTaps(settings)) return result;

    result.recorded = true;
    result.showStroke = true;
    result.strokeNumber = state.tapCount;
    const bool metronome = clock.metronomeOn.load() != 0;

    // Repeating: a whole pass has been tapped, so this tap begins the next one. Unless the clock
    // has just asked for a fresh line itself, the latch keeps it from asking again at its next
    // pass, and the new pass's first mark goes to the line's start.
    if (state.repeating && state.tapCount == state.onsetCount) {
        if ((!settings.readRhythm || metronome) && clock.startedFlag.load() == 0) clock.startLatch.store(1);
        clock.startedFlag.store(1);
    }
    // exchange: the timer thread may set the flag again at any moment; a request is never lost.
    if (clock.startedFlag.exchange(0) != 0) {
        result.clearLine = true;
        state.tapCount = 0;
    }

    state.tapTimes[state.tapCount] = now;
    state.lastTapTime = now;

    if (state.tapCount == 0 && metronome && !state.repeating) {
        const std::uint32_t start = clock.startTime.load();
        const std::int64_t lateLimit =
            (static_cast<std::int64_t>(state.patternLength) - 5) * static_cast<std::int64_t>(state.tickMs);
        // A tap just before a pattern that starts on its first tick belongs to the coming pass.
        if (state.onsetCount > 0 && state.onsetTicks[0] == 0 && signedElapsed(start, now) > lateLimit)
            state.referenceTime = start + static_cast<std::uint32_t>(state.patternLength) * state.tickMs;
        else state.referenceTime = start;
    }

    if (state.repeating) {
        std::int64_t x;
        if (state.tapCount == 0 && clock.startLatch.load() != 0) {
            x = state.lineStart;
            clock.startLatch.store(0);
        } else if (clock.clicksOnly.load() != 0 && !metronome) {
            // Nothing marks the pattern's start: the first tap stands for the first onset.
            const int firstOnset = state.onsetCount > 0 ? state.onsetX[0] : state.lineStart;
            x = firstOnset + ticksBetween(state.tapTimes[0], now, state.tickMs) * state.pixelsPerTick;
        } else {
            x = state.lineStart + ticksBetween(clock.startTime.load(), now, state.tickMs) * state.pixelsPerTick;
        }
        if (x > kTapMarkRightEnd) clock.startedFlag.store(1);
        result.drawMark = true;
        result.markX = clampMark(x);
        if (state.tapCount < kMaxCountedTaps) state.tapX[state.tapCount] = result.markX;
    }

    if (state.tapCount < kMaxCountedTaps) ++state.tapCount;
    result.startTimeout = true;
    return result;
}

TimeoutAction checkTapTimeout(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings,
                              std::uint32_t now) {
    if (settings.drill != DrillType::Rhythm || settings.busy || state.tapCount == 0) return TimeoutAction::None;
    const std::uint32_t ticks = state.tapCount < state.onsetCount ? state.timeoutTicks : kTapTimeoutTicksComplete;
    if (signedElapsed(state.lastTapTime, now) <= static_cast<std::int64_t>(ticks) * state.tickMs)
        return TimeoutAction::None;
    if (state.repeating) {
        state.tapCount = 0;
        clock.startedFlag.store(1);
        return TimeoutAction::NewPass;
    }
    // The onset detector may hear one syllable more than was sung: one surplus tap is dropped.
    if (settings.input == InputMode::Microphone && state.tapCount > state.onsetCount) --state.tapCount;
    return TimeoutAction::Evaluate;
}

int tapTolerancePixels(int level, bool metronomeOn, int pixelsPerTick) {
    static constexpr std::array<int, kLevelCount> withClicks = {1, 1, 2, 2, 2, 5, 5};
    static constexpr std::array<int, kLevelCount> withoutClicks = {3, 3, 5, 5, 5, 12, 12};
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1));
    return (metronomeOn ? withClicks : withoutClicks)[index] * pixelsPerTick;
}

TapEvaluation evaluateTaps(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings) {
    TapEvaluation result;
    if (state.repeating) return result;
    result.killTimeout = true;
    if (state.onsetCount == 0 || state.pixelsPerTick == 0) return result;
    result.judged = true;

    const bool metronome = clock.metronomeOn.load() != 0;
    const std::int64_t tick = state.pixelsPerTick;
    const std::int64_t tolerance = tapTolerancePixels(settings.level, metronome, state.pixelsPerTick);
    // With clicks the taps are measured from the pattern's start, and each onset is expected where
    // the line shows it. Without clicks the first tap stands for the first onset.
    const std::uint32_t reference = metronome ? state.referenceTime : state.tapTimes[0];
    const int start = metronome ? state.lineStart : state.onsetX[0];

    const std::size_t judgedTaps = std::min(state.tapCount, state.onsetCount);
    bool allInTime = true;
    for (std::size_t i = 0; i < judgedTaps; ++i) {
        const std::int64_t offset = ticksBetween(reference, state.tapTimes[i], state.tickMs) * tick;
        const std::int64_t expected = state.onsetX[i] - start;
        std::int64_t deviation = offset - expected;
        if (deviation < -tick && deviation > -tolerance) deviation = -tick;
        else if (deviation > tick && deviation < tolerance) deviation = tick;
        if (deviation < -tick || deviation > tick) allInTime = false;
        std::int64_t x = start + expected + deviation;
        if (metronome && x < state.lineStart - tick) x = state.lineStart - tick - 1;
        state.tapX[i] = clampMark(x);
        result.marks.push_back(state.tapX[i]);
    }
    for (std::size_t i = judgedTaps; i < state.tapCount; ++i) {
        state.tapX[i] = kTapMarkRightEnd;
        result.marks.push_back(kTapMarkRightEnd);
    }

    result.right = state.tapCount == state.onsetCount && allInTime;
    if (!result.right) clock.startedFlag.store(1);  // a new try starts on a clean line
    return result;
}

TapLineChange eraseTaps(TapState& state, beatclock::BeatBlock& clock) {
    TapLineChange change;
    change.applied = true;
    change.killTimeout = true;
    state.tapCount = 0;
    clock.startedFlag.store(1);
    return change;
}

TapLineChange toggleRepeating(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings) {
    TapLineChange change;
    if (settings.busy || !takesTaps(settings)) return change;
    change.applied = true;
    state.repeating = !state.repeating;
    clock.loopSilently.store(state.repeating ? 1u : 0u);
    if (!state.repeating) {
        change.killTimeout = true;
        change.clearLine = true;
        state.tapCount = 0;
        state.muted = false;
        // Muting is over; "READ rhythm" still wants only clicks.
        clock.clicksOnly.store(settings.readRhythm ? 1u : 0u);
    } else if (!state.muted) {
        change.replayPattern = true;
        change.redrawLine = true;
    }
    return change;
}

TapLineChange toggleMuted(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings) {
    TapLineChange change;
    if (settings.busy || !takesTaps(settings) || !state.repeating) return change;
    change.applied = true;
    state.muted = !state.muted;
    clock.clicksOnly.store(state.muted || settings.readRhythm ? 1u : 0u);
    change.releasePatternNote = true;
    change.redrawLine = true;  // the READ box comes and goes with muting
    change.replayPattern = !state.muted;
    return change;
}

ClockChange setMetronome(beatclock::BeatBlock& clock, beatclock::TimerService& timers, bool on, bool readRhythm,
                         std::uint32_t tickMs) {
    ClockChange change;
    if (clock.useMidi.load() == 0) return change;  // the clicks exist only on MIDI
    change.applied = true;
    clock.metronomeOn.store(on ? 1u : 0u);
    if (on) return restartFromBarStart(clock, timers, tickMs);
    // "READ rhythm" keeps the clock running: the student still taps against its pass times.
    if (!readRhythm) {
        beatclock::stopDrillClock(clock, timers);
        change.releasePatternNote = true;
        clock.mode.store(beatclock::kModePatternEnded);
    }
    clock.tick.store(0);
    return change;
}

ClockChange setBeatsPerBar(beatclock::BeatBlock& clock, beatclock::TimerService& timers, int beats,
                           std::uint32_t tickMs) {
    ClockChange change;
    change.applied = true;
    clock.beatsPerBar.store(static_cast<std::uint16_t>(std::clamp(beats, kMinBeatsPerBar, kMaxBeatsPerBar)));
    if (clock.metronomeOn.load() != 0) return restartFromBarStart(clock, timers, tickMs);
    return change;
}

ClockChange setTempo(TapState& state, beatclock::BeatBlock& clock, beatclock::TimerService& timers,
                     std::uint32_t tempo) {
    ClockChange change;
    change.applied = true;
    state.tickMs = beatclock::drillTickPeriodMs(tempo);
    // Only a running clock is re-armed: a stopped one stays stopped until something plays.
    if (clock.timerId.load() != 0) change.timerFailed = !beatclock::startDrillClock(clock, timers, state.tickMs);
    return change;
}

}  // namespace trainer::sound
