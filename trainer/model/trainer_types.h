// The ear trainer's shared enumerations: drills, input modes, levels and note numbering.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trainer {

// Stored as 16-bit numbers in the configuration and in TrainerState.
enum class DrillType : std::uint16_t { Melody = 1, Rhythm = 2, Intervals = 3, Chords = 4 };

// Piano and Drum share a number: in the rhythm drill mode 3 is the drum.
enum class InputMode : std::uint16_t { Microphone = 0, Name = 1, Notation = 2, Piano = 3, Guitar = 4 };
inline constexpr InputMode kDrum = InputMode::Piano;

inline constexpr int kDrillCount = 4;
inline constexpr int kLevelCount = 7;
inline constexpr std::uint16_t kDefaultLevel = 3;  // "Average"

// 0 is the hardest level, 6 the easiest.
inline constexpr std::array<std::string_view, kLevelCount> kLevelNames = {
    "Excellent", "Pro", "Advanced", "Average", "Not Bad", "Try More", "Beginner"};

inline constexpr bool isDrill(std::uint16_t value) { return value >= 1 && value <= kDrillCount; }
inline constexpr bool isLevel(std::uint16_t value) { return value < kLevelCount; }
inline constexpr bool isInputMode(std::uint16_t value) { return value <= 4; }

// Which input modes a drill offers: the rhythm drill has only the drum, the microphone and notation.
inline constexpr bool drillOffersMode(DrillType drill, InputMode mode) {
    if (drill == DrillType::Rhythm)
        return mode == InputMode::Microphone || mode == InputMode::Notation || mode == kDrum;
    return true;
}

// Internal note numbers: MIDI note = internal + 35, so 25 is middle C (MIDI 60).
inline constexpr int kInternalNoteOffset = 35;
inline constexpr int midiFromInternal(int internal) { return internal + kInternalNoteOffset; }
inline constexpr int internalFromMidi(int midi) { return midi - kInternalNoteOffset; }

// Program numbers of the General MIDI set that the piano/guitar swap uses.
inline constexpr std::uint16_t kAcousticPiano = 0;
inline constexpr std::uint16_t kSteelGuitar = 25;

}  // namespace trainer
