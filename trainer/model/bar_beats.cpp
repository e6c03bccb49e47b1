/*
 * Keeps the beats per bar of the current rhythm level, copies them into the block read by the beat
 * clock, and moves the clock's tick into the bar's last beat.
 */
#include "trainer/model/bar_beats.h"

#include <algorithm>

namespace trainer {

int chooseBeatsPerBar(TrainerState& state, int beats) {
    const std::uint16_t level = isLevel(state.levels[kSlotRhythm]) ? state.levels[kSlotRhythm] : kDefaultLevel;
    state.rhythmBeatsPerBar[level] =
        static_cast<std::uint16_t>(std::clamp(beats, sound::kMinBeatsPerBar, sound::kMaxBeatsPerBar));
    followRhythmBeats(state);
    return state.rhythmBeatsPerBar[level];
}

void followRhythmBeats(TrainerState& state) { state.beatBlock.beatsPerBar.store(state.rhythmBeats()); }

void moveBarToLastBeat(beatclock::BeatBlock& block) {
    unsigned beats = block.beatsPerBar.load();
    // Zero would make 12 * beats - 12 wrap around. With 4 beats, tick 29 becomes 5 + 48 - 12 = 41.
    if (beats == 0) beats = 1;
    block.tick.store(static_cast<std::uint16_t>(block.tick.load() % 12 + 12 * beats - 12));
}

}  // namespace trainer
