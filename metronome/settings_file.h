// m.dat, the metronome's settings file: the 160-byte image of the BeatClockRecord
// (beatclock/tickdll/beat_clock_record_codec.h), followed by bytes the metronome keeps but does
// not use. The metronome reads it at start-up and writes it back at exit; it never creates it.
//
// A record that comes from a missing, short or damaged file is never allowed to give a tempo of
// 0, silence or a wrapping counter: every field the program or the clock depends on is brought
// back to the shipped default when it is out of range.
#pragma once

#include "beatclock/tickdll/beat_clock_record.h"
#include "common/midi_message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace metronome {

// The shipped settings (data/metronome/make_m_dat.py writes the same values into dist/).
inline constexpr std::uint16_t kDefaultTempo = 120;
inline constexpr std::uint16_t kDefaultBeatsPerBar = 4;
inline constexpr std::uint8_t kDefaultNoteOnStatus =
    common::midi::noteOnStatus(common::midi::kPercussionChannel);  // 153
inline constexpr std::uint16_t kDefaultNoteDown = 76;              // High Wood Block
inline constexpr std::uint16_t kDefaultNoteUp = 77;                // Low Wood Block
inline constexpr std::uint16_t kDefaultNoteGroup = 56;             // Cowbell
inline constexpr std::uint32_t kDefaultVolume = 0xFFFFFFFFu;
inline constexpr const char* kDefaultWaveDown = "wood_high.wav";
inline constexpr const char* kDefaultWaveUp = "wood_low.wav";
inline constexpr const char* kDefaultWaveGroup = "bell.wav";

void applyDefaultSettings(beatclock::BeatClockRecord& record);

// Brings every field into range, each on its own (a bad note does not reset the tempo). Returns
// true when something had to change.
bool checkSettings(beatclock::BeatClockRecord& record);

enum class SettingsSource : std::uint8_t {
    File,      // read and in range
    Repaired,  // read, some fields brought back into range
    Damaged,   // shorter than the record: defaults used
    Missing,   // no file: defaults used, and nothing is saved at exit
};

// Fills the record from the file's bytes (nothing when the file could not be read).
SettingsSource readSettings(std::optional<std::span<const std::uint8_t>> file, beatclock::BeatClockRecord& record);

// The file to write back: the record's 160 bytes followed by whatever the previous file held after
// its record.
std::vector<std::uint8_t> settingsFileBytes(const beatclock::BeatClockRecord& record,
                                            std::span<const std::uint8_t> previousFile);

}  // namespace metronome
