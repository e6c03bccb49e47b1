// The ear trainer's main-window behaviour that needs no window: switching input modes, drills and
// levels, the keys, and the device reset of Escape. Everything that touches a device, the screen
// or the drill engine goes through ShellActions, which the Win32 side implements and the tests
// record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "trainer/model/bar_beats.h"
#include "trainer/model/shell_actions.h"
#include "trainer/model/trainer_state.h"
#include "trainer/settings/mode_change.h"

namespace trainer {

inline constexpr std::string_view kSpeakerChordsText =
    "The PC Speaker is not able to play more than\none sound at a time.";

// The drill buttons: the current drill's sets up a new question, another switches to its drill.
void selectDrill(TrainerState& state, DrillType drill, ShellActions& actions);

// The intervals screen's kind buttons (not while the test runs).
void selectIntervalKind(TrainerState& state, IntervalKind kind, ShellActions& actions);

// The chords screen's style buttons: arpeggio (the create task outside Name input) or harmonic.
void selectChordStyle(TrainerState& state, bool arpeggio, ShellActions& actions);

// The level strip: the current drill's level becomes `level` and is kept in "My selection".
void selectLevel(TrainerState& state, std::uint16_t level, ShellActions& actions);

// Keys. Virtual-key codes are the system's numbers.
namespace vk {
inline constexpr unsigned Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32, Left = 37, Up = 38,
                          Right = 39, Down = 40, Delete = 46, F1 = 112, F5 = 116, F6 = 117, F12 = 123;
}

// The computer keyboard as a piano: the MIDI note of a digit or letter key (codes 48..90).
std::optional<std::uint8_t> pianoKeyNote(unsigned key);
// Digits 2..8 answer an interval in the intervals drill with Name input: its size in semitones.
std::optional<int> intervalKeySemitones(unsigned key, bool shift);
// An instrument number moved by one, wrapping between 0 and 127.
std::uint16_t stepProgram(std::uint16_t program, int delta);

void onKeyDown(TrainerState& state, unsigned key, bool autoRepeat, bool shift, ShellActions& actions);
void onKeyUp(TrainerState& state, unsigned key, ShellActions& actions);

// Escape: close MIDI out, MIDI in and wave in, stop the metronome, open them again.
void resetDevices(TrainerState& state, ShellActions& actions);

}  // namespace trainer
