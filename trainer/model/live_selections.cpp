/*
 * Keeps the working masks in step with the configuration by comparing it with the copy last taken.
 * The comparison covers whole arrays, so a change at one level replaces the live masks of every
 * level. The two readers apply the same test without storing anything.
 */
#include "trainer/model/live_selections.h"

namespace trainer {

namespace {

bool configurationMoved(const LiveSelections& live, const ConfigBlock& c) {
    return !live.taken || live.takenMelodic != c.melodicIntervalMask || live.takenHarmonic != c.harmonicIntervalMask ||
           live.takenChords != c.chordMask;
}

}  // namespace

void followConfiguredSelections(LiveSelections& live, const ConfigBlock& c) {
    if (!configurationMoved(live, c)) return;
    // The live masks and the comparison copy are set together; later edits to the live masks alone
    // then do not count as a configuration change.
    live.melodicIntervals = live.takenMelodic = c.melodicIntervalMask;
    live.harmonicIntervals = live.takenHarmonic = c.harmonicIntervalMask;
    live.chords = live.takenChords = c.chordMask;
    live.taken = true;
}

std::uint16_t liveIntervalMask(const LiveSelections& live, const ConfigBlock& c, bool harmonic, std::size_t level) {
    if (level >= static_cast<std::size_t>(kLevelCount)) return 0;
    if (configurationMoved(live, c)) return harmonic ? c.harmonicIntervalMask[level] : c.melodicIntervalMask[level];
    return harmonic ? live.harmonicIntervals[level] : live.melodicIntervals[level];
}

std::uint32_t liveChordMask(const LiveSelections& live, const ConfigBlock& c, std::size_t level) {
    if (level >= static_cast<std::size_t>(kLevelCount)) return 0;
    return static_cast<std::uint32_t>(configurationMoved(live, c) ? c.chordMask[level] : live.chords[level]);
}

}  // namespace trainer
