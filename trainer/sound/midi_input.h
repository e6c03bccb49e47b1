// MIDI keyboard input of the ear trainer: what one incoming short message does.
//
// routeMidiMessage() decides, the Win32 side acts: it turns a message (as MM_MIM_DATA delivers it)
// into a list of actions in the order they are to be carried out: program change, echo to MIDI
// out, writing the key on the staff, a tap, an evaluation, a replay. Played keys are echoed with
// the "My sound" instrument; either every released key is an answer ("Evaluate each played note")
// or three chosen keys act as controls (evaluate, repeat the question, erase the rhythm answer).
//
// Also here: the rules of the MIDI-in device list, so the Win32 enumeration only gathers names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "trainer/model/trainer_types.h"
#include "trainer/sound/rhythm_taps.h"

namespace trainer::sound {

inline constexpr std::uint8_t kRhythmEchoProgram = 116;  // the drum-like instrument of the rhythm drill
inline constexpr int kLowestStaffKey = 40;               // keys written on the staff: 40..76
inline constexpr int kHighestStaffKey = 76;

struct MidiInputSettings {
    DrillType drill = DrillType::Melody;
    InputMode input = InputMode::Piano;
    bool busy = false;
    bool evaluateEachNote = true;   // false: "Use control keys"
    std::uint16_t evaluateKey = 0;  // MIDI notes of the three control keys
    std::uint16_t repeatKey = 0;
    std::uint16_t eraseKey = 0;
    std::uint8_t channel = 0;  // the configured MIDI channel 0..15
    std::uint8_t mySound = 0;  // the "My sound" program
    bool questionPending = false;
};

enum class MidiActionKind {
    SetCurrentNote,        // NoteOutput's currentNote = value (internal number)
    ProgramChange,         // status 0xC0 + channel, data1 = program
    Echo,                  // send status, data1, data2 to MIDI out
    WriteNote,             // Notation input: write MIDI key `value` in the staff's answer slot
    Tap,                   // tap() at this moment (already debounced)
    EvaluateTaps,          // kill the tap time-out and run evaluateTaps()
    EraseTaps,             // eraseTaps()
    Replay,                // play the question again
    EvaluateMelodyNote,    // value: internal number
    EvaluateIntervalNote,  // value: MIDI number
    EvaluateChordNote,     // value: MIDI number
};

struct MidiAction {
    MidiActionKind kind;
    int value = 0;
    std::uint8_t status = 0, data1 = 0, data2 = 0;
    bool operator==(const MidiAction&) const = default;
};

// One short message (status in bits 0..7, key in 8..15, velocity in 16..23) at `now`. Nothing
// happens while busy, for messages other than note on and note off, or for data bytes above 127.
// Updates the last released key and, for accepted drum keys, the taps' MIDI debounce.
std::vector<MidiAction> routeMidiMessage(MidiInputState& state, TapState& taps, const MidiInputSettings& settings,
                                         std::uint32_t shortMessage, std::uint32_t now);

// ---- the device list ----

inline constexpr std::size_t kMidiInListDevices = 19;  // at most this many devices are offered
inline constexpr std::size_t kMidiInNameBytes = 28;    // each name is cut to this many bytes

// The names of the devices (as the system reports them, UTF-8) become the list: at most 19, each
// cut to 28 bytes without splitting a character, then "None".
std::vector<std::string> midiInDeviceList(std::span<const std::string> names);

// The configured device, kept within the devices of the list (deviceCount is the number of
// devices, "None" not counted). Without devices the setting is kept as it is: input stays off.
std::int32_t clampedMidiInDevice(std::int32_t configured, std::size_t deviceCount);

}  // namespace trainer::sound
