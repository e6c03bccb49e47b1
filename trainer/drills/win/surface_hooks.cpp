// The mouse on the answer surfaces of the main screen (the shell's surfacePress, surfaceMove and
// surfaceRelease hooks): the keyboard, fretboard, staff and pitch picker through the display's
// surface input; the name buttons and their selection controls (Name input); the rhythm writer's
// unit buttons (rhythm drill, Notation input). A left press tries a note, a right press answers:
// on the keyboard and the fretboard the held note becomes the answer when the button is released,
// on the staff, a name or a rhythm unit at the press.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "common/midi_message.h"
#include "trainer/drills/answer_slots.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/held_press.h"
#include "trainer/drills/melody_names.h"
#include "trainer/drills/name_examples.h"
#include "trainer/drills/name_selection.h"
#include "trainer/drills/test_run.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/drills/win/microphone_entries.h"
#include "trainer/drills/win/rhythm_entries.h"
#include "trainer/sound/note_output.h"

#include "trainer/display/name_buttons.h"
#include "trainer/display/rhythm_writer.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/name_buttons_paint.h"
#include "trainer/display/win/rhythm_panel_input.h"
#include "trainer/display/win/rhythm_writer_paint.h"
#include "trainer/display/win/surface_input.h"
#include "trainer/display/win/trainer_view.h"

namespace trainer::drills {

namespace {

using display::MouseButton;

// A MIDI status byte has four bits for the channel, so the setting is cut to 0..15; 17 would
// become 1 and could not spill into the message type.
int channelOf(const TrainerState& s) { return s.config.midiChannel & 0x0F; }

// What the student tries sounds with the "My sound" instrument on the configured channel.
void selectMySound(TrainerState& s) {
    // The program change travels through noteOn, which takes a whole status byte. A program change
    // has one data byte, the program, so the last argument is just 0.
    s.noteOutput->noteOn(common::midi::programChangeStatus(channelOf(s)), dataByte(s.config.myProgram), 0);
}

// Gives the display's surface input a way to sound notes without knowing the drill state. The
// hooks below build a new one for each mouse event, so it keeps nothing about a sounding note: the
// start and the stop of one note can come through different objects, and stopNote relies on the
// pitch it is given. Without a note output both calls do nothing.
class ProgramSounder final : public display::NoteSounder {
public:
    explicit ProgramSounder(TrainerState& state) : s_(state) {}
    void startNote(int midi) override {
        if (!s_.noteOutput) return;
        // The output records the note in the internal numbering, while the messages below carry
        // the MIDI number.
        s_.noteOutput->currentNote = static_cast<std::uint16_t>(internalFromMidi(dataByte(midi)));
        // The instrument is selected before every note-on, since a note sounds with the program
        // its channel has when it starts.
        selectMySound(s_);
        s_.noteOutput->noteOn(common::midi::noteOnStatus(channelOf(s_)), dataByte(midi), 127);
    }
    void stopNote(int midi) override {
        if (s_.noteOutput) s_.noteOutput->noteOff(common::midi::noteOffStatus(channelOf(s_)), dataByte(midi), 0);
    }

private:
    TrainerState& s_;
};

// Per-level arrays in the configuration have kLevelCount entries, so a current level outside them
// is read as the default level instead of indexing past the end.
std::size_t levelIndex(const TrainerState& s) {
    return s.currentLevel() < kLevelCount ? s.currentLevel() : kDefaultLevel;
}

// Collects what the display needs to interpret one mouse event. It is built anew for each event,
// so a change of drill, mode or answer count shows at the next one. In the chord drill, 3 given
// notes and 1 answered give notesEntered = max(1, 3) = 3; in the other drills the given notes
// count as 0.
display::SurfaceContext surfaceContext(const TrainerState& s) {
    display::SurfaceContext c;
    c.drill = s.drillType;
    c.mode = s.currentMode();
    c.accidentals = accidentalsOf(s);
    c.notation.drill = s.drillType;
    c.notation.melodicIntervals = s.drillType == DrillType::Intervals && s.intervalKind == IntervalKind::Melodic;
    // A note the question gave (a chord's in the create task) holds its column.
    c.notation.notesEntered = static_cast<int>(std::max(
        s.display->answeredPitches.size(), s.drillType == DrillType::Chords ? s.display->givenPitches.size() : 0));
    c.notation.accidentals = c.accidentals;
    // False only in the melody drill when its answer has no staff slots; the other drills do not
    // ask answerSlots at all.
    c.notation.placeholderAfterErase = s.drillType != DrillType::Melody || answerSlots(drillEngine(s), s).staff > 0;
    c.introRunning = s.introPlaying;
    return c;
}

// ---- Name input -------------------------------------------------------------------------------

// The selection the names edit: the melody's pitch classes, or the level's interval or chord mask.
std::uint32_t selectionOf(const TrainerState& s) { return display::mainScreenView(s).area.names.selection; }

// Changes the selection first and reads the names from the main screen's view afterwards, so the
// repaint shows the new selection. A press that asks for no redraw ends before a device context is
// taken.
void applySelection(TrainerState& s, const display::SelectionPress& press) {
    if (!applyNameSelection(s, drillEngine(s), press).redraw) return;
    common::win::ClientDC dc(mainWindow(s));
    const display::Painter p(dc.get(), s.display->colours);
    display::drawNameSelection(p, s.drillType, display::mainScreenView(s).area.names);
}

void drawNamePressed(TrainerState& s, int item, bool pressed) {
    common::win::ClientDC dc(mainWindow(s));
    const display::Painter p(dc.get(), s.display->colours);
    display::drawNameItemPressed(p, s.drillType, display::mainScreenView(s).area.names, item, pressed);
}

// The note of a melody name, in the octave of the question.
int noteOfName(const TrainerState& s, int item) {
    return melodyNameNote(s.config.melodyKey[levelIndex(s)], item, expectedMelodyNote(drillEngine(s)));
}

// A left press looks for a selection control first and only then for a name. A right press skips
// the controls and can only answer.
void pressName(TrainerState& s, int x, int y, bool right) {
    if (!right) {
        if (auto press = display::selectionControlAt(s.drillType, x, y)) {
            applySelection(s, *press);
            return;
        }
    }
    const auto item = display::nameItemAt(s.drillType, x, y);
    if (!item) return;
    if (right) {
        // Bit n of the selection stands for name n, so item 3 is tested with 1 << 3 = 8. A right
        // press on a name outside the selection is ignored, while a left press below still tries
        // it. Melody answers are given as notes, those of the other drills as the item's index.
        if (selectionOf(s) & (1u << *item)) {
            answerName(s, s.drillType == DrillType::Melody ? noteOfName(s, *item) : *item);
        }
        return;
    }
    drawNamePressed(s, *item, true);
    // Held before the check for a note output, so releaseName can raise the button again even when
    // nothing sounds.
    holdName(s.drillSession->held, *item);
    chooseName(s, s.drillType == DrillType::Melody ? noteOfName(s, *item) : *item);
    if (!s.noteOutput) return;
    selectMySound(s);
    const DrillEngine& engine = drillEngine(s);
    const IntervalQuestion& interval = engine.interval(s.intervalKind);
    NameExample example;
    example.drill = s.drillType;
    example.item = *item;
    example.level = s.currentLevel();
    example.channel = channelOf(s);
    example.midi = s.noteOutput->useMidi != 0;
    example.volume = s.config.volume;
    example.noteOfName = noteOfName(s, *item);
    // Without a valid interval question the example starts from 60, middle C.
    example.firstNote = interval.valid ? interval.first : 60;
    example.descending = interval.descending;
    example.harmonic = s.intervalKind == IntervalKind::Harmonic;
    example.chords = &s.chords;
    example.guitarChords = engine.chord.guitar;
    example.chordShift = engine.chord.shift;
    example.arpeggio = s.chordArpeggio;
    NoteOutputSound sound(s.noteOutput);
    // What the example leaves to be stopped goes into the held press, where releaseName finds it.
    holdExample(s.drillSession->held, playNameExample(example, sound));
}

// Ends what pressName began: raises the button that was held, if there was one, and sends a
// note-off for each note still to be stopped. The hook calls it for either button, so a release
// with nothing held has to be harmless to the drawing, which is why the item is optional.
void releaseName(TrainerState& s) {
    const NameRelease released = releaseHeldName(s.drillSession->held);
    if (released.item) drawNamePressed(s, *released.item, false);
    if (s.noteOutput)
        for (int note : released.notesToStop)
            s.noteOutput->noteOff(common::midi::noteOffStatus(channelOf(s)), dataByte(note), 0);
}

// ---- the rhythm writer ------------------------------------------------------------------------

bool customPatternSource(const TrainerState& s) {
    return s.config.rhythmCustomPatterns != 0 || s.config.rhythmOneCustomPattern != 0;
}

// The marks come from the custom pattern's units or from the mask kept for the level, as
// writerUnitMask decides. The final mask drops bits that belong to no unit: a stored -1, with all
// 32 bits set, leaves exactly kAllUnits.
display::UnitMarks unitMarks(const TrainerState& s) {
    return static_cast<display::UnitMarks>(writerUnitMask(
               customPatternSource(s), static_cast<std::uint32_t>(s.config.rhythmUnitMask[levelIndex(s)]),
               drillEngine(s).rhythm.units)) &
           display::kAllUnits;
}

// A left press plays the unit: each of its 12 ticks a "My Drum" note or a release, one tick apart.
void playUnit(TrainerState& s, int unit) {
    if (!s.noteOutput || unit < 0 || unit >= static_cast<int>(kRhythmUnits.size())) return;
    // A beat of 60000 / tempo ms has 12 ticks, hence 5000 / tempo: 50 ms at tempo 100, 41 ms at
    // 120 after rounding down. A tempo of 0 counts as 100, which also avoids a division by zero.
    const std::uint32_t tickMs = 5000 / (drillEngine(s).tempo ? drillEngine(s).tempo : 100);
    const auto note = dataByte(s.config.myDrumNote);
    for (char step : kRhythmUnits[static_cast<std::size_t>(unit)]) {
        // Only an 'l' strikes the drum; any other character sends a note-off, so a rest over
        // several ticks repeats it.
        if (step == 'l') s.noteOutput->noteOn(s.drumOnStatus, note, 120);
        else s.noteOutput->noteOff(s.drumOffStatus, note, 0);
        s.noteOutput->pause(tickMs);
    }
}

// Tries the unit buttons first, and a press on one ends here even if the unit is unmarked and
// nothing happens. What is left is editing the marks, which needs the left button and patterns
// that are not custom.
void pressRhythmWriter(TrainerState& s, int x, int y, bool right) {
    const display::UnitMarks marks = unitMarks(s);
    if (auto unit = display::rhythmUnitButtonAt(x, y)) {
        if (!display::unitMarked(marks, *unit)) return;
        if (right) {
            answerRhythmUnit(s, *unit);
            // Remembered so that surfaceRelease can tell the end of this press from an unrelated
            // release and call rhythmUnitReleased.
            holdRhythmUnit(s.drillSession->held);
        } else {
            playUnit(s, *unit);
        }
        return;
    }
    // The marks of a custom pattern are the pattern's: there is no selection to edit.
    if (right || customPatternSource(s)) return;
    // Starts as a copy of the marks, so a press that hits no control, or All and One during a
    // test, compares equal below and neither stores nor redraws anything. The check boxes leave
    // the test to toggleUnitMark, which is told whether one is running.
    display::UnitMarks changed = marks;
    if (auto box = display::rhythmUnitCheckBoxAt(x, y))
        changed = display::toggleUnitMark(marks, *box, testRunning(drillEngine(s)));
    else if (display::kRhythmAllButton.contains(x, y) && !testRunning(drillEngine(s))) changed = display::kAllUnits;
    else if (display::kRhythmOneButton.contains(x, y) && !testRunning(drillEngine(s))) changed = display::kOnlyQuarter;
    if (changed == marks) return;
    // The configuration keeps the marks for this level and the display keeps its own copy; both
    // are set before the buttons are redrawn.
    s.config.rhythmUnitMask[levelIndex(s)] = static_cast<std::uint32_t>(changed);
    s.display->unitMarks = changed;
    common::win::ClientDC dc(mainWindow(s));
    const display::Painter p(dc.get(), s.display->colours);
    display::drawRhythmUnitButtons(p, changed);
}

// ---- the rhythm panel (Drum and Microphone inputs) ---------------------------------------------

enum class PanelMouse { Press, Drag, Release };

// Passes one press, drag or release to the display's rhythm panel and hands the resulting event to
// the drill. The inner block gives the device context back before the tap or the event is acted
// on. A press counts as a tap only if no panel control took it, so a control is never also a drum
// beat.
void rhythmPanelMouse(TrainerState& s, int x, int y, PanelMouse what) {
    display::RhythmPanelContext context;
    context.metronomeOn = s.beatBlock.metronomeOn.load() != 0;
    context.midiOutput = s.noteOutput && s.noteOutput->useMidi != 0;
    context.beatsPerBar = s.rhythmBeats();
    context.mode = s.currentMode();
    display::RhythmPanelEvent event;
    {
        common::win::ClientDC dc(mainWindow(s));
        switch (what) {
        case PanelMouse::Press: event = display::rhythmPanelPress(dc.get(), *s.display, context, x, y); break;
        case PanelMouse::Drag: event = display::rhythmPanelDrag(dc.get(), *s.display, context, x, y); break;
        case PanelMouse::Release: event = display::rhythmPanelRelease(dc.get(), *s.display, context, x, y); break;
        }
    }
    // A click on the drum is a tap.
    if (what == PanelMouse::Press && !event.handled && s.currentMode() == kDrum &&
        display::kDrumPicture.contains(x, y)) {
        tap(s);
        return;
    }
    rhythmPanelEvent(s, event);
}

}  // namespace

// Routes a press by mode and drill, and drops it while there is no display or the drill is busy.
// The order matters: the microphone panel comes first, then the rhythm drill whatever its mode,
// then the names, and what remains goes to the display's surfaces.
void surfacePress(TrainerState& s, int x, int y, bool right) {
    if (!s.display || s.busy) return;
    const InputMode mode = s.currentMode();
    // The panel is called first and so sees the press in every drill. In the rhythm drill a press
    // it does not take goes on to the rhythm panel; in the others microphone input ends here.
    if (mode == InputMode::Microphone && (microphonePanelPress(s, x, y, right) || s.drillType != DrillType::Rhythm))
        return;
    if (s.drillType == DrillType::Rhythm) {
        if (mode == InputMode::Notation) pressRhythmWriter(s, x, y, right);
        else if (!right) rhythmPanelMouse(s, x, y, PanelMouse::Press);
        return;
    }
    if (mode == InputMode::Name) {
        pressName(s, x, y, right);
        return;
    }
    // A complete answer (or none asked) closes the staff: no note is placed beyond it.
    if (mode == InputMode::Notation && !staffTakesNotes(drillEngine(s), s))
        s.display->notation.notationAnswerOpen = false;
    ProgramSounder sounder(s);
    display::SurfaceResult result;
    {
        common::win::ClientDC dc(mainWindow(s));
        result = display::surfacePress(dc.get(), *s.display, surfaceContext(s), x, y,
                                       right ? MouseButton::Right : MouseButton::Left, sounder);
    }
    if (!result.submitPitch) return;
    // The staff answers at the press; a key or fret when the button comes up.
    if (mode == InputMode::Notation) {
        answerPitch(s, *result.submitPitch);
    } else {
        // The question is held with the pitch, so the answer given at the release is tied to the
        // question that stood at the press.
        holdAnswer(s.drillSession->held, *result.submitPitch, currentQuestion(s));
    }
}

void surfaceMove(TrainerState& s, int x, int y, WPARAM keys) {
    if (!s.display || s.busy) return;
    if (s.currentMode() == InputMode::Microphone) {
        microphonePanelMove(s, x, y, keys);
        // While the threshold is being dragged, the move must not also drag a control of the
        // rhythm panel.
        if (s.drillType != DrillType::Rhythm || s.display->micPanel.thresholdGrab) return;
    }
    if (s.currentMode() == InputMode::Name && s.drillType != DrillType::Rhythm) return;
    // The rhythm drill with Notation input is not caught here and goes on to the display's move
    // handling below.
    if (s.drillType == DrillType::Rhythm && s.currentMode() != InputMode::Notation) {
        if (keys & MK_LBUTTON) rhythmPanelMouse(s, x, y, PanelMouse::Drag);
        return;
    }
    ProgramSounder sounder(s);
    const auto context = surfaceContext(s);
    common::win::ClientDC dc(mainWindow(s));
    // Whatever is held is let go when the pointer reaches the client's edge.
    if ((keys & MK_LBUTTON) && display::pointerAtEdge(display::kClientRect, x, y)) {
        // Once the pointer has left the window the button-up may not arrive here, so a key still
        // down would go on sounding. The release is given early instead.
        display::surfaceRelease(dc.get(), *s.display, context, x, y, MouseButton::Left, sounder);
        return;
    }
    display::setCursor(display::surfaceMove(dc.get(), *s.display, context, x, y, sounder));
}

// Unlike the press and the move, a release is not dropped while the drill is busy; otherwise
// something pressed before would stay held.
void surfaceRelease(TrainerState& s, int x, int y, bool right) {
    if (!s.display) return;
    if (s.currentMode() == InputMode::Microphone) {
        microphonePanelRelease(s, x, y, right);
        if (s.drillType != DrillType::Rhythm) return;
    }
    if (s.drillType != DrillType::Rhythm && s.currentMode() == InputMode::Name) {
        releaseName(s);
        return;
    }
    if (s.drillType == DrillType::Rhythm) {
        if (s.currentMode() != InputMode::Notation) {
            if (!right) rhythmPanelMouse(s, x, y, PanelMouse::Release);
        } else if (releaseHeldRhythmUnit(s.drillSession->held, right)) {
            rhythmUnitReleased(s);
        }
        return;
    }
    ProgramSounder sounder(s);
    {
        // The display lets go of the key and the device context is returned before the answer
        // below is handled.
        common::win::ClientDC dc(mainWindow(s));
        display::surfaceRelease(dc.get(), *s.display, surfaceContext(s), x, y,
                                right ? MouseButton::Right : MouseButton::Left, sounder);
    }
    // Yields an answer only if surfacePress held one and this button's release ends it; the pitch
    // and question are those of the press.
    if (const auto answer = releaseHeldAnswer(s.drillSession->held, right))
        answerPitch(s, answer->pitch, answer->question);
}

}  // namespace trainer::drills
