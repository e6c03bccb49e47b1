// The intervals drill: a melodic or harmonic interval from the level's mask, placed within the range
// of the input, and its player. Notes are MIDI numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "common/random_source.h"
#include "trainer/drills/drill_ports.h"
#include "trainer/model/trainer_types.h"

namespace trainer::drills {

struct IntervalRequest {
    int level = 3;
    bool harmonic = true;
    std::uint16_t mask = 0;  // bit k: k + 1 semitones (bits 12..15 are ignored)
    int firstNote = 0;       // 0 random, 1..12 a fixed first note C..B
    int direction = 2;       // 0 ascending, 1 descending, 2 random
    InputMode mode = InputMode::Piano;
    int voiceRange = 0;  // 0 Soprano .. 5 Bass
};

struct IntervalQuestion {
    bool valid = false;
    int first = 0, second = 0;  // MIDI
    int size = 0;               // semitones
    bool descending = false;
    int program = 0;  // the program finally sent, for replays
};

struct IntervalMemory {
    int previousIndex = -1;  // last interval index (size - 1)
    int program = -1;        // the program remembered for replays, -1 none yet
};

// The range (MIDI) an input can show: Microphone and Name 36..84, Notation and Guitar 40..76,
// Piano 48..76.
struct NoteRange {
    int low, high;
};
NoteRange intervalRange(InputMode mode);

// No question (valid false) when the mask holds no interval.
IntervalQuestion generateInterval(const IntervalRequest& request, common::RandomSource& random, IntervalMemory& memory);

struct IntervalPlayback {
    int channel = 0;
    int level = 3;
    std::uint32_t noteMs = 400;
    bool harmonic = true;
    bool nameInput = false;
};

// The program changes before a new interval: with random timbre a random melody program at levels
// 0..3, or 25 (guitar) / 0 then the remembered program at levels 4..6; without, the "Computer
// sound" program. Returns the programs in the order sent; the last is remembered.
std::vector<std::uint8_t> intervalPrograms(bool randomTimbre, int level, bool guitarPreference,
                                           std::uint8_t computerProgram, common::RandomSource& random,
                                           IntervalMemory& memory);

// Sounds the interval (no program change).
void playInterval(const IntervalQuestion& question, const IntervalPlayback& playback, QuestionSound& sound);

}  // namespace trainer::drills
