// The ear trainer's main-window behaviour that needs no window: switching input modes, drills and
// levels, the keys, and the device reset of Escape. Everything that touches a device, the screen
// or the drill engine goes through ShellActions, which the Win32 side implements and the tests
// record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "trainer/model/trainer_state.h"

namespace trainer {

class ShellActions {
public:
    virtual ~ShellActions() = default;
    // Devices (MIDI out goes through state.noteOutput directly).
    virtual void closeMicrophone() = 0;
    virtual bool openMicrophone() = 0;      // true when the device is open
    virtual void requeueMicBuffer() = 0;
    virtual void closeMidiIn() = 0;
    virtual void openMidiIn() = 0;
    virtual void killBeatClockTimer(std::uint16_t timerId) = 0;
    // Screen.
    virtual void redrawScreen() = 0;        // background, whole screen, menu state
    virtual void redrawLevels() = 0;        // the level strip and what depends on the level
    virtual void setArrowCursor() = 0;
    virtual void information(std::string_view caption, std::string_view text) = 0;
    // Drill engine.
    virtual void newQuestion() = 0;
    virtual void repeatQuestion() = 0;
    virtual void evaluateAnswer() = 0;       // Enter (in the rhythm drill: the taps)
    virtual void answerInterval(int semitones) = 0;
    virtual void tap() = 0;                  // rhythm drill: sound "My Drum" and record a tap
    virtual void evaluateSung() = 0;
    virtual void toggleRepeatSteadily() = 0;
    virtual void toggleMuted() = 0;
    virtual void eraseTaps() = 0;
};

inline constexpr std::string_view kSpeakerChordsText = "The PC Speaker is not able to play more than\none sound at a time.";

// Switches the current drill's input mode. Returns true when the mode changed.
bool switchInputMode(TrainerState& state, InputMode mode, ShellActions& actions);

// The drill buttons: the current drill's sets up a new question, another switches to its drill.
void selectDrill(TrainerState& state, DrillType drill, ShellActions& actions);

// The intervals screen's kind buttons (not while the test runs).
void selectIntervalKind(TrainerState& state, IntervalKind kind, ShellActions& actions);

// The chords screen's style buttons: arpeggio (the create task outside Name input) or harmonic.
void selectChordStyle(TrainerState& state, bool arpeggio, ShellActions& actions);

// The level strip: the current drill's level becomes `level` and is kept in "My selection".
void selectLevel(TrainerState& state, std::uint16_t level, ShellActions& actions);

// Beats per bar are kept per rhythm level. chooseBeatsPerBar (a beat button of the rhythm panel)
// keeps `beats` (clamped to 2..7) for the current rhythm level and returns it; the caller gives it
// to the beat clock. followRhythmBeats hands the current rhythm level's to the clock: at a level
// change and before every rhythm question (the test and a loaded configuration move levels too).
int chooseBeatsPerBar(TrainerState& state, int beats);
void followRhythmBeats(TrainerState& state);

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

// "N E W" in the rhythm drill: the bar counter moves to the last beat of the current bar
// (tick mod 12 + 12 x beats per bar - 12), so the next pattern starts at the coming bar line.
void moveBarToLastBeat(beatclock::BeatBlock& block);

// The MIDI channel's status bytes.
inline std::uint8_t programChangeStatus(const TrainerState& s) { return static_cast<std::uint8_t>(0xC0 + (s.config.midiChannel & 15)); }
inline std::uint8_t noteOnStatus(const TrainerState& s) { return static_cast<std::uint8_t>(0x90 + (s.config.midiChannel & 15)); }
inline std::uint8_t noteOffStatus(const TrainerState& s) { return static_cast<std::uint8_t>(0x80 + (s.config.midiChannel & 15)); }

}  // namespace trainer
