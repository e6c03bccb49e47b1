// gcf2.dat: the tuning and the options, 28 bytes little-endian.
//   0  u16 x 6  open pitch per string, string 0 (lowest) first
//  12  u32      useFlats      (0 sharps, 1 flats)
//  16  u32      italianNames  (0 letters, 1 syllables)
//  20  u32      program       (General MIDI program 0..127)
//  24  u32      playMode      (0 harmonic, 1..3 arpeggio slow, medium, fast)
#pragma once

#include "chordscope/fretboard.h"
#include "common/note_names.h"

#include <cstdint>
#include <span>
#include <vector>

namespace chordscope {

inline constexpr std::size_t kOptionsFileSize = 28;
inline constexpr char kOptionsFileName[] = "gcf2.dat";

enum class PlayMode : std::uint32_t { Harmonic = 0, ArpeggioSlow = 1, ArpeggioMedium = 2, ArpeggioFast = 3 };

struct Options {
    Tuning tuning = kStandardTuning;
    bool useFlats = false;
    bool italianNames = false;
    std::uint32_t program = 0;
    PlayMode playMode = PlayMode::Harmonic;

    common::NoteNameStyle nameStyle() const { return {useFlats, italianNames}; }
};

struct OptionsLoad {
    Options options;
    // Some field was missing or out of range and took its default.
    bool repaired = false;
};

// Reads what the bytes hold field by field: a field that is missing or out of range (a tuning
// outside its string's range, a flag other than 0 or 1, a program above 127, a play mode above 3)
// takes its default; the others are kept.
OptionsLoad decodeOptions(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodeOptions(const Options& options);

}  // namespace chordscope
