// The melody drill: the random-walk melody generator over a scale, the custom-melody pick, and
// the player (one note after another at levels 1..6, a free rhythm of 150 ms steps at level 0).
// Generator pitches are semitones above C2 (MIDI = pitch + 36); played notes are internal numbers
// (MIDI - 35).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/random_source.h"
#include "trainer/drills/drill_ports.h"
#include "trainer/model/libraries.h"
#include "trainer/model/trainer_types.h"

namespace trainer::drills {

struct MelodyRequest {
    int level = 3;                   // 0..6
    int key = 0;                     // 0 random, 1..12 the tonic C..B
    std::uint16_t pitchClasses = 0;  // bit k: k semitones above the tonic
    int noteCount = 1;               // 1..10 (28 for the rhythm drill's level-0 line)
    InputMode mode = InputMode::Piano;
    int voiceLowest = 27;  // lowest generator pitch of the voice range (Microphone)
};

enum class MelodyProblem { None, NoPitchClass, SingleClass };

struct Melody {
    MelodyProblem problem = MelodyProblem::None;
    std::vector<int> notes;       // generator pitches
    std::vector<int> candidates;  // U: the pitches of the scale from the tonic up, ascending
    int low = 0, high = 0;        // the walk's bounds
    int tonic = 0;
};

// The generator's memory between questions.
struct MelodyMemory {
    int previousFirst = -1;   // first pitch (before octave placement) of the last melody
    int previousCustom = -1;  // index among the level's custom melodies of the last random pick
};

// Makes a melody. A set with no pitch class, or (for more than one note) a single pitch class,
// leaves problem set and no notes.
Melody generateMelody(const MelodyRequest& request, common::RandomSource& random, MelodyMemory& memory);

// The custom melodies of a level: source 2 picks one at random (not the previous pick when there is
// another), source 3 the selected one (an index past the end takes the first). Generator pitches;
// nothing when the level has no custom melody.
std::optional<std::vector<int>> pickCustomMelody(const std::vector<MelodyRecord>& library, int level, int source,
                                                 int selected, common::RandomSource& random, MelodyMemory& memory);

// Level 0's free rhythm: 80 steps of 150 ms. 'l' starts a note, 's' starts one and releases it
// after its step, 'o' is silent, 'p' is silent and then releases the sounding note.
inline constexpr int kFreeRhythmSteps = 80;
inline constexpr std::uint32_t kFreeRhythmStepMs = 150;
std::string freeRhythmSteps(common::RandomSource& random);

struct MelodyPlayback {
    int channel = 0;
    int level = 3;
    std::uint32_t noteMs = 400;  // (noteDuration + 1) x 100
};

// Plays internal note numbers (program change is the caller's).
void playMelody(const std::vector<int>& internalNotes, const MelodyPlayback& playback, QuestionSound& sound,
                common::RandomSource& random);

}  // namespace trainer::drills
