/*
 * Turns mouse presses, drags and releases on the answer surfaces into state changes, notes started
 * and stopped, and a step telling the caller what to redraw. Hit testing is left to helpers such
 * as pressKeyAt, placeOnPanel and pickOnPicker, whose results are compared with the stored state.
 * The sounding pitch lives in that state, so a later call can stop what an earlier one started. On
 * the notation panel and the picker, moves and releases return an empty step unless a press came
 * first.
 */
#include "trainer/display/surface_input.h"

namespace trainer::display {
namespace {

// Zero means no note is sounding, so a repeated call sends no second stop.
void silence(std::uint8_t& sounding, NoteSounder& sounder) {
    if (sounding == 0) return;
    sounder.stopNote(sounding);
    sounding = 0;
}

// Stops the old note before starting the new one, so one view never holds two. The pitch is stored
// in eight bits with 0 as the idle mark, so it must lie between 1 and 255.
void sound(std::uint8_t& sounding, int pitch, NoteSounder& sounder) {
    silence(sounding, sounder);
    sounder.startNote(pitch);
    sounding = static_cast<std::uint8_t>(pitch);
}

// The cell counts as held when note, string and fret are all non-negative. The last field is the
// note relative to kFretNoteBase.
std::optional<FretHit> heldCell(const FretboardView& v) {
    if (v.pressedNote < 0 || v.pressedString < 0 || v.pressedFret < 0) return std::nullopt;
    return FretHit{v.pressedString, v.pressedFret, v.pressedNote - kFretNoteBase};
}

}  // namespace

KeyboardStep keyboardPress(KeyboardView& view, int x, int y, MouseButton button, NoteSounder& sounder) {
    KeyboardStep step;
    step.change = pressKeyAt(view, x, y, button);
    if (!step.change.pressed) return step;
    // pressed is an offset from the lowest key: with lowestPitch 48, key 4 gives pitch 52.
    const int pitch = view.lowestPitch + *step.change.pressed;
    sound(view.soundingNote, pitch, sounder);
    if (button == MouseButton::Right) step.submitPitch = pitch;
    return step;
}

KeyChange keyboardDrag(KeyboardView& view, int x, int y, NoteSounder& sounder) {
    const KeyChange change = dragKeyTo(view, x, y);
    // When a slide reports both changes, sound finds the note already cleared here and starts the
    // new one without a second stop.
    if (change.released) silence(view.soundingNote, sounder);
    if (change.pressed) sound(view.soundingNote, view.lowestPitch + *change.pressed, sounder);
    return change;
}

KeyChange keyboardRelease(KeyboardView& view, NoteSounder& sounder) {
    const KeyChange change = releaseKey(view);
    silence(view.soundingNote, sounder);
    return change;
}

FretboardStep fretboardPress(FretboardView& view, int x, int y, MouseButton button, NoteSounder& sounder) {
    FretboardStep step;
    // Taken before pressFretAt can change the view; afterwards the old cell could no longer be
    // named.
    const auto before = heldCell(view);
    step.change = pressFretAt(view, x, y, button);
    if (!step.change.pressedPitch) return step;
    // Pressing the cell already held reports no released cell, so the caller is not told to erase
    // the one it is about to draw.
    if (before && !(before->string == view.pressedString && before->fret == view.pressedFret)) step.released = before;
    step.pressed = heldCell(view);
    sound(view.soundingNote, *step.change.pressedPitch, sounder);
    if (button == MouseButton::Right) step.submitPitch = *step.change.pressedPitch;
    return step;
}

FretboardStep fretboardDrag(FretboardView& view, int x, int y, NoteSounder& sounder) {
    FretboardStep step;
    const auto before = heldCell(view);
    step.change = dragFretTo(view, x, y);
    if (!step.change.releasedPitch && !step.change.pressedPitch) return step;
    step.released = before;
    step.pressed = heldCell(view);
    if (!step.change.pressedPitch) {
        silence(view.soundingNote, sounder);  // left the board
    } else if (step.change.resound || view.soundingNote == 0) {
        // Reached when dragFretTo asks for a new attack or nothing is sounding; otherwise the held
        // note rings on while the cell changes.
        sound(view.soundingNote, *step.change.pressedPitch, sounder);
    }
    return step;
}

FretboardStep fretboardRelease(FretboardView& view, NoteSounder& sounder) {
    FretboardStep step;
    step.released = heldCell(view);
    step.change = releaseFret(view);
    silence(view.soundingNote, sounder);
    return step;
}

namespace {

// Idle is -1 here, unlike the 0 of the keyboard and fretboard, so pitch 0 can be tracked too.
void stopPlaced(NotationAnswerState& state, NoteSounder& sounder) {
    if (state.soundingPitch < 0) return;
    sounder.stopNote(state.soundingPitch);
    state.soundingPitch = -1;
}

// Steps 3 to 7 of placing: erase the target column, then place on the band the pointer is in.
NotationStep placeInColumn(NotationAnswerState& state, const NotationContext& context, int x, int y,
                           NoteSounder& sounder) {
    NotationStep step;
    step.column = targetColumn(context.drill, context.melodicIntervals, context.notesEntered);
    auto& column = state.columns[static_cast<std::size_t>(step.column)];
    // Uses the old noteTop, so it must come before the new one is stored below.
    step.erase = columnErase(step.column, column.noteTop);
    step.writePlaceholder = context.placeholderAfterErase;
    state.currentColumn = step.column;
    const auto placed = placeOnPanel(x, y, context.accidentals);
    // Off the bands the step still carries the erase, and the empty placement makes the next move
    // onto a band place again.
    if (!placed) {
        state.placement.reset();
        return step;
    }
    column.noteTop = placed->noteTop;
    column.mark = placed->sign == Sign::None ? kMarkNone : kMarkSign;
    state.placement = placed;
    state.placingNote = true;
    step.placed = placed;
    // Placing the same pitch again while it sounds lets it ring on without a fresh start.
    if (state.soundingPitch != placed->pitch) {
        stopPlaced(state, sounder);
        sounder.startNote(placed->pitch);
        state.soundingPitch = placed->pitch;
    }
    return step;
}

NotationStep eraseAndLetGo(NotationAnswerState& state, const NotationContext& context, NoteSounder& sounder) {
    NotationStep step;
    // currentColumn was set by the last placeInColumn, so the erase hits the column that holds the
    // note even if context has moved on.
    step.column = state.currentColumn;
    step.erase = columnErase(step.column, state.columns[static_cast<std::size_t>(step.column)].noteTop);
    step.writePlaceholder = context.placeholderAfterErase;
    state.placement.reset();
    state.placingNote = false;
    stopPlaced(state, sounder);
    return step;
}

}  // namespace

NotationStep notationPress(NotationAnswerState& state, const NotationContext& context, int x, int y,
                           NoteSounder& sounder) {
    if (!state.notationAnswerOpen || !kNotationPanel.strictlyContains(x, y)) return {};
    return placeInColumn(state, context, x, y, sounder);
}

NotationStep notationMove(NotationAnswerState& state, const NotationContext& context, int x, int y,
                          NoteSounder& sounder) {
    if (!state.placingNote) return {};
    if (kNotationPanel.strictlyContains(x, y)) {
        const auto placed = placeOnPanel(x, y, context.accidentals);
        // Both values count: an equal pitch at another noteTop has to be redrawn, though
        // placeInColumn leaves its note sounding.
        if (placed && state.placement && placed->pitch == state.placement->pitch &&
            placed->noteTop == state.placement->noteTop)
            return {};  // the same band and sign: nothing to redraw, nothing to sound
        return placeInColumn(state, context, x, y, sounder);
    }
    return eraseAndLetGo(state, context, sounder);
}

NotationStep notationRelease(NotationAnswerState& state, const NotationContext& context, bool overPanel,
                             NoteSounder& sounder) {
    if (!state.placingNote) return {};
    if (!overPanel) return eraseAndLetGo(state, context, sounder);
    state.placingNote = false;
    stopPlaced(state, sounder);
    return {};
}

std::optional<int> notationSubmit(const NotationAnswerState& state, int x, int y) {
    if (!state.notationAnswerOpen || !kNotationPanel.strictlyContains(x, y) || !state.placement) return std::nullopt;
    return state.placement->pitch;
}

PickerStep pickerPress(DisplayState& state, int x, int y, Accidentals accidentals, NoteSounder& sounder) {
    const auto pick = pickOnPicker(state.picker, x, y, accidentals);
    if (!pick) return {};
    PickerStep step{state.pick, pick};
    // A pick stays in state after a release inside the picker, with its note already stopped, so
    // pickHeld decides whether a stop is due.
    if (state.pick && state.pickHeld) sounder.stopNote(state.pick->pitch);
    sounder.startNote(pick->pitch);
    state.pick = pick;
    state.pickHeld = true;
    return step;
}

PickerStep pickerMove(DisplayState& state, int x, int y, Accidentals accidentals, NoteSounder& sounder) {
    if (!state.pickHeld || !state.pick) return {};
    if (!state.picker.rect().strictlyContains(x, y)) {
        PickerStep step{state.pick, std::nullopt};
        sounder.stopNote(state.pick->pitch);
        state.pick.reset();
        // Leaving the picker ends the hold, so coming back with the button down does nothing until
        // the next press.
        state.pickHeld = false;
        return step;
    }
    const auto pick = pickOnPicker(state.picker, x, y, accidentals);
    if (!pick || pick->pitch == state.pick->pitch) return {};
    PickerStep step{state.pick, pick};
    sounder.stopNote(state.pick->pitch);
    sounder.startNote(pick->pitch);
    state.pick = pick;
    return step;
}

PickerStep pickerRelease(DisplayState& state, int x, int y, NoteSounder& sounder) {
    if (!state.pickHeld || !state.pick) return {};
    state.pickHeld = false;
    sounder.stopNote(state.pick->pitch);
    if (state.picker.rect().strictlyContains(x, y)) return {};
    PickerStep step{state.pick, std::nullopt};
    state.pick.reset();
    return step;
}

Hover hoverAt(const DisplayState& state, Drill drill, InputMode mode, int x, int y) {
    const bool keyDown = state.surfaceKeyDown || state.keyboard.heldButton != MouseButton::None ||
                         state.fretboard.heldButton != MouseButton::None;
    if (drill == Drill::Rhythm) return {};
    if (mode == InputMode::Notation && kNotationPanel.strictlyContains(x, y))
        return {kHoverNotationPanel, CursorKind::Score};
    if (mode == InputMode::Piano || mode == InputMode::Guitar) {
        // Tested before the keys and the board, so the picker wins where they overlap.
        if (state.picker.rect().strictlyContains(x, y)) return {kHoverPitchPicker, CursorKind::Arrow};
        const bool over = mode == InputMode::Piano ? state.keyboard.keyBed().strictlyContains(x, y)
                                                   : state.fretboard.board().strictlyContains(x, y);
        if (over) return {kHoverNone, keyDown ? CursorKind::Hand2 : CursorKind::Hand};
    }
    return {};
}

}  // namespace trainer::display
