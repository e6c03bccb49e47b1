// Mouse input on the NotationPanel, the pitch picker and the hover targets: what is placed,
// erased and sounded.
#include "trainer/display/surface_input.h"

#include "display_test_sounder.h"

#include <gtest/gtest.h>

namespace trainer::display {
namespace {

using Strings = std::vector<std::string>;

// Drives the press, move and release handlers for the notation panel and the pitch picker, then
// the hover lookup and the switch between input surfaces. The handlers keep the held note in the
// state passed to them and return what to erase and what to draw, so a gesture has to run in order
// on one state. RecordingSounder logs notes as "on 60" and "off 60"; take() hands over the log and
// empties it. The fixture opens the answer before each test, since presses are otherwise ignored.
struct NotationFixture : ::testing::Test {
    NotationAnswerState state;
    NotationContext melody{Drill::Melody, false, 0, Accidentals::Sharps, true};
    RecordingSounder sounder;
    void SetUp() override { state.notationAnswerOpen = true; }
};

TEST_F(NotationFixture, PressesAreIgnoredWhileNoAnswerIsOpen) {
    state.notationAnswerOpen = false;
    const auto step = notationPress(state, melody, 300, 160, sounder);
    EXPECT_FALSE(step.erase);
    EXPECT_FALSE(step.placed);
    EXPECT_TRUE(sounder.events.empty());
}

// The height within a note's band picks the accidental: with sharps, y = 158 gives C sharp (61)
// where y = 160 gives plain C (60). The column comes from notesEntered, so it is set before the
// press.
TEST_F(NotationFixture, PressPlacesSoundsAndStoresTheColumn) {
    melody.notesEntered = 2;
    const auto step = notationPress(state, melody, 300, 158, sounder);  // upper part of middle C: C sharp
    ASSERT_TRUE(step.placed);
    EXPECT_EQ(step.column, 2);
    EXPECT_EQ(step.erase->strip.top, 199);  // the column's earlier noteTop (E2) is erased
    EXPECT_TRUE(step.writePlaceholder);
    // The new position is stored in the column, so that a later erase finds the note where it was
    // drawn.
    EXPECT_EQ(state.columns[2].noteTop, 128);
    EXPECT_EQ(state.columns[2].mark, kMarkSign);
    EXPECT_TRUE(state.placingNote);
    EXPECT_EQ(sounder.take(), (Strings{"on 61"}));
    EXPECT_EQ(notationSubmit(state, 300, 158), 61);
    EXPECT_FALSE(notationSubmit(state, 144, 158));  // on the border
}

TEST_F(NotationFixture, DraggingResoundsOnlyOnANewPitch) {
    notationPress(state, melody, 300, 160, sounder);                      // C4
    // A move inside the same band and part returns no placement and sends no second note-on.
    EXPECT_FALSE(notationMove(state, melody, 310, 161, sounder).placed);  // same band and part
    EXPECT_EQ(sounder.take(), (Strings{"on 60"}));
    const auto up = notationMove(state, melody, 310, 154, sounder);  // D4
    ASSERT_TRUE(up.placed);
    // The strip starts one above the noteTop of 128 that this band stores.
    EXPECT_EQ(up.erase->strip.top, 127);  // the C4 note is erased first
    // The old note goes off before the new one comes on, so two pitches never overlap in a drag.
    EXPECT_EQ(sounder.take(), (Strings{"off 60", "on 62"}));
    const auto out = notationMove(state, melody, 600, 154, sounder);  // left the panel
    EXPECT_TRUE(out.erase);
    EXPECT_FALSE(state.placingNote);
    EXPECT_EQ(sounder.take(), (Strings{"off 62"}));
    // Leaving the panel ended the hold, so coming back with the pointer does nothing until a new
    // press.
    EXPECT_FALSE(notationMove(state, melody, 310, 154, sounder).erase);  // nothing held any more
}

// The third argument says whether the button came up over the panel. The sound stops either way;
// only the drawn note's fate differs.
TEST_F(NotationFixture, ReleaseOverThePanelKeepsTheNoteElsewhereErasesIt) {
    notationPress(state, melody, 300, 160, sounder);
    const auto kept = notationRelease(state, melody, true, sounder);
    EXPECT_FALSE(kept.erase);
    EXPECT_TRUE(state.placement);
    notationPress(state, melody, 300, 160, sounder);
    const auto erased = notationRelease(state, melody, false, sounder);
    EXPECT_TRUE(erased.erase);
    EXPECT_FALSE(state.placement);
    EXPECT_EQ(sounder.take(), (Strings{"on 60", "off 60", "on 60", "off 60"}));
}

// Melodic intervals answer in column 1 even though no note has been entered. The low part of a
// band asks for a flat, but C has none here, so the pitch stays 60.
TEST_F(NotationFixture, MelodicIntervalsAnswerInColumnOne) {
    const NotationContext intervals{Drill::Intervals, true, 0, Accidentals::Flats, true};
    const auto step = notationPress(state, intervals, 300, 161, sounder);  // lower part of C4: no C flat
    EXPECT_EQ(step.column, 1);
    EXPECT_EQ(step.placed->pitch, 60);
}

// The picker follows the same rules with a single pick. Higher on the box is higher in pitch: y =
// 145 is E2 (40) and y = 139 is F sharp 2 (42).
TEST(PickerInput, PickMoveLeaveAndRelease) {
    DisplayState state;
    state.picker = {66, 150};
    RecordingSounder s;
    const auto first = pickerPress(state, 400, 145, Accidentals::Sharps, s);  // E2
    // Nothing was picked before, so there is nothing to erase.
    EXPECT_FALSE(first.erased);
    EXPECT_EQ(first.drawn->pitch, 40);
    EXPECT_FALSE(pickerMove(state, 400, 146, Accidentals::Sharps, s).drawn);  // same pitch
    const auto moved = pickerMove(state, 400, 139, Accidentals::Sharps, s);   // F sharp 2
    EXPECT_EQ(moved.erased->pitch, 40);
    EXPECT_EQ(moved.drawn->pitch, 42);
    EXPECT_FALSE(pickerRelease(state, 400, 139, s).erased);  // released over the box: stays
    EXPECT_TRUE(state.pick);
    pickerPress(state, 400, 145, Accidentals::Sharps, s);
    const auto left = pickerMove(state, 600, 145, Accidentals::Sharps, s);
    // Moving off the box while holding erases the pick and silences it, unlike the release over
    // the box above, which keeps it.
    EXPECT_EQ(left.erased->pitch, 40);
    EXPECT_FALSE(state.pick);
    EXPECT_EQ(s.take(), (Strings{"on 40", "off 40", "on 42", "off 42", "on 40", "off 40"}));
}

TEST(Hover, TargetsAndCursors) {
    DisplayState state;
    // hoverAt finds the keyboard and picker through the state, so both are laid out before the
    // first lookup.
    state.keyboard = pianoModeKeyboard(Drill::Melody);
    state.picker = pickerBox(Drill::Melody, InputMode::Piano);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Notation, 300, 160).target, kHoverNotationPanel);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Notation, 300, 160).cursor, CursorKind::Score);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Piano, 300, 100).target, kHoverPitchPicker);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Piano, 300, 200).cursor, CursorKind::Hand);
    // The point is the same as in the previous check; only the held button turns Hand into Hand2.
    state.keyboard.heldButton = MouseButton::Left;
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Piano, 300, 200).cursor, CursorKind::Hand2);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Piano, 20, 20).target, kHoverNone);
    EXPECT_EQ(hoverAt(state, Drill::Melody, InputMode::Guitar, 300, 200).cursor, CursorKind::Hand2);
}

// followInputSurface may be called repeatedly: it sets a surface up only when the drill or input
// mode asks for a different one. A repeated setup would drop the key being held.
TEST(InputSurface, SelectingPianoOrGuitarSetsUpTheSurfaceOnce) {
    DisplayState state;
    followInputSurface(state, Drill::Melody, InputMode::Piano);
    EXPECT_EQ(state.keyboard.top, kKeyboardMelody.top);
    EXPECT_TRUE(state.keyboard.clearCase);
    EXPECT_TRUE(state.keyboard.echoToPicker);
    EXPECT_EQ(state.picker.top, 46);
    state.keyboard.pressedKey = 5;  // a key held: following the same surface keeps it
    followInputSurface(state, Drill::Melody, InputMode::Piano);
    EXPECT_EQ(state.keyboard.pressedKey, 5);
    // Still the piano, but another drill with its own keyboard position, so it counts as a new
    // surface and the held key is cleared.
    followInputSurface(state, Drill::Chords, InputMode::Piano);
    EXPECT_EQ(state.keyboard.top, kKeyboardOtherDrills.top);
    EXPECT_EQ(state.keyboard.pressedKey, kNoKey);
    EXPECT_EQ(state.picker.top, 66);

    // Hints and markers are both set before the switch to show the difference: the hints survive
    // it, the markers do not.
    setFretHints(state.fretboard, 1);
    state.markers = {60};
    followInputSurface(state, Drill::Melody, InputMode::Guitar);
    EXPECT_TRUE(state.fretboard.echoToPicker);
    // The open A string is 45, and three frets up is 48, a C, so the hint for every C marks this
    // cell.
    EXPECT_TRUE(state.fretboard.cells[4][3].marker);  // C3 on the A string keeps its hint
    EXPECT_TRUE(state.markers.empty());
    EXPECT_EQ(state.picker.top, 66);
}

}  // namespace
}  // namespace trainer::display
