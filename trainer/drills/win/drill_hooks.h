// What the shell hands to the drill engine (trainer/drills) and to the rhythm, MIDI-in and
// microphone handlers. The shell's window procedure decides when; these functions decide what.
//
// trainer/drills provides them (target trainer_drills_win).
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <span>

#include "trainer/model/trainer_state.h"

namespace trainer::drills {

void newQuestion(TrainerState& state);
void repeatQuestion(TrainerState& state);
void levelChanged(TrainerState& state);                   // a level cell was pressed, before the redraw
void startOrStopTest(TrainerState& state);                // the test button
void showScore(TrainerState& state);                      // "SHOW": the score panel (sets busy)
void evaluateAnswer(TrainerState& state);                 // Enter, right button (in the rhythm drill: the taps)
void answerInterval(TrainerState& state, int semitones);  // keys 2..8 with Name input
void tap(TrainerState& state);                            // Space or F12 in the rhythm drill
void evaluateSung(TrainerState& state);                   // Space with Microphone input
void toggleRepeatSteadily(TrainerState& state);           // F5
void toggleMuted(TrainerState& state);                    // F6
void eraseTaps(TrainerState& state);                      // Delete
// The answer surfaces (keyboard, fretboard, staff, name buttons, drum, sliders): a press that hit
// none of the shell's own controls.
void surfacePress(TrainerState& state, int x, int y, bool rightButton);
void surfaceRelease(TrainerState& state, int x, int y, bool rightButton);
void surfaceMove(TrainerState& state, int x, int y, WPARAM keys);
// Window timers 129 (tap time-out) and 128 (test blink).
void onTimer(TrainerState& state, UINT_PTR timerId);
// Beat-clock messages 1471 and 1472 (1473 is handled by the shell, then patternEnded is called).
void onBeatClockNote(TrainerState& state, UINT message, WPARAM noteIndex);
void patternEnded(TrainerState& state);  // redraw of the tap line
// MIDI-in short messages and filled microphone buffers. onWaveData takes the samples of the buffer
// in flight, handed back filled (empty for any other buffer: one returned by a reset or a close,
// or a message from an earlier opening, which is dropped); it returns false when it did not take
// the buffer (the shell then queues it again).
void onMidiIn(TrainerState& state, DWORD shortMessage);
bool onWaveData(TrainerState& state, std::span<const std::uint8_t> samples);

}  // namespace trainer::drills
