// The drill engine's side of the shell's hooks (trainer/shell/drill_hooks.h) on Win32. "N E W" and
// "REPEAT" run the question generators of questions.h through the program's NoteOutput, its
// window and microphone, and AUDLL's `metronom`. The answer side (grading, taps, MIDI in, sung
// notes) keeps the shell's stand-in behaviour until it is built.
#include "trainer/drills/answer_entries_win.h"
#include "trainer/drills/drill_context_win.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/shell/drill_hooks.h"
#include "trainer/sound/note_output.h"

namespace trainer::drills {

namespace {

DrillEngine g_engine;

}  // namespace

DrillEngine& drillEngine() { return g_engine; }

void newQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return newQuestion(c); });
}
void repeatQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return repeatQuestion(c); });
}

// ---- the answer side: stand-ins until it is built ----
void startOrStopTest(TrainerState&) {}
void showScore(TrainerState&) {}
void evaluateAnswer(TrainerState&) {}
void answerInterval(TrainerState&, int) {}
void tap(TrainerState& state) {
    if (state.noteOutput)
        state.noteOutput->noteOn(state.drumOnStatus, dataByte(state.config.myDrumNote), 127);
}
void evaluateSung(TrainerState&) {}
void toggleRepeatSteadily(TrainerState&) {}
void toggleMuted(TrainerState&) {}
void eraseTaps(TrainerState&) {}
void answerPitch(TrainerState&, int) {}
void answerName(TrainerState&, int) {}
void chooseName(TrainerState&, int) {}
void answerRhythmUnit(TrainerState&, int) {}
void onTimer(TrainerState&, UINT_PTR) {}
void onBeatClockNote(TrainerState&, UINT, WPARAM) {}
void patternEnded(TrainerState&) {}
void onMidiIn(TrainerState&, DWORD) {}
bool onWaveData(TrainerState&, HWAVEIN, WAVEHDR*) { return false; }

}  // namespace trainer::drills
