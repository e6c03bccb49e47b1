// Stand-ins for the drill engine while trainer/drills is not built into the program.
#include "trainer/drills/win/drill_hooks.h"

#include "trainer/sound/note_output.h"

namespace trainer::drills {

// The flag tells paint() that a question is already set up, so the first paint does not ask for
// another.
void newQuestion(TrainerState& state) { state.questionPending = true; }
void repeatQuestion(TrainerState&) {}
void levelChanged(TrainerState&) {}
void startOrStopTest(TrainerState&) {}
void showScore(TrainerState&) {}
void evaluateAnswer(TrainerState&) {}
void answerInterval(TrainerState&, int) {}
// Without a note output the tap is silent. Otherwise the configured drum note sounds at 127, the
// highest MIDI velocity.
void tap(TrainerState& state) {
    if (state.noteOutput)
        state.noteOutput->noteOn(state.drumOnStatus, static_cast<std::uint8_t>(state.config.myDrumNote), 127);
}
void evaluateSung(TrainerState&) {}
void toggleRepeatSteadily(TrainerState&) {}
void toggleMuted(TrainerState&) {}
void eraseTaps(TrainerState&) {}
void surfacePress(TrainerState&, int, int, bool) {}
void surfaceRelease(TrainerState&, int, int, bool) {}
void surfaceMove(TrainerState&, int, int, WPARAM) {}
void onTimer(TrainerState&, UINT_PTR) {}
void onBeatClockNote(TrainerState&, UINT, WPARAM) {}
void patternEnded(TrainerState&) {}
void onMidiIn(TrainerState&, DWORD) {}
// False means that the samples were not kept, so the window procedure queues the buffer again
// while the microphone is open and the program is not busy.
bool onWaveData(TrainerState&, HWAVEIN, WAVEHDR*) { return false; }

}  // namespace trainer::drills
