// What the mouse does on the answer surfaces (keyboard, fretboard, NotationPanel, PitchPicker):
// the state changes and the notes sounded, without drawing. Each step returns what changed so the
// Win32 side can draw exactly that (win/surface_input.h does both in one call).
//
// Notes are sounded through a NoteSounder, which the program implements with its NoteOutput:
// startNote makes the note the current note (MIDI - 35), sends the program change to the answer
// instrument and a note-on on the configured channel; stopNote sends the note-off.
#pragma once

#include "trainer/display/display_state.h"

#include <optional>

namespace trainer::display {

class NoteSounder {
public:
    virtual ~NoteSounder() = default;
    virtual void startNote(int midi) = 0;
    virtual void stopNote(int midi) = 0;
};

// ---- keyboard and fretboard ----

struct KeyboardStep {
    KeyChange change;
    std::optional<int> submitPitch;  // a right press answers with this pitch (to answer evaluation)
};
KeyboardStep keyboardPress(KeyboardView& view, int x, int y, MouseButton button, NoteSounder& sounder);
KeyChange keyboardDrag(KeyboardView& view, int x, int y, NoteSounder& sounder);
KeyChange keyboardRelease(KeyboardView& view, NoteSounder& sounder);

struct FretboardStep {
    FretChange change;
    std::optional<FretHit> pressed;   // the cell now held
    std::optional<FretHit> released;  // the cell let go
    std::optional<int> submitPitch;
};
FretboardStep fretboardPress(FretboardView& view, int x, int y, MouseButton button, NoteSounder& sounder);
FretboardStep fretboardDrag(FretboardView& view, int x, int y, NoteSounder& sounder);
FretboardStep fretboardRelease(FretboardView& view, NoteSounder& sounder);

// ---- NotationPanel ----

struct NotationContext {
    Drill drill = Drill::Melody;
    bool melodicIntervals = false;  // the create-an-interval task: answers go to column 1
    int notesEntered = 0;           // notes already answered or entered
    Accidentals accidentals = Accidentals::Sharps;
    bool placeholderAfterErase = false;  // the question has more than one note, or intervals/chords
};

struct NotationStep {
    std::optional<ColumnErase> erase;  // the column to clear (its staff lines restored)
    int column = 0;
    std::optional<Placement> placed;  // the grey note to draw in the column
    bool writePlaceholder = false;    // write "x" again under the erased column
};
// Left press: places a note when the press is strictly inside the panel, on a band, while an
// answer is open.
NotationStep notationPress(NotationAnswerState& state, const NotationContext& context, int x, int y,
                           NoteSounder& sounder);
// Mouse move with the note held: re-places inside the panel (sounding again only on a new pitch);
// outside it, erases the column, silences the note and lets go.
NotationStep notationMove(NotationAnswerState& state, const NotationContext& context, int x, int y,
                          NoteSounder& sounder);
// Left release: silences; the grey note stays when released over the panel, else it is erased.
NotationStep notationRelease(NotationAnswerState& state, const NotationContext& context, bool overPanel,
                             NoteSounder& sounder);
// Right press inside the panel while the answer is open: the placed pitch goes to evaluation.
std::optional<int> notationSubmit(const NotationAnswerState& state, int x, int y);

// ---- PitchPicker ----

struct PickerStep {
    std::optional<PickerPick> erased;
    std::optional<PickerPick> drawn;
};
PickerStep pickerPress(DisplayState& state, int x, int y, Accidentals accidentals, NoteSounder& sounder);
PickerStep pickerMove(DisplayState& state, int x, int y, Accidentals accidentals, NoteSounder& sounder);
PickerStep pickerRelease(DisplayState& state, int x, int y, NoteSounder& sounder);

// ---- pointer ----

enum class CursorKind { Arrow, Hand, Hand2, Score };
struct Hover {
    int target = kHoverNone;
    CursorKind cursor = CursorKind::Arrow;
};
// The hover target and cursor for a pointer position in a drill and input mode.
Hover hoverAt(const DisplayState& state, Drill drill, InputMode mode, int x, int y);

}  // namespace trainer::display
