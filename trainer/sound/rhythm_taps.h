// The rhythm drill's answer: the student's taps, timed against the beat clock and judged against
// the pattern's onsets.
//
// Everything here is a plain function over TapState, the clock's BeatBlock and the moment `now`
// (milliseconds of the multimedia clock, the same clock the beat clock stamps startTime with).
// Nothing is drawn or sounded here: every entry point returns what the window must do (clear the
// tap line, draw marks, start or kill window timer 129, replay the pattern, sound "My Drum"), and
// the Win32 side does it. The clock's timer is reached only through beatclock::TimerService.
//
// Times are 32-bit multimedia-clock milliseconds that wrap after 49.7 days, so every comparison is
// made on the difference, read as a signed number: a tap a little before its reference is early,
// never four billion milliseconds late.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "beatclock/audll/beat_block.h"
#include "beatclock/clock_ports.h"
#include "trainer/model/sound_records.h"
#include "trainer/model/trainer_types.h"

namespace trainer::sound {

inline constexpr int kTapLineSpan = 432;                       // pixels the pattern is spread over
inline constexpr int kTapLineLeft = 110;                       // the drawn line's left edge
inline constexpr int kTapMarkRightEnd = 578;                   // a mark past this is drawn here
inline constexpr std::uint16_t kTapTimeoutTicksComplete = 18;  // once every onset has been tapped
inline constexpr std::uint16_t kTicksPerDoubleRest = 15;       // editor patterns: per rest after a rest
inline constexpr std::uint32_t kTapTimeoutPeriodMs = 300;      // window timer 129's period
inline constexpr std::uint32_t kMidiTapDebounceMs = 51;        // a MIDI drum key sooner than this is a bounce

// What a tap, an evaluation or a key needs to know about the rest of the trainer.
struct TapSettings {
    DrillType drill = DrillType::Rhythm;
    InputMode input = kDrum;
    bool busy = false;        // a modal panel is up
    bool readRhythm = false;  // "READ rhythm": the pattern is shown, not played
    int level = 3;            // 0 (hardest) .. 6
};

// ---- set-up ----

// A new rhythm question (or the pattern of the editor): the onsets of the first `length` step
// codes ('l' starts a note), the line's geometry, an empty answer and the 36-tick time-out.
// A length of 0 leaves no onsets and no geometry, and nothing later divides by it.
void prepareTaps(TapState& state, std::string_view steps, std::uint16_t length);

// Pattern editor: 15 more ticks of time-out for every quarter rest that follows another one, so a
// long silence written into the pattern does not end the answer.
void extendTimeoutForRests(TapState& state, std::span<const int> units, int quarterRestUnit);

// ---- taps ----

struct TapResult {
    bool soundMyDrum = false;  // the caller sounds noteOn(drum status, "My Drum" note, 127)
    bool recorded = false;     // the tap went into the answer
    bool showStroke = false;   // the drum stroke for tap number strokeNumber
    int strokeNumber = 0;
    bool clearLine = false;  // clear the tap line's mark strip before anything else
    bool drawMark = false;   // repeating: a navy mark at markX
    int markX = 0;
    bool startTimeout = false;  // (re)start window timer 129 (every 300 ms)
};

// One tap (Space, F12, a drum click, a MIDI drum key, a sung onset) at `now`.
TapResult tap(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings, std::uint32_t now);

// ---- time-out (window timer 129) ----

enum class TimeoutAction {
    None,      // keep waiting
    NewPass,   // repeating: a new pass starts, the line is cleared at the next tap
    Evaluate,  // the timer is to be killed and evaluateTaps() run
};

TimeoutAction checkTapTimeout(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings,
                              std::uint32_t now);

// ---- evaluation ----

struct TapEvaluation {
    bool judged = false;  // false: repeating steadily, or there is no pattern to judge
    bool right = false;
    bool killTimeout = false;  // kill window timer 129
    std::vector<int> marks;    // x of each black evaluation mark, one per tap
};

// Judges the taps against the onsets (Enter, the MIDI evaluate key, the time-out). A wrong answer
// sets the clock's startedFlag, so the next tap starts a fresh line. Feedback, counting and the
// next question are the drill engine's.
TapEvaluation evaluateTaps(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings);

// The tolerance in pixels within which an early or late tap is drawn (and judged) as exactly one
// tick off.
int tapTolerancePixels(int level, bool metronomeOn, int pixelsPerTick);

// ---- keys ----

struct TapLineChange {
    bool applied = false;
    bool killTimeout = false;
    bool clearLine = false;           // empty the tap line
    bool releasePatternNote = false;  // note off for the clock's pattern note
    bool replayPattern = false;       // play the question again (the drill engine's repeat)
    bool redrawLine = false;          // pattern markers and READ box again
};

// Delete: an empty answer and a line to be cleared at the next tap.
TapLineChange eraseTaps(TapState& state, beatclock::BeatBlock& clock);

// F5: repeating steadily on or off (rhythm drill, input not Notation). Leaving it restores the
// clock's clicksOnly to "READ rhythm".
TapLineChange toggleRepeating(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings);

// F6: muted on or off, only while repeating.
TapLineChange toggleMuted(TapState& state, beatclock::BeatBlock& clock, const TapSettings& settings);

// ---- the rhythm panel's controls over the clock ----

struct ClockChange {
    bool applied = false;
    bool releasePatternNote = false;  // the clock was stopped: note off for its pattern note
    bool timerFailed = false;         // a restart could not arm the timer
};

// The "Metronome" switch (only while notes go to MIDI; the block's useMidi says so).
ClockChange setMetronome(beatclock::BeatBlock& clock, beatclock::TimerService& timers, bool on, bool readRhythm,
                         std::uint32_t tickMs);

// A beat button: beats per bar 2..6; with the metronome on the clock restarts from the bar's start.
ClockChange setBeatsPerBar(beatclock::BeatBlock& clock, beatclock::TimerService& timers, int beats,
                           std::uint32_t tickMs);

// The tempo slider (every drag step and the release): a new tick length, and a running clock is
// re-armed with it, metronome on or not.
ClockChange setTempo(TapState& state, beatclock::BeatBlock& clock, beatclock::TimerService& timers,
                     std::uint32_t tempo);

}  // namespace trainer::sound
