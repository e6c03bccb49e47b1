/*
 * Turns a press on a selection control into a new bit mask and stores it where the current drill's
 * questions read it. The press, the old mask and the test flag go to the display helpers, and
 * their result replaces the mask. A melody choice goes to both the screen and the engine, so the
 * drawn names and the next question agree. Interval and chord choices are kept per level.
 */
#include "trainer/drills/name_selection.h"

#include "trainer/display/display_state.h"
#include "trainer/drills/test_run.h"
#include "trainer/model/live_selections.h"

namespace trainer::drills {

namespace {

// A level outside the table falls back to the default one, which keeps the per-level array
// accesses below in range.
std::size_t levelIndex(const TrainerState& s) {
    return s.currentLevel() < kLevelCount ? s.currentLevel() : kDefaultLevel;
}

}  // namespace

NameSelectionResult applyNameSelection(TrainerState& s, DrillEngine& engine, const display::SelectionPress& press) {
    const std::size_t l = levelIndex(s);
    const bool test = testRunning(engine);
    const int count = display::nameItemCount(s.drillType);
    switch (s.drillType) {
    case DrillType::Melody: {
        const auto mask =
            static_cast<std::uint16_t>(display::applySelectionPress(s.display->melodyNameMask, count, press, test));
        s.display->melodyNameMask = mask;
        engine.melodyNameMask = mask;
        break;
    }
    case DrillType::Intervals: {
        // Comes before the mask is read, so the press builds on the selection as this call leaves
        // it.
        followConfiguredSelections(s.selections, s.config);
        auto& mask = s.intervalKind == IntervalKind::Melodic ? s.selections.melodicIntervals[l]
                                                             : s.selections.harmonicIntervals[l];
        mask = static_cast<std::uint16_t>(display::applySelectionPress(mask, count, press, test));
        break;
    }
    case DrillType::Chords: {
        followConfiguredSelections(s.selections, s.config);
        const auto result =
            display::applyChordSelectionPress(static_cast<std::uint32_t>(s.selections.chords[l]), press, test);
        s.selections.chords[l] = static_cast<std::int32_t>(result.live);
        // A chord's check box is also written into the configuration.
        if (result.configuration) {
            s.config.chordMask[l] = static_cast<std::int32_t>(*result.configuration);
            // Recorded together with the configured mask, so the two are equal after the press.
            s.selections.takenChords[l] = s.config.chordMask[l];
        }
        break;
    }
    // The rhythm drill has no names to select, so nothing changes and no redraw is asked for.
    case DrillType::Rhythm: return {};
    }
    return {.redraw = true};
}

}  // namespace trainer::drills
