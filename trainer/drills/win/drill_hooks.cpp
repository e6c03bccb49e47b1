// The drill engine's side of the shell's hooks (trainer/drills/win/drill_hooks.h) on Win32. "N E W" and
// "REPEAT" run the question generators of questions.h through the program's NoteOutput, its
// window and microphone, and AUDLL's `metronom`; the window timers go to the test blink, the tap
// time-out and the microphone's held buffer. The answers are in answer_hooks.cpp, the mouse in
// surface_hooks.cpp, taps in rhythm_hooks.cpp, MIDI input in midi_in_hooks.cpp and the
// microphone in microphone_hooks.cpp.
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/drills/drill_session.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/microphone_entries.h"
#include "trainer/sound/note_output.h"

namespace trainer::drills {

DrillEngine& drillEngine(const TrainerState& state) { return state.drillSession->engine; }

void newQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return newQuestion(c); });
}
void repeatQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return repeatQuestion(c); });
}

// The melody's name selection starts again from the new level's scale, and the pipes' boxes the
// redraw shows are that selection.
void levelChanged(TrainerState& state) {
    DrillEngine& engine = drillEngine(state);
    followMelodyNameSelection(engine, state);
    if (state.display) state.display->melodyNameMask = engine.melodyNameMask;
}

void onTimer(TrainerState& state, UINT_PTR timerId) {
    if (timerId == kTestBlinkTimer) blinkTestLabel(state);
    else if (timerId == kTapTimeoutTimer && state.drillType == DrillType::Rhythm && !state.busy) tapTimeout(state);
    else if (timerId == kMicRequeueTimer) microphoneRequeueTimer(state);
}

}  // namespace trainer::drills
