// The selection controls under the names: which mask a press edits in each drill, what the chords'
// check boxes write into the configuration, and what the running test leaves alone.
#include <gtest/gtest.h>

#include "trainer/display/display_state.h"
#include "trainer/drills/name_selection.h"

using namespace trainer;
using namespace trainer::drills;
using display::SelectionControl;
using display::SelectionPress;

namespace {

// Applies one press of a selection control to a prepared state and engine, then checks which masks
// changed and which stayed. Melody presses edit a mask kept both on the screen and in the engine.
// Interval and chord presses edit the live masks in the state's selections, which are first filled
// from the configuration. Only a chord check box also writes back to the configuration.
constexpr std::size_t kLevel = 2;

struct SelectionRig {
    TrainerState state;
    display::DisplayState screen;
    DrillEngine engine;

    SelectionRig(DrillType drill, IntervalKind kind = IntervalKind::Melodic) {
        // The state points at the rig's own screen, so a copied or moved rig would still point at
        // the old one.
        state.display = &screen;
        state.drillType = drill;
        state.intervalKind = kind;
        state.levels.fill(static_cast<std::uint16_t>(kLevel));
        // The three masks differ, so an edit that starts from the wrong one shows in the result.
        state.config.melodicIntervalMask[kLevel] = 0x0011;
        state.config.harmonicIntervalMask[kLevel] = 0x0022;
        state.config.chordMask[kLevel] = 0x0000'0101;
    }
};

TEST(NameSelection, MelodyNamesChangeOnTheScreenAndInTheEngine) {
    struct Case {
        SelectionPress press;
        bool testRunning;
        std::uint16_t mask;
    };
    // The mask starts full at 0x0FFF, and a check box flips one bit: item 3 is 0x0008, which
    // leaves 0x0FF7. Names run from 0 to 11, so item 12 changes nothing.
    const Case cases[] = {
        {{SelectionControl::CheckBox, 3}, false, 0x0FF7},
        {{SelectionControl::None, 0}, false, 0x0000},
        {{SelectionControl::CheckBox, 3}, true, 0x0FFF},    // the test's selection stays
        {{SelectionControl::CheckBox, 12}, false, 0x0FFF},  // no such name
    };
    for (const Case& c : cases) {
        SelectionRig rig(DrillType::Melody);
        rig.engine.answers.test.running = c.testRunning;
        // A redraw is asked for even when the press is refused and the mask stays as it was.
        EXPECT_EQ(applyNameSelection(rig.state, rig.engine, c.press), NameSelectionResult{.redraw = true});
        EXPECT_EQ(rig.screen.melodyNameMask, c.mask) << "item " << c.press.item << " test " << c.testRunning;
        EXPECT_EQ(rig.engine.melodyNameMask, c.mask) << "item " << c.press.item << " test " << c.testRunning;
    }
}

TEST(NameSelection, IntervalsEditTheLiveMaskOfTheCurrentKindOnly) {
    SelectionRig melodic(DrillType::Intervals, IntervalKind::Melodic);
    // Item 1 is bit 1, so 0x0011 becomes 0x0013. The harmonic mask reads 0x0022 afterwards because
    // the press loads both kinds from the configuration, then edits one.
    applyNameSelection(melodic.state, melodic.engine, {SelectionControl::CheckBox, 1});
    EXPECT_EQ(melodic.state.selections.melodicIntervals[kLevel], 0x0013);
    EXPECT_EQ(melodic.state.selections.harmonicIntervals[kLevel], 0x0022);

    SelectionRig harmonic(DrillType::Intervals, IntervalKind::Harmonic);
    // All sets the twelve interval bits whatever was selected before.
    applyNameSelection(harmonic.state, harmonic.engine, {SelectionControl::All, 0});
    EXPECT_EQ(harmonic.state.selections.harmonicIntervals[kLevel], 0x0FFF);
    EXPECT_EQ(harmonic.state.selections.melodicIntervals[kLevel], 0x0011);
    // The configuration (and so its file) keeps its masks.
    EXPECT_EQ(harmonic.state.config.harmonicIntervalMask[kLevel], 0x0022);
}

TEST(NameSelection, ChordCheckBoxesAlsoWriteTheConfigurationButAllAndNoneDoNot) {
    SelectionRig box(DrillType::Chords);
    // Item 2 adds bit 2: 0x0101 becomes 0x0105, and the live, configured and taken masks must
    // agree on it.
    applyNameSelection(box.state, box.engine, {SelectionControl::CheckBox, 2});
    EXPECT_EQ(box.state.selections.chords[kLevel], 0x0105);
    EXPECT_EQ(box.state.config.chordMask[kLevel], 0x0105);
    EXPECT_EQ(box.state.selections.takenChords[kLevel], 0x0105) << "the live mask must not be reset by the next follow";

    SelectionRig none(DrillType::Chords);
    // None empties the live mask only, so the configured selection is still there to return to.
    applyNameSelection(none.state, none.engine, {SelectionControl::None, 0});
    EXPECT_EQ(none.state.selections.chords[kLevel], 0);
    EXPECT_EQ(none.state.config.chordMask[kLevel], 0x0101);
}

TEST(NameSelection, TheRhythmDrillHasNoNamesToSelect) {
    SelectionRig rig(DrillType::Rhythm);
    // A copy made before the press, so that the comparison at the end can detect a write.
    const auto configured = rig.state.config.chordMask;
    EXPECT_EQ(applyNameSelection(rig.state, rig.engine, {SelectionControl::All, 0}), NameSelectionResult{});
    EXPECT_EQ(rig.screen.melodyNameMask, 0x0FFF);
    // Still false, so the press did not even load the live masks from the configuration.
    EXPECT_FALSE(rig.state.selections.taken);
    EXPECT_EQ(rig.state.config.chordMask, configured);
}

}  // namespace
