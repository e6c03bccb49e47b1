// Short MIDI messages as midiOutShortMsg takes them and a MIDI-in callback hands them over:
// status | data1 << 8 | data2 << 16. The status byte's high nibble is the kind of message, its
// low nibble the channel (0 is the channel players call 1).
#pragma once

#include <cstdint>

namespace common::midi {

inline constexpr std::uint8_t kNoteOff = 0x80;
inline constexpr std::uint8_t kNoteOn = 0x90;
inline constexpr std::uint8_t kControlChange = 0xB0;
inline constexpr std::uint8_t kProgramChange = 0xC0;

// The General MIDI percussion channel (channel 10 to players).
inline constexpr int kPercussionChannel = 9;

// A status byte; the channel wraps within 0..15, so a status never turns into another kind.
constexpr std::uint8_t statusByte(std::uint8_t kind, int channel) {
    return static_cast<std::uint8_t>((kind & 0xF0u) | (static_cast<unsigned>(channel) & 0x0Fu));
}
constexpr std::uint8_t noteOnStatus(int channel) { return statusByte(kNoteOn, channel); }
constexpr std::uint8_t noteOffStatus(int channel) { return statusByte(kNoteOff, channel); }
constexpr std::uint8_t controlChangeStatus(int channel) { return statusByte(kControlChange, channel); }
constexpr std::uint8_t programChangeStatus(int channel) { return statusByte(kProgramChange, channel); }

// The kind of a status byte or of a whole message: kNoteOn, kNoteOff, ...
constexpr std::uint8_t kindOf(std::uint32_t statusOrMessage) {
    return static_cast<std::uint8_t>(statusOrMessage & 0xF0u);
}
// The data bytes of a message, as 7-bit values.
constexpr std::uint8_t data1Of(std::uint32_t message) { return static_cast<std::uint8_t>(message >> 8 & 0x7Fu); }
constexpr std::uint8_t data2Of(std::uint32_t message) { return static_cast<std::uint8_t>(message >> 16 & 0x7Fu); }

// Packs three bytes as they are (the low 8 bits of each), for a status kept in a file or record.
constexpr std::uint32_t shortMessage(std::uint32_t status, std::uint32_t data1 = 0, std::uint32_t data2 = 0) {
    return (status & 0xFFu) | (data1 & 0xFFu) << 8 | (data2 & 0xFFu) << 16;
}

// Whole messages; keys, velocities, programs and values keep their low 7 bits.
constexpr std::uint32_t noteOn(int channel, std::uint32_t key, std::uint32_t velocity) {
    return shortMessage(noteOnStatus(channel), key & 0x7Fu, velocity & 0x7Fu);
}
constexpr std::uint32_t noteOff(int channel, std::uint32_t key, std::uint32_t velocity = 0) {
    return shortMessage(noteOffStatus(channel), key & 0x7Fu, velocity & 0x7Fu);
}
constexpr std::uint32_t controlChange(int channel, std::uint32_t controller, std::uint32_t value) {
    return shortMessage(controlChangeStatus(channel), controller & 0x7Fu, value & 0x7Fu);
}
constexpr std::uint32_t programChange(int channel, std::uint32_t program) {
    return shortMessage(programChangeStatus(channel), program & 0x7Fu);
}

}  // namespace common::midi
