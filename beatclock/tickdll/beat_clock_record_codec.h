// The 160-byte little-endian image of a BeatClockRecord, as it heads the metronome's settings file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "beatclock/tickdll/beat_clock_record.h"

namespace beatclock {

using BeatClockImage = std::array<std::uint8_t, kBeatClockRecordSize>;

// Every field at its fixed offset. The two run-time addresses (midiOutRef, notifyWindow) are
// written as 0: they mean nothing in a file and do not fit its 4 bytes in the 64-bit build.
BeatClockImage encodeBeatClockRecord(const BeatClockRecord& record);

// Reads the first 160 bytes of image into record; the run-time addresses become null and each wave
// name is cut at its field's end and always terminated. Returns false, leaving the record
// untouched, when fewer than 160 bytes are given. Values are not range-checked here: the clock
// copes with any value, and the program checks its own settings.
bool decodeBeatClockRecord(std::span<const std::uint8_t> image, BeatClockRecord& record);

}  // namespace beatclock
