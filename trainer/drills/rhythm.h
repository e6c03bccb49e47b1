// The rhythm drill's generator: a pattern of rhythm units, one per beat, written as the beat clock's
// step string with its release codes, and the hand-over of that pattern to the clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "beatclock/audll/beat_block.h"
#include "beatclock/clock_ports.h"
#include "common/random_source.h"
#include "trainer/model/libraries.h"

namespace trainer::drills {

enum class RhythmSource { Random = 1, CustomRandom = 2, CustomSelected = 3 };

struct RhythmRequest {
    int level = 3;
    std::uint32_t unitMask = 0;  // bit k: unit k allowed (bits past the 22 units are ignored)
    int beats = 4;               // the rhythm panel's beats per bar (random patterns)
    RhythmSource source = RhythmSource::Random;
    int selected = 0;  // index among the level's custom patterns (CustomSelected)
    const std::vector<PatternRecord>* library = nullptr;
    const std::vector<int>* editorUnits = nullptr;  // the pattern editor plays these instead
};

enum class RhythmProblem { None, NoUnits, NoCustomPattern, Silent };

struct RhythmPattern {
    RhythmProblem problem = RhythmProblem::None;
    std::string enabledUnits;  // 22 characters, 'l' for each allowed unit
    std::vector<int> units;    // one per beat
    std::string steps;         // 84 step codes, release codes included
    int length = 0;            // beats x 12
    std::vector<int> onsets;   // ticks of the onsets, from the first
};

struct RhythmMemory {
    int previousSplit = -1;   // the last beginner pattern's split point
    int previousCustom = -1;  // the last random custom pattern
};

// The units allowed by a mask, ascending.
std::vector<int> enabledUnits(std::uint32_t mask);

// The units the rhythm writer offers (Notation input): the level's units, or, while custom patterns
// are the source, exactly the units of the current pattern, so that each of them can be written.
std::uint32_t writerUnitMask(bool customSource, std::uint32_t levelMask, const std::vector<int>& patternUnits);

// True for the beginner set: exactly the quarter note and the quarter rest.
bool isBeginnerMask(std::uint32_t mask);

// The beginner pattern's split k (1..beats-1): beats 0..k sound, the rest are rests. Never the
// previous k when another exists.
int beginnerSplit(int beats, common::RandomSource& random, RhythmMemory& memory);

RhythmPattern buildRhythm(const RhythmRequest& request, common::RandomSource& random, RhythmMemory& memory);

// Writes the release codes into a filled step string and records the onsets: at levels 1..6 a 'p'
// two ticks after each onset, at level 0 an 'x' two ticks after it or one tick before the next
// onset (even odds); the last step ends the note either way.
void addReleaseCodes(RhythmPattern& pattern, int level, common::RandomSource& random);

// What the clock needs besides the steps.
struct RhythmSounds {
    std::uint16_t status = 153;    // note-on status of the pattern note
    std::uint16_t note = 38;       // the pattern note
    std::uint16_t notesFixed = 1;  // the level: 0 plays eventNotes
    std::uintptr_t window = 0;     // receives 1471..1473
    const std::uint16_t* eventNotes = nullptr;
    std::uint8_t velocity = 127;  // of the pattern notes: the volume setting (0 would be a note-off)
};

// Loads the pattern into the block (steps, length, sounds, window). Leaves the counters alone.
void loadPattern(beatclock::BeatBlock& block, const RhythmPattern& pattern, const RhythmSounds& sounds);

// Plays the loaded pattern from its start: mode 2, step and eventIndex 0, a fresh periodic timer of
// 5000 / tempo ms. False when the timer could not be armed.
bool startPattern(beatclock::BeatBlock& block, beatclock::TimerService& timers, std::uint32_t tempo);

}  // namespace trainer::drills
