// TrainerState: the ear trainer's single state record. It is allocated once at start, reached
// by the Win32 program object, passed to every handler, and freed at exit.
// It holds no Win32 types: window, device and GDI handles are kept as integers, so the record and
// the logic around it build and are tested natively.
//
// Groups and their owners:
//   window, drill selection, close check ........ the shell (trainer/shell)
//   configuration, libraries, tables ............. the trainer's files (trainer_files.h)
//   note output .................................. trainer/sound (NoteOutput)
//   question and answer work areas ............... the drill engine (trainer/drills)
//   rhythm (BeatBlock) ........................... the rhythm player and AUDLL
//   MIDI input, microphone ....................... trainer/sound
//   display ...................................... trainer/display (its own record, by pointer)
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "beatclock/audll/beat_block.h"
#include "common/midi_message.h"
#include "trainer/model/config_block.h"
#include "trainer/model/data_tables.h"
#include "trainer/model/libraries.h"
#include "trainer/model/live_selections.h"
#include "trainer/model/sound_records.h"
#include "trainer/model/trainer_types.h"

namespace common {
class RandomSource;
}

namespace trainer {

class ShellActions;  // what the running program does on request (shell_actions.h)
namespace sound {
class NoteOutput;
}
namespace display {
struct DisplayState;
}  // namespace display
namespace drills {
struct DrillSession;
}  // namespace drills

inline constexpr int kClientWidth = 600;
inline constexpr int kClientHeight = 428;
inline constexpr std::uint16_t kTapTimeoutTimer = 129;                      // window timer of the rhythm tap time-out
inline constexpr std::uint16_t kTestBlinkTimer = 128;                       // window timer of the test-mode blink
inline constexpr std::uint8_t kDrumNoteOn = 153, kDrumNoteOff = 137;        // channel 10
inline constexpr std::uint8_t kDrumNoteOnAlt = 159, kDrumNoteOffAlt = 143;  // channel 16

// The interval drill's two kinds, chosen on its screen or in its dialog.
enum class IntervalKind : std::uint16_t { Harmonic = 0, Melodic = 1 };

struct TrainerState {
    // --- window ---
    std::uintptr_t window = 0;                                         // HWND
    std::uintptr_t instance = 0;                                       // HINSTANCE
    std::array<int, 4> clientRect{0, 0, kClientWidth, kClientHeight};  // left, top, right, bottom
    bool redrawAll = false;                                            // set around full redraws
    bool firstPaintDone = false;                                       // the first paint has finished the device set-up
    bool introPlaying = false;  // the start-up intro sounds notes at its own velocities

    // --- drill selection ---
    DrillType drillType = DrillType::Melody;
    std::int32_t busy = 0;              // a modal panel is up: the main surface ignores input
    std::uint16_t uiTimerId = 0;        // kTapTimeoutTimer while the tap time-out runs
    bool drillSettingsChanged = false;  // an option dialog changed a drill's task or mode
    IntervalKind intervalKind = IntervalKind::Harmonic;
    bool chordArpeggio = false;     // the chord style while the program runs
    bool guitarPreference = false;  // Guitar chosen last (against Piano)
    // Each drill's current level (slots as LevelSlot), and the test's.
    std::array<std::uint16_t, kLevelSlotCount> levels{kDefaultLevel, kDefaultLevel, kDefaultLevel, kDefaultLevel,
                                                      kDefaultLevel};

    // --- configuration ---
    // The block of the configuration file in use. The live settings (instruments, volume, devices,
    // input modes, levels of "My selection") are kept here and nowhere else, so whatever changes
    // them is seen by the close check and saved with the configuration.
    ConfigBlock config = defaultConfig();
    TestLevels lastTestLevels{kDefaultLevel, kDefaultLevel, kDefaultLevel, kDefaultLevel, kDefaultLevel};
    bool lastTestLevelsChanged = false;      // a test finished this run: shut-down writes test.t30
    std::filesystem::path configPath;        // the configuration in use, as au31.cfg names it
    std::filesystem::path lastChosenConfig;  // suggested by the save dialog
    bool settingsUnchanged = true;           // cleared for good once a close finds a difference
    std::int32_t customMelodySelected = 0;
    std::int32_t customPatternSelected = 0;
    LiveSelections selections;  // the interval and chord masks questions are drawn from

    // --- libraries and tables ---
    ChordLibrary chords;
    std::vector<MelodyRecord> melodies;
    std::vector<PatternRecord> patterns;
    std::vector<ScaleRecord> scales;
    bool scalesFileKept = false;  // scales.auc could not be read whole: shut-down leaves it alone
    DataTables tables;
    std::filesystem::path folder;  // the working folder every file is read from

    // --- the running program (set by the program for as long as it runs) ---
    sound::NoteOutput* noteOutput = nullptr;
    ShellActions* actions = nullptr;         // devices, screen and drill engine on request
    common::RandomSource* random = nullptr;  // the questions' random source

    // --- question and answer work areas (the drill engine fills these in) ---
    bool questionPending = false;

    // --- rhythm ---
    beatclock::BeatBlock beatBlock{};
    std::uint8_t drumOnStatus = kDrumNoteOn;
    std::uint8_t drumOffStatus = kDrumNoteOff;
    sound::TapState taps;  // the student's taps against the current pattern
    // The beats per bar chosen on the rhythm panel, one per rhythm level; the beat clock takes the
    // current rhythm level's (followRhythmBeats in bar_beats.h).
    std::array<std::uint16_t, kLevelCount> rhythmBeatsPerBar{4, 4, 4, 4, 4, 4, 4};

    // --- MIDI input ---
    std::uintptr_t midiInHandle = 0;  // HMIDIIN
    std::vector<std::string> midiInDevices;
    sound::MidiInputState midiInput;  // the last key released

    // --- microphone ---
    bool waveInPresent = false;  // a wave-in device exists (and its buffers were allocated)
    bool micOpen = false;
    bool bufferHeld = false;
    sound::PitchState pitch;   // the sung note (melody, intervals, chords)
    sound::OnsetState onsets;  // the sung syllables (rhythm)

    // --- display ---
    display::DisplayState* display = nullptr;

    // --- the drill hooks' record (set by the program for as long as it runs) ---
    drills::DrillSession* drillSession = nullptr;

    // The current drill's input mode, kept in the configuration block.
    InputMode currentMode() const { return config.modeOf(drillType); }
    void setCurrentMode(InputMode mode) { config.setModeOf(drillType, mode); }
    bool usesMicrophone() const { return currentMode() == InputMode::Microphone; }
    // The level slot of the current drill (the intervals drill has one per kind).
    LevelSlot currentSlot() const;
    std::uint16_t currentLevel() const { return levels[currentSlot()]; }
    // The beats per bar of the rhythm drill's current level, 2..7.
    std::uint16_t rhythmBeats() const;
};

// The status bytes of the configured MIDI channel.
inline std::uint8_t programChangeStatus(const TrainerState& s) {
    return common::midi::programChangeStatus(s.config.midiChannel);
}
inline std::uint8_t noteOnStatus(const TrainerState& s) { return common::midi::noteOnStatus(s.config.midiChannel); }
inline std::uint8_t noteOffStatus(const TrainerState& s) { return common::midi::noteOffStatus(s.config.midiChannel); }

}  // namespace trainer
