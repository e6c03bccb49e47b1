// The drill engine's entry points for the shell: "N E W" (newQuestion) and "REPEAT" or Ctrl
// (repeatQuestion), for all four drills. They read the drill, level, input mode and settings from
// TrainerState, keep the questions they make in DrillEngine, sound them through QuestionSound,
// show prompts through QuestionScreen and hand rhythm patterns to the beat clock (AUDLL's
// `metronom`) through the TimerService.
//
// Wiring on Win32 (drill_hooks.cpp): one DrillEngine for the program's life, a DrillContext
// built per call from the program's NoteOutput, window, microphone and a WinmmTimerService on
// `metronom` with the state's BeatBlock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beatclock/clock_ports.h"
#include "common/random_source.h"
#include "trainer/drills/answer_state.h"
#include "trainer/drills/chords.h"
#include "trainer/drills/drill_ports.h"
#include "trainer/drills/intervals.h"
#include "trainer/drills/melody.h"
#include "trainer/drills/rhythm.h"
#include "trainer/model/trainer_state.h"

namespace trainer::drills {

// The questions made, and what the generators remember between them. Part of the answer side
// (grading) reads the stored questions from here.
struct DrillEngine {
    // Melody: internal note numbers (MIDI - 35).
    MelodyMemory melodyMemory;
    std::vector<int> melodyNotes;
    // Rhythm: the pattern, and the notes the clock plays at level 0 (it reads them while it runs).
    RhythmMemory rhythmMemory;
    RhythmPattern rhythm;
    std::array<std::uint16_t, 28> eventNotes{};
    std::uint32_t tempo = 100;                      // beats per minute, from the rhythm panel's slider (40..140)
    const std::vector<int>* editorUnits = nullptr;  // set while the pattern editor plays its pattern
    // Intervals: one generator per kind.
    IntervalMemory melodicMemory, harmonicMemory;
    IntervalQuestion melodic, harmonic;
    // Chords.
    ChordMemory chordMemory;
    ChordQuestion chord;
    // The pitch classes chosen on the melody's name buttons (Name input), and the drill and level
    // of the question before: the set starts as the level's scale on every change of either.
    std::uint16_t melodyNameMask = 0x0FFF;
    DrillType melodyNameDrill = DrillType::Rhythm;
    int melodyNameLevel = -1;
    // The answer side: today's score, the answer to the current question, the test.
    AnswerState answers;

    const IntervalQuestion& interval(IntervalKind kind) const {
        return kind == IntervalKind::Melodic ? melodic : harmonic;
    }
};

struct DrillContext {
    TrainerState& state;
    DrillEngine& engine;
    QuestionSound& sound;
    QuestionScreen& screen;
    DrillDevices& devices;
    beatclock::TimerService& timers;
    common::RandomSource& random;
};

// Makes and plays a question for the current drill. False when nothing could be asked (the
// question-pending flag is then cleared, and the screen was told why where a setting must change).
// Either way the answer to the previous question is over: only a question that was asked is graded.
bool newQuestion(DrillContext& context);

// A level change or a switch to the melody drill sets the melody's name selection back to the
// level's scale; choices on the name buttons hold otherwise. newQuestion calls it first.
void followMelodyNameSelection(DrillEngine& engine, const TrainerState& state);

// Plays the stored question of the current drill again. False when there is none yet.
bool repeatQuestion(DrillContext& context);

// The running program's engine, kept in its drill session (drill_session.h, drill_hooks.cpp).
DrillEngine& drillEngine(const TrainerState& state);

// Texts of the notices.
inline constexpr char kNoScaleNotesText[] =
    "The scale chosen for this level has no note. Choose another scale or other notes.";
inline constexpr char kSingleScaleNoteText[] =
    "The scale chosen for this level has a single note, so no melody can move. Choose a scale of two notes or more.";
inline constexpr char kNoCustomMelodyText[] = "There is no custom melody at this level.";
inline constexpr char kNoRhythmUnitText[] = "No rhythm unit is chosen for this level.";
inline constexpr char kSilentRhythmText[] = "The rhythm units chosen for this level hold no note.";
inline constexpr char kNoCustomPatternText[] = "There is no custom rhythm pattern at this level.";
inline constexpr char kBeatClockFailedText[] = "The rhythm clock could not be started.";

}  // namespace trainer::drills
