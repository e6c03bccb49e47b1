#include "trainer/model/melody_hints.h"

#include <algorithm>

namespace trainer {

std::vector<int> melodyHintPitches(const TrainerState& s) {
    std::vector<int> out;
    const InputMode mode = s.currentMode();
    const int level = s.currentLevel();
    if (s.drillType != DrillType::Melody || (mode != InputMode::Piano && mode != InputMode::Guitar) ||
        level < kFirstHintLevel || level >= kLevelCount)
        return out;
    const auto l = static_cast<std::size_t>(level);
    const ConfigBlock& c = s.config;

    if (c.melodySource == 2 || c.melodySource == 3) {
        int index = 0;
        for (const MelodyRecord& m : s.melodies) {
            if (m.level != level || m.notes.empty()) continue;
            if (c.melodySource == 2 || index == s.customMelodySelected)
                for (std::uint16_t midi : m.notes) out.push_back(midi);
            ++index;
        }
        // A selection past the level's melodies falls back to its first, as the generator does.
        if (out.empty() && c.melodySource == 3)
            for (const MelodyRecord& m : s.melodies)
                if (m.level == level && !m.notes.empty()) {
                    for (std::uint16_t midi : m.notes) out.push_back(midi);
                    break;
                }
    } else {
        const std::size_t scale = c.melodyScale[l];
        const unsigned mask = scale < s.scales.size() ? s.scales[scale].pitchClasses & 0x0FFFu : 0u;
        const int key = c.melodyKey[l] <= 12 ? c.melodyKey[l] : 0;
        const int tonic = key ? key - 1 : 0;
        // The generator's window at the easy levels, in its pitches (MIDI - 36): one octave from the
        // key's note, E and lower keys an octave up; the guitar keeps to one octave span below F and
        // above G#.
        const int span = mode == InputMode::Guitar && (key < 6 || key > 9) ? 1 : 2;
        const int base = tonic <= 4 ? tonic + 12 : tonic;
        const int low = base + 12 * span - 12;
        for (int g = low; g <= low + 11; ++g)
            if ((mask >> ((g - tonic) % 12)) & 1u) out.push_back(g + 36);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace trainer
