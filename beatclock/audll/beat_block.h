// BeatBlock: the record the ear trainer shares with AUDLL's timer callback `metronom`.
//
// The trainer owns the block (inside its state record), fills in the pattern and the sounds, and
// arms a periodic multimedia timer whose user data is the block's address; the callback then plays
// one step per timer tick (12 ticks to a beat) from the system's timer thread, concurrently with the
// trainer's window thread and without locks.
//
// Layout: 172 bytes in the shipped 32-bit build, fixed field by field (the static_asserts below pin
// every offset there). The 64-bit build of the same sources keeps the field order but widens the
// pointer and window fields, so no code may depend on the offsets outside the i686 build.
//
// Threads: every field either thread may touch while a timer runs is a std::atomic and is read and
// written with single loads and stores (std::atomic of these widths has the plain type's size and
// alignment and is lock-free, which the asserts check). Write a field with `block.field.store(v)`,
// read it with `block.field.load()`. Reserved fields are never touched.
//
// Handles: the block is free of <windows.h>. The window is kept as an integer (convert an HWND with
// reinterpret_cast<std::uintptr_t>); the MIDI-out handle is reached through the address of the
// trainer's HMIDIOUT variable, stored as const void*.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace beatclock {

inline constexpr std::size_t kBeatBlockSize = 172;
inline constexpr std::size_t kStepCapacity = 88;    // characters in `steps`
inline constexpr std::uint16_t kTicksPerBeat = 12;  // timer ticks per beat; one step per tick

// `mode` values the clock understands.
inline constexpr std::uint16_t kModePlayPattern = 2;     // set by the trainer: play the pattern
inline constexpr std::uint16_t kModePatternEnded = 100;  // set by the clock after a played pass

// Step codes. Any other character (the trainer uses 'o') is a silent tick.
inline constexpr char kStepNoteStart = 'l';
inline constexpr char kStepNoteEnd = 'p';
inline constexpr char kStepNoteEndUnlessFixed = 'x';  // ends the note only while notesFixed is 0

// Messages posted to `notifyWindow` (lParam always 0). None is posted while loopSilently is set.
inline constexpr std::uint32_t kMsgPatternNoteStarted = 1471;   // wParam: 0-based note number
inline constexpr std::uint32_t kMsgPatternNoteReleased = 1472;  // wParam: number of that note
inline constexpr std::uint32_t kMsgPatternEnded = 1473;         // wParam: 0

struct BeatBlock {
    // The pattern, one step code per tick; patternLength of them are valid.
    std::atomic<char> steps[kStepCapacity];
    // Address of the trainer's open HMIDIOUT variable (read at every MIDI sound).
    std::atomic<const void*> midiOut;
    // kModePlayPattern while a pattern is to be played; the clock writes kModePatternEnded.
    std::atomic<std::uint16_t> mode;
    std::uint16_t reserved5E;
    // Nonzero: metronome clicks sound and the tick counter wraps at the bar.
    std::atomic<std::uint32_t> metronomeOn;
    // Nonzero: sound through MIDI out; zero: through the PC speaker.
    std::atomic<std::uint32_t> useMidi;
    // Valid characters in steps (12 per beat); values past kStepCapacity are read as kStepCapacity.
    std::atomic<std::uint16_t> patternLength;
    // Low 16 bits of the driving timer's identifier, 0 = none. The clock clears it when it stops
    // its own timer at the end of a pattern.
    std::atomic<std::uint16_t> timerId;
    // Note-on status of pattern notes and of clicks (low byte; 153 = note on, channel 10). The
    // matching note-off is the status minus 16.
    std::atomic<std::uint16_t> patternStatus;
    std::atomic<std::uint16_t> clickStatus;
    // Note of the sounding pattern note (low byte).
    std::atomic<std::uint16_t> patternNote;
    // Beats per bar; 0 is taken as 1.
    std::atomic<std::uint16_t> beatsPerBar;
    // Tick within the bar, 0 .. 12 x beatsPerBar - 1; advances on every callback.
    std::atomic<std::uint16_t> tick;
    std::atomic<std::uint16_t> clickVelocity;  // low byte
    std::atomic<std::uint16_t> accentNote;     // click on the first beat of a bar (low byte)
    std::atomic<std::uint16_t> beatNote;       // click on the other beats (low byte)
    // Index of the next step to play.
    std::atomic<std::uint16_t> step;
    // Nonzero: every note keeps patternNote; zero: note n takes eventNotes[n].
    std::atomic<std::uint16_t> notesFixed;
    std::atomic<std::uint8_t> patternVelocity;
    std::uint8_t reserved81[3];
    // Window that receives the messages (an HWND as an integer).
    std::atomic<std::uintptr_t> notifyWindow;
    // One 16-bit note number per 'l' step of the pattern (read only while notesFixed is 0).
    std::atomic<const std::uint16_t*> eventNotes;
    // Pattern notes started so far in this pass.
    std::atomic<std::uint16_t> eventIndex;
    std::uint16_t reserved8E;
    // Nonzero: the pattern repeats without end and no messages are posted.
    std::atomic<std::uint32_t> loopSilently;
    // Nonzero: the pattern is not played, only clicks.
    std::atomic<std::uint32_t> clicksOnly;
    // Set to 1 by the clock when a timed pass starts (unless startLatch); cleared by the trainer.
    std::atomic<std::uint32_t> startedFlag;
    std::atomic<std::uint32_t> startLatch;
    // Nonzero: at the end of the pattern the clock clears this and sets clicksOnly.
    std::atomic<std::uint32_t> revertToClicksAtEnd;
    // Multimedia-clock milliseconds of the last pattern or bar start.
    std::atomic<std::uint32_t> startTime;
    // 12 frequencies, C5 to B5, for the PC speaker (index (note - 23) mod 12, 16-bit arithmetic).
    std::atomic<const float*> speakerFrequencies;
};

// Writes a step string: at most kStepCapacity characters, the rest of the buffer zeroed. Does not
// touch patternLength.
inline void storeSteps(BeatBlock& block, std::string_view steps) {
    for (std::size_t i = 0; i < kStepCapacity; ++i) block.steps[i].store(i < steps.size() ? steps[i] : '\0');
}

// The first `count` step codes (at most kStepCapacity).
inline std::string loadSteps(const BeatBlock& block, std::size_t count = kStepCapacity) {
    std::string text;
    for (std::size_t i = 0; i < count && i < kStepCapacity; ++i) text.push_back(block.steps[i].load());
    return text;
}

static_assert(std::is_standard_layout_v<BeatBlock>);
static_assert(std::atomic<std::uint16_t>::is_always_lock_free && std::atomic<std::uint32_t>::is_always_lock_free &&
              std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<const void*>::is_always_lock_free);
static_assert(sizeof(std::atomic<std::uint16_t>) == 2 && sizeof(std::atomic<std::uint32_t>) == 4 &&
              sizeof(std::atomic<char>) == 1 && sizeof(std::atomic<std::uint8_t>) == 1);

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(BeatBlock) == kBeatBlockSize);
static_assert(offsetof(BeatBlock, steps) == 0x00);
static_assert(offsetof(BeatBlock, midiOut) == 0x58);
static_assert(offsetof(BeatBlock, mode) == 0x5C);
static_assert(offsetof(BeatBlock, reserved5E) == 0x5E);
static_assert(offsetof(BeatBlock, metronomeOn) == 0x60);
static_assert(offsetof(BeatBlock, useMidi) == 0x64);
static_assert(offsetof(BeatBlock, patternLength) == 0x68);
static_assert(offsetof(BeatBlock, timerId) == 0x6A);
static_assert(offsetof(BeatBlock, patternStatus) == 0x6C);
static_assert(offsetof(BeatBlock, clickStatus) == 0x6E);
static_assert(offsetof(BeatBlock, patternNote) == 0x70);
static_assert(offsetof(BeatBlock, beatsPerBar) == 0x72);
static_assert(offsetof(BeatBlock, tick) == 0x74);
static_assert(offsetof(BeatBlock, clickVelocity) == 0x76);
static_assert(offsetof(BeatBlock, accentNote) == 0x78);
static_assert(offsetof(BeatBlock, beatNote) == 0x7A);
static_assert(offsetof(BeatBlock, step) == 0x7C);
static_assert(offsetof(BeatBlock, notesFixed) == 0x7E);
static_assert(offsetof(BeatBlock, patternVelocity) == 0x80);
static_assert(offsetof(BeatBlock, reserved81) == 0x81);
static_assert(offsetof(BeatBlock, notifyWindow) == 0x84);
static_assert(offsetof(BeatBlock, eventNotes) == 0x88);
static_assert(offsetof(BeatBlock, eventIndex) == 0x8C);
static_assert(offsetof(BeatBlock, reserved8E) == 0x8E);
static_assert(offsetof(BeatBlock, loopSilently) == 0x90);
static_assert(offsetof(BeatBlock, clicksOnly) == 0x94);
static_assert(offsetof(BeatBlock, startedFlag) == 0x98);
static_assert(offsetof(BeatBlock, startLatch) == 0x9C);
static_assert(offsetof(BeatBlock, revertToClicksAtEnd) == 0xA0);
static_assert(offsetof(BeatBlock, startTime) == 0xA4);
static_assert(offsetof(BeatBlock, speakerFrequencies) == 0xA8);
#endif

}  // namespace beatclock
