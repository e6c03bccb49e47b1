// MIDI keyboard input on Win32: every short message that MM_MIM_DATA delivers is routed by
// trainer/sound/midi_input.h into actions, which are carried out here in order: the echo to MIDI
// out, a key written on the staff, a tap, an answer, a replay.
#include <windows.h>
#include <mmsystem.h>

#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/sound/midi_input.h"
#include "trainer/sound/note_output.h"

#include "trainer/display/display_state.h"
#include "trainer/display/staff.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/staff_paint.h"

namespace trainer::drills {

namespace {

// Built afresh for each message, so a changed drill, input mode or key assignment counts from the
// next message on.
sound::MidiInputSettings midiSettings(const TrainerState& s) {
    sound::MidiInputSettings m;
    m.drill = s.drillType;
    m.input = s.currentMode();
    m.busy = s.busy != 0;
    m.evaluateEachNote = s.config.evaluateEachNote != 0;
    m.evaluateKey = s.config.evaluateKey;
    m.repeatKey = s.config.repeatKey;
    m.eraseKey = s.config.eraseKey;
    // Only the low four bits are kept, which holds the channel to 0..15: a stored 16 becomes 0,
    // and 17 becomes 1.
    m.channel = static_cast<std::uint8_t>(s.config.midiChannel & 0x0F);
    m.mySound = dataByte(s.config.myProgram);
    m.questionPending = s.questionPending;
    return m;
}

// Notation input: the key is shown in the staff's current answer column.
void writeOnStaff(TrainerState& s, int key) {
    if (!s.display) return;
    const bool create = s.drillType == DrillType::Intervals && s.intervalKind == IntervalKind::Melodic;
    // The column follows from how many pitches are already answered; the melodic interval question
    // is passed on as a case of its own.
    const int column = display::targetColumn(s.drillType, create, static_cast<int>(s.display->answeredPitches.size()));
    const auto note = display::givenNote(key, accidentalsOf(s), column);
    // A key that yields no note for this column leaves the staff untouched.
    if (!note) return;
    drawOnWindow(s,
                 [&](HDC dc, display::DisplayState& d) { display::drawNote(display::Painter(dc, d.colours), *note); });
}

// The status byte alone picks the call, so velocity plays no part. Whatever is not a note-off goes
// through noteOn, program changes included, with both data bytes unchanged.
void echo(TrainerState& s, const sound::MidiAction& a) {
    if (!s.noteOutput) return;
    if (common::midi::kindOf(a.status) == common::midi::kNoteOff) s.noteOutput->noteOff(a.status, a.data1, a.data2);
    else s.noteOutput->noteOn(a.status, a.data1, a.data2);
}

}  // namespace

// The settings are read once, before the first action runs, so an action that changes the drill's
// state cannot alter how this same message was routed. The time stamp comes from timeGetTime, the
// clock that taps are measured on.
void onMidiIn(TrainerState& s, DWORD shortMessage) {
    const auto actions = sound::routeMidiMessage(s.midiInput, s.taps, midiSettings(s), shortMessage, timeGetTime());
    for (const sound::MidiAction& a : actions) {
        switch (a.kind) {
        case sound::MidiActionKind::SetCurrentNote:
            if (s.noteOutput) s.noteOutput->currentNote = static_cast<std::uint16_t>(a.value);
            break;
        case sound::MidiActionKind::ProgramChange:
        case sound::MidiActionKind::Echo: echo(s, a); break;
        case sound::MidiActionKind::WriteNote: writeOnStaff(s, a.value); break;
        case sound::MidiActionKind::Tap: tap(s); break;
        case sound::MidiActionKind::EvaluateTaps: evaluateTappedRhythm(s); break;
        case sound::MidiActionKind::EraseTaps: eraseTaps(s); break;
        case sound::MidiActionKind::Replay: repeatQuestion(s); break;
        // answerPitch takes MIDI note numbers. The melody action carries an internal note and is
        // converted first; interval and chord actions pass their value straight on.
        case sound::MidiActionKind::EvaluateMelodyNote: answerPitch(s, midiFromInternal(a.value)); break;
        case sound::MidiActionKind::EvaluateIntervalNote:
        case sound::MidiActionKind::EvaluateChordNote: answerPitch(s, a.value); break;
        }
    }
}

}  // namespace trainer::drills
