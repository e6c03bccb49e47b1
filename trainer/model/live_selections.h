// The selections the interval and chord questions are drawn from while the program runs: per level,
// the melodic and harmonic interval masks and the chord masks. They start as the configuration's and
// follow it whenever the configuration's masks change (an option dialog confirmed, a configuration
// opened); in between, the name list's "ALL", "None" and interval check boxes change only these, so
// the configuration and its file stay as they were. (Chord check boxes write both.)
#pragma once

#include "trainer/model/config_block.h"
#include "trainer/model/trainer_types.h"

namespace trainer {

struct LiveSelections {
    PerLevel16 melodicIntervals{}, harmonicIntervals{};
    PerLevel32 chords{};
    // The configuration's masks these were last taken from.
    PerLevel16 takenMelodic{}, takenHarmonic{};
    PerLevel32 takenChords{};
    bool taken = false;
};

// Takes the configuration's masks when they differ from those last taken (or on first use).
void followConfiguredSelections(LiveSelections& live, const ConfigBlock& config);

// The masks in force, as followConfiguredSelections would leave them.
std::uint16_t liveIntervalMask(const LiveSelections& live, const ConfigBlock& config, bool harmonic, std::size_t level);
std::uint32_t liveChordMask(const LiveSelections& live, const ConfigBlock& config, std::size_t level);

}  // namespace trainer
