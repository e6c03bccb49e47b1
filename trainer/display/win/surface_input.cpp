/*
 * Turns mouse presses, moves and releases on the answer surfaces into small repaints. For each
 * event a step function works out what changed in the DisplayState, and a helper here paints just
 * that change, so the surface is not redrawn as a whole. A press starts a hold, moves drag it and
 * the release ends it, all three sharing the held buttons, the pick, the echo and the hover target
 * kept in that state. Markers are stored as a list of pitches, which lets a released key or fret
 * get its marker back.
 */
#include "trainer/display/win/surface_input.h"

#include "trainer/display/win/canvas.h"
#include "trainer/display/win/fretboard_paint.h"
#include "trainer/display/win/keyboard_paint.h"
#include "trainer/display/win/staff_paint.h"

namespace trainer::display {
namespace {

// The old echo is erased while the state still holds it, because its own data tells eraseEcho what
// to remove. Passing nullopt only erases.
void replaceEcho(const Painter& p, DisplayState& state, std::optional<PickerEcho> echo) {
    if (state.echo) eraseEcho(p, state.picker, *state.echo);
    state.echo = std::move(echo);
    if (state.echo) drawEcho(p, *state.echo);
}

// A drag from one key to another carries both a released and a pressed key in one change. The
// released key is painted first, then the pressed one.
void drawKeyChange(const Painter& p, DisplayState& state, const SurfaceContext& context, const KeyChange& change) {
    auto& kb = state.keyboard;
    const KeyboardLook look{true, context.chordEditor};
    if (change.released) {
        // a key drawn up again shows its hint dot and marker again
        drawKeyUp(p, kb, *change.released);
        // `released` counts keys from the keyboard's lowest one, while hints and markers hold
        // pitches. With lowestPitch 48, released key 4 is pitch 52.
        const int pitch = kb.lowestPitch + *change.released;
        for (const int h : state.hints)
            if (h == pitch) drawKeyHintDot(p, kb, pitch);
        for (const int m : state.markers)
            if (m == pitch) drawKeyMarker(p, kb, pitch);
    }
    if (change.pressed) drawKeyDown(p, kb, *change.pressed, look);
    // The keys are already painted here, so returning skips nothing but the echo.
    if (!kb.echoToPicker || context.introRunning) return;
    // A pressed key takes precedence: a drag swaps the old echo for the new one directly, and the
    // picker is cleared only by a release without a new press. A change with neither leaves the
    // echo alone.
    if (change.pressed) replaceEcho(p, state, keyEcho(kb, state.picker, *change.pressed, context.accidentals));
    else if (change.released) replaceEcho(p, state, std::nullopt);
}

// Works like drawKeyChange: the released cell is restored before the held one is drawn, and the
// echo follows last.
void drawFretChange(const Painter& p, DisplayState& state, const SurfaceContext& context, const FretboardStep& step) {
    auto& board = state.fretboard;
    if (step.released) {
        restoreFretCell(p, board, step.released->string, step.released->fret);
        for (const int m : state.markers)
            if (m == step.released->pitch()) drawFretMarker(p, board, step.released->string, step.released->fret);
    }
    if (step.pressed) drawFretHeld(p, board, step.pressed->string, step.pressed->fret);
    if (!board.echoToPicker || context.introRunning) return;
    if (step.pressed) replaceEcho(p, state, fretEcho(state.picker, step.pressed->pitch(), context.accidentals));
    else if (step.released) replaceEcho(p, state, std::nullopt);
}

// Erasing comes first because both halves use the same column; the other way round, the erase
// would wipe the note just drawn. A placement that yields no drawing paints nothing.
void drawNotationStep(const Painter& p, const NotationStep& step) {
    if (step.erase) eraseColumn(p, *step.erase, step.column, step.writePlaceholder);
    if (step.placed)
        if (const auto note = placementDrawing(*step.placed, step.column)) drawNote(p, *note);
}

void drawPickerStep(const Painter& p, const DisplayState& state, const PickerStep& step) {
    if (step.erased) erasePick(p, state.picker, *step.erased);
    if (step.drawn) drawPick(p, state.picker, *step.drawn);
}

bool pickerShown(const SurfaceContext& c) {
    return c.drill != Drill::Rhythm && (c.mode == InputMode::Piano || c.mode == InputMode::Guitar);
}

}  // namespace

SurfaceResult surfacePress(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, MouseButton button,
                           NoteSounder& sounder) {
    const Painter p(dc, state.colours);
    SurfaceResult result;
    if (context.drill == Drill::Rhythm) return result;
    // The picker is tested before the keyboard and fretboard, and a press inside it ends here. A
    // right press there counts as on the surface but submits nothing.
    if (pickerShown(context) && state.picker.rect().strictlyContains(x, y)) {
        result.onSurface = true;
        if (button == MouseButton::Left)
            drawPickerStep(p, state, pickerPress(state, x, y, context.accidentals, sounder));
        return result;
    }
    switch (context.mode) {
    case InputMode::Piano: {
        const auto step = keyboardPress(state.keyboard, x, y, button, sounder);
        // Without a pressed key the press missed, so the result stays empty and the cursor is left
        // as it was.
        if (!step.change.pressed) break;
        result.onSurface = true;
        result.submitPitch = step.submitPitch;
        state.surfaceKeyDown = true;
        drawKeyChange(p, state, context, step.change);
        setCursor(CursorKind::Hand2);
        break;
    }
    case InputMode::Guitar: {
        const auto step = fretboardPress(state.fretboard, x, y, button, sounder);
        if (!step.pressed) break;
        result.onSurface = true;
        result.submitPitch = step.submitPitch;
        state.surfaceKeyDown = true;
        drawFretChange(p, state, context, step);
        setCursor(CursorKind::Hand2);
        break;
    }
    case InputMode::Notation: {
        if (!kNotationPanel.strictlyContains(x, y)) break;
        result.onSurface = true;
        // On the staff the left button places a note and the other button submits one. onSurface
        // is true even when no pitch comes back.
        if (button == MouseButton::Left)
            drawNotationStep(p, notationPress(state.notation, context.notation, x, y, sounder));
        else result.submitPitch = notationSubmit(state.notation, x, y);
        break;
    }
    case InputMode::Name:
    case InputMode::Microphone: break;
    }
    return result;
}

CursorKind surfaceMove(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, NoteSounder& sounder) {
    const Painter p(dc, state.colours);
    const Hover hover = hoverAt(state, context.drill, context.mode, x, y);
    // Must be worked out before the next line overwrites hoverTarget, since leaving the panel
    // shows only as a difference between the old and new targets.
    const bool leftPanel = state.hoverTarget == kHoverNotationPanel && hover.target != kHoverNotationPanel;
    state.hoverTarget = hover.target;
    if (context.drill == Drill::Rhythm) return hover.cursor;
    // Tests pickHeld and not the pointer's position, so a held pick keeps receiving moves outside
    // the picker.
    if (pickerShown(context) && state.pickHeld)
        drawPickerStep(p, state, pickerMove(state, x, y, context.accidentals, sounder));
    switch (context.mode) {
    case InputMode::Piano: drawKeyChange(p, state, context, keyboardDrag(state.keyboard, x, y, sounder)); break;
    case InputMode::Guitar: drawFretChange(p, state, context, fretboardDrag(state.fretboard, x, y, sounder)); break;
    case InputMode::Notation: {
        auto& n = state.notation;
        if (n.placingNote) {
            drawNotationStep(p, notationMove(n, context.notation, x, y, sounder));
        } else if (leftPanel && n.notationAnswerOpen && n.placement) {
            // the grey note of an answer not yet submitted goes when the pointer leaves the panel
            if (const auto erase =
                    columnErase(n.currentColumn, n.columns[static_cast<std::size_t>(n.currentColumn)].noteTop))
                eraseColumn(p, *erase, n.currentColumn, context.notation.placeholderAfterErase);
            // Clearing the placement also keeps the erase from running again on the next time the
            // pointer leaves.
            n.placement.reset();
        }
        break;
    }
    case InputMode::Name:
    case InputMode::Microphone: break;
    }
    return hover.cursor;
}

void surfaceRelease(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, MouseButton button,
                    NoteSounder& sounder) {
    const Painter p(dc, state.colours);
    if (context.drill == Drill::Rhythm) return;
    if (pickerShown(context) && button == MouseButton::Left)
        drawPickerStep(p, state, pickerRelease(state, x, y, sounder));
    switch (context.mode) {
    case InputMode::Piano:
        // Only the button that holds the key lets it go; releasing the other one leaves it down.
        if (state.keyboard.heldButton == button)
            drawKeyChange(p, state, context, keyboardRelease(state.keyboard, sounder));
        break;
    case InputMode::Guitar:
        if (state.fretboard.heldButton == button)
            drawFretChange(p, state, context, fretboardRelease(state.fretboard, sounder));
        break;
    case InputMode::Notation:
        if (button == MouseButton::Left)
            drawNotationStep(
                p, notationRelease(state.notation, context.notation, kNotationPanel.strictlyContains(x, y), sounder));
        break;
    case InputMode::Name:
    case InputMode::Microphone: break;
    }
    // The flag is recomputed after the release steps have run, so the hover cursor returns only
    // when the last held key or fret goes up.
    const bool wasDown = state.surfaceKeyDown;
    state.surfaceKeyDown =
        state.keyboard.heldButton != MouseButton::None || state.fretboard.heldButton != MouseButton::None;
    if (wasDown && !state.surfaceKeyDown) setCursor(hoverAt(state, context.drill, context.mode, x, y).cursor);
}

void showMarker(HDC dc, DisplayState& state, Drill drill, InputMode mode, int pitch, std::optional<int> chordString) {
    const Painter p(dc, state.colours);
    if (mode == InputMode::Piano) {
        // Checked before erasing, so a pitch outside this keyboard leaves the existing markers in
        // place.
        if (!keyForPitch(state.keyboard, pitch)) return;  // not on this keyboard
        // Has to precede push_back, as eraseMarkers empties the list. In the chords drill it is
        // skipped and markers add up, one per call.
        if (drill != Drill::Chords) eraseMarkers(dc, state, mode);
        state.markers.push_back(pitch);
        drawKeyMarker(p, state.keyboard, pitch);
    } else if (mode == InputMode::Guitar) {
        if (drill != Drill::Chords) eraseMarkers(dc, state, mode);
        state.markers.push_back(pitch);
        drawFretMarkersForPitch(p, state.fretboard, pitch, drill == Drill::Chords ? chordString : std::nullopt);
    }
}

void eraseMarkers(HDC dc, DisplayState& state, InputMode mode) {
    const Painter p(dc, state.colours);
    if (mode == InputMode::Piano) {
        for (const int pitch : state.markers) eraseKeyMarker(p, state.keyboard, pitch);
    } else if (mode == InputMode::Guitar && !state.markers.empty()) {
        drawFretboard(p, state.fretboard);  // the board again, with its hints and without markers
    }
    // The list is emptied in every mode, including those where nothing was painted over.
    state.markers.clear();
}

}  // namespace trainer::display
