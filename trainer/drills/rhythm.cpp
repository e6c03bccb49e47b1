/*
 * Builds a bar of rhythm as a string of steps and hands it to the beat clock. buildRhythm picks
 * the units from the pattern editor, a custom pattern or a random draw, joins their step strings
 * and lets addReleaseCodes mark where notes end. loadPattern then copies the result and its sounds
 * into the shared block, and startPattern restarts the clock from the first step. The caller must
 * stop the clock before loading, and the memory object carries the last choices so that they
 * aren't repeated at once.
 */
#include "trainer/drills/rhythm.h"

#include <algorithm>

#include "beatclock/audll/drill_clock_control.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

// Bit k stands for unit k, so a mask of binary 101 gives units 0 and 2, in ascending order.
std::vector<int> enabledUnits(std::uint32_t mask) {
    std::vector<int> units;
    for (int k = 0; k < static_cast<int>(kRhythmUnits.size()); ++k)
        if (mask & (1u << k)) units.push_back(k);
    return units;
}

// For a custom pattern the mask is rebuilt from the units it uses: units 0, 3 and 3 give 1 + 8 =
// 9. An empty pattern falls back to the level's mask. Only the lowest 22 bits can be set.
std::uint32_t writerUnitMask(bool customSource, std::uint32_t levelMask, const std::vector<int>& patternUnits) {
    if (!customSource || patternUnits.empty()) return levelMask & 0x3FFFFFu;
    std::uint32_t mask = 0;
    for (int unit : patternUnits)
        if (unit >= 0 && unit < 22) mask |= 1u << unit;
    return mask;
}

// True only when the quarter note and the quarter rest are both enabled and no other unit is.
bool isBeginnerMask(std::uint32_t mask) { return (mask & 0x3FFFFFu) == ((1u << kQuarterNote) | (1u << kQuarterRest)); }

int beginnerSplit(int beats, common::RandomSource& random, RhythmMemory& memory) {
    // Split points 1..beats-1 (a split of 0 would leave a single note and is moved to 1).
    std::vector<int> splits;
    // Leaves out the previous split: with 4 beats and a previous split of 2, the draw is between 1
    // and 3.
    for (int k = 1; k < beats; ++k)
        if (k != memory.previousSplit) splits.push_back(k);
    // With 2 beats the only split is 1, so it has to be allowed to repeat. The bounds also give 1
    // when there is just one beat.
    if (splits.empty()) splits.push_back(std::max(1, std::min(memory.previousSplit, beats - 1)));
    const int k = splits[random.below(static_cast<std::uint32_t>(splits.size()))];
    memory.previousSplit = k;
    return k;
}

namespace {

// The pointers refer into the library, so they hold only as long as it isn't changed.
std::vector<const PatternRecord*> customAtLevel(const std::vector<PatternRecord>* library, int level) {
    std::vector<const PatternRecord*> found;
    if (!library) return found;
    for (const PatternRecord& record : *library) {
        // A pattern of no unit or of more than a bar of seven beats cannot be played.
        if (record.level != level || record.units.empty() || record.units.size() > kMaxBeats) continue;
        if (std::any_of(record.units.begin(), record.units.end(),
                        [](std::uint16_t u) { return u >= kRhythmUnits.size(); }))
            continue;
        found.push_back(&record);
    }
    return found;
}

}  // namespace

RhythmPattern buildRhythm(const RhythmRequest& request, common::RandomSource& random, RhythmMemory& memory) {
    RhythmPattern pattern;
    const std::vector<int> enabled = enabledUnits(request.unitMask);
    pattern.enabledUnits.assign(kRhythmUnits.size(), 'o');
    for (int u : enabled) pattern.enabledUnits[static_cast<std::size_t>(u)] = 'l';

    // The editor's units take priority over every source. Unknown units are skipped, and those
    // past the longest bar are dropped.
    if (request.editorUnits) {
        for (int u : *request.editorUnits)
            if (u >= 0 && u < static_cast<int>(kRhythmUnits.size()) && pattern.units.size() < kMaxBeats)
                pattern.units.push_back(u);
        if (pattern.units.empty()) pattern.problem = RhythmProblem::NoUnits;
    } else if (request.source != RhythmSource::Random) {
        const auto records = customAtLevel(request.library, request.level);
        if (records.empty()) {
            pattern.problem = RhythmProblem::NoCustomPattern;
            return pattern;
        }
        const int n = static_cast<int>(records.size());
        int index;
        if (request.source == RhythmSource::CustomSelected) {
            // The selection counts among the playable patterns of this level, not in the whole
            // library. Out of range, it becomes the first.
            index = request.selected >= 0 && request.selected < n ? request.selected : 0;
        } else {
            index = static_cast<int>(random.below(static_cast<std::uint32_t>(n)));
            // Moves on to the next pattern instead of repeating: with three patterns, a second 2
            // in a row becomes 0.
            if (n > 1 && index == memory.previousCustom) index = (index + 1) % n;
            memory.previousCustom = index;
        }
        for (std::uint16_t u : records[static_cast<std::size_t>(index)]->units) pattern.units.push_back(u);
    } else {
        if (enabled.empty()) {
            pattern.problem = RhythmProblem::NoUnits;
            return pattern;
        }
        const int beats = request.beats >= 1 && request.beats <= kMaxBeats ? request.beats : 4;
        if (request.level == 6 && isBeginnerMask(request.unitMask) && beats >= 2) {
            const int k = beginnerSplit(beats, random, memory);
            // The split is the last beat with a note: with 4 beats, 1 gives two notes and two
            // rests, and 3 gives four notes.
            for (int b = 0; b < beats; ++b) pattern.units.push_back(b <= k ? kQuarterNote : kQuarterRest);
        } else {
            for (int b = 0; b < beats; ++b) {
                const std::size_t pick = random.below(static_cast<std::uint32_t>(enabled.size()));
                int unit = enabled[pick];
                // Avoids two quarter rests in a row by taking a neighbour in the enabled list. The
                // size test guarantees that there is one, and as units are listed once it can't be
                // the rest again.
                if (unit == kQuarterRest && !pattern.units.empty() && pattern.units.back() == kQuarterRest &&
                    enabled.size() > 1)
                    unit = pick > 0 ? enabled[pick - 1] : enabled[pick + 1];
                pattern.units.push_back(unit);
            }
        }
    }
    if (pattern.problem != RhythmProblem::None) return pattern;

    pattern.steps.assign(beatclock::kStepCapacity - 4, 'o');  // 84: seven beats
    pattern.length = static_cast<int>(pattern.units.size()) * kUnitTicks;
    // Each unit's string must be exactly kUnitTicks long, or the replacement would shift the beats
    // after it. Steps past the pattern's length stay 'o'.
    for (std::size_t b = 0; b < pattern.units.size(); ++b)
        pattern.steps.replace(b * kUnitTicks, kUnitTicks, kRhythmUnits[static_cast<std::size_t>(pattern.units[b])]);
    if (pattern.steps.find('l') == std::string::npos) {
        pattern.problem = RhythmProblem::Silent;
        return pattern;
    }
    addReleaseCodes(pattern, request.level, random);
    return pattern;
}

void addReleaseCodes(RhythmPattern& pattern, int level, common::RandomSource& random) {
    // Onsets are looked up in this untouched copy while codes are written to the pattern, and put
    // refuses to overwrite an onset or leave the bar.
    const std::string filled = pattern.steps;
    const int length = pattern.length;
    auto put = [&](int at, char code) {
        if (at >= 0 && at < length && filled[static_cast<std::size_t>(at)] != 'l')
            pattern.steps[static_cast<std::size_t>(at)] = code;
    };
    pattern.onsets.clear();
    int firstOnset = -1;
    for (int pos = 0; pos < length; ++pos) {
        if (filled[static_cast<std::size_t>(pos)] != 'l') continue;
        if (firstOnset < 0) firstOnset = pos;
        // Counted from the first onset, so onsets at steps 12 and 24 are stored as 0 and 12.
        pattern.onsets.push_back(pos - firstOnset);
        if (level != 0) {
            put(pos + 2, 'p');
        } else if (random.below(2) == 0) {
            // Level 0 varies the note length by chance. With onsets at 0 and 12, the code falls on
            // step 2 for a short note or on step 11 for one held up to the next.
            put(pos + 2, 'x');
        } else {
            const std::size_t next = filled.find('l', static_cast<std::size_t>(pos) + 1);
            if (next != std::string::npos && static_cast<int>(next) < length) put(static_cast<int>(next) - 1, 'x');
        }
    }
    // Puts a code on the bar's last step, unless a note starts there. It also ends a held note
    // that has no onset after it.
    if (length > 0) put(length - 1, level != 0 ? 'p' : 'x');
}

// The fields are stored one by one, so a running clock could mix two patterns. The event notes are
// passed as a pointer and must outlive the playing.
void loadPattern(beatclock::BeatBlock& block, const RhythmPattern& pattern, const RhythmSounds& sounds) {
    beatclock::storeSteps(block, pattern.steps);
    block.patternLength.store(static_cast<std::uint16_t>(pattern.length));
    block.notifyWindow.store(sounds.window);
    block.patternStatus.store(sounds.status);
    block.patternNote.store(sounds.note);
    block.patternVelocity.store(sounds.velocity);
    block.notesFixed.store(sounds.notesFixed);
    block.eventNotes.store(sounds.eventNotes);
}

// The clock is stopped before the step and event positions are reset, so no tick can advance them
// in between. The result is false when the clock can't be started.
bool startPattern(beatclock::BeatBlock& block, beatclock::TimerService& timers, std::uint32_t tempo) {
    beatclock::stopDrillClock(block, timers);
    block.mode.store(beatclock::kModePlayPattern);
    block.step.store(0);
    block.eventIndex.store(0);
    return beatclock::startDrillClock(block, timers, beatclock::drillTickPeriodMs(tempo));
}

}  // namespace trainer::drills
