/*
 * Clears what one drill and input mode left on the display and sets up the next, recording the
 * pair so that repeated calls for the same surface leave a press or mark in progress alone.
 */
#include "trainer/display/display_state.h"

namespace trainer::display {

KeyboardView pianoModeKeyboard(Drill drill) {
    KeyboardView view = makeKeyboardView(drill == Drill::Melody ? kKeyboardMelody : kKeyboardOtherDrills);
    view.clearCase = true;
    view.echoToPicker = true;
    return view;
}

void selectInputSurface(DisplayState& state, Drill drill, InputMode mode) {
    state.pick.reset();
    state.pickHeld = false;
    state.echo.reset();
    state.surfaceKeyDown = false;
    state.markedKey = kNoKey;
    state.markers.clear();
    state.hints.clear();
    state.notation.placingNote = false;
    state.notation.placement.reset();
    state.hoverTarget = kHoverNone;
    state.surface = std::pair{drill, mode};
    state.picker = pickerBox(drill, mode);
    // Piano means the drum in the rhythm drill, so the keyboard view is left as it was there.
    if (drill != Drill::Rhythm && mode == InputMode::Piano) state.keyboard = pianoModeKeyboard(drill);
    if (mode == InputMode::Guitar) {
        auto& board = state.fretboard;  // the cells keep their hint flags
        board.pressedString = board.pressedFret = board.pressedNote = board.previousNote = -1;
        board.heldButton = MouseButton::None;
        board.soundingNote = 0;
        board.echoToPicker = true;
    }
}

// An unset surface differs from any pair, so the first call selects too.
void followInputSurface(DisplayState& state, Drill drill, InputMode mode) {
    if (state.surface != std::pair{drill, mode}) selectInputSurface(state, drill, mode);
}

}  // namespace trainer::display
