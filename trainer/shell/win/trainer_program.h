// The running ear trainer on Win32: the TrainerState and the device objects that serve it, created
// together once at start and freed together at shut-down, and the window procedure that routes
// every message to its handler.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "common/random_source.h"
#include "trainer/drills/drill_session.h"
#include "trainer/model/trainer_files.h"
#include "trainer/model/trainer_state.h"
#include "trainer/shell/shell_logic.h"
#include "trainer/sound/midi_input.h"
#include "trainer/sound/note_output.h"
#include "trainer/sound/onset_detector.h"
#include "trainer/sound/win/input_devices.h"
#include "trainer/sound/win/sound_devices.h"

#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"

namespace trainer {

inline constexpr wchar_t kProductTitle[] = L"AURELON 3.0";
inline constexpr UINT kMsgBeatNoteOn = 1471, kMsgBeatNoteOff = 1472, kMsgPatternEnd = 1473;

struct TrainerProgram;

// NoteOutput's view of the trainer.
class ProgramNoteContext final : public sound::NoteContext {
public:
    explicit ProgramNoteContext(TrainerState& state) : state_(state) {}
    std::uint16_t volume() const override { return state_.config.volume; }
    bool keepsCallerVelocity() const override { return state_.introPlaying || state_.drillType == DrillType::Chords; }
    bool voiceCommentsOn() const override { return state_.config.voiceComments != 0; }
    std::int32_t configuredMidiOut() const override { return state_.config.midiOutDevice; }
    void setConfiguredMidiOut(std::int32_t device) override { state_.config.midiOutDevice = device; }
    void setBeatClockMidi(bool useMidi, const std::uintptr_t* handle) override {
        state_.beatBlock.useMidi.store(useMidi ? 1u : 0u);
        state_.beatBlock.midiOut.store(handle);
    }

private:
    TrainerState& state_;
};

// The window-side actions of the shell's logic.
class ProgramActions final : public ShellActions {
public:
    explicit ProgramActions(TrainerProgram& program) : p_(program) {}
    void closeMicrophone() override;
    bool openMicrophone() override;
    void requeueMicBuffer() override;
    void closeMidiIn() override;
    void openMidiIn() override;
    void killBeatClockTimer(std::uint16_t timerId) override;
    void redrawScreen() override;
    void redrawLevels() override;
    void setArrowCursor() override;
    void refreshMenus() override;
    void information(std::string_view caption, std::string_view text) override;
    void newQuestion() override;
    void repeatQuestion() override;
    void evaluateAnswer() override;
    void answerInterval(int semitones) override;
    void tap() override;
    void evaluateSung() override;
    void toggleRepeatSteadily() override;
    void toggleMuted() override;
    void eraseTaps() override;

private:
    TrainerProgram& p_;
};

struct TrainerProgram {
    TrainerProgram(std::uint32_t seed, std::filesystem::path folder);

    TrainerState state;
    common::SeededRandom random;
    sound::WinMidiOut midiOut;
    sound::WinSpeaker speaker;
    sound::WinSleeper sleeper;
    sound::WinWavePlayer waves;
    sound::WinNotifier notifier{&state.window};
    ProgramNoteContext noteContext{state};
    sound::NoteOutput noteOutput;
    sound::MidiInDevice midiIn;
    sound::MicrophoneDevice microphone;
    ProgramActions actions{*this};
    PathTextCodec codec;
    std::array<float, 12> speakerFrequencies{};
    // The drill beat clock's timers: AUDLL's `metronom` with the BeatBlock as user data (the
    // rhythm player arms them; Escape and shut-down kill them).
    beatclock::win::WinmmTimerService beatTimers{metronom, &state.beatBlock};
    drills::DrillSession drillSession;  // the drill hooks' engine, held press and blink
    int pressedButton = -1;             // the left-column button held down (display::LeftButton), -1 none

    void killBeatTimer(std::uint16_t timerId) { beatTimers.kill(timerId); }
    HWND window() const { return reinterpret_cast<HWND>(state.window); }
    // The main window's messages (bound to the window by common::win::boundWindowProc).
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The buffer size the current drill records with: the detector chooses between 1024 and 2048.
    std::size_t micBufferBytes() const {
        return state.drillType == DrillType::Rhythm ? sound::kOnsetBlock : state.pitch.blockSamples;
    }
};

// Paths of au31.cfg as bytes of the system's ANSI code page.
PathTextCodec ansiPathCodec();

// Menu state for the current drill and mode (the Input menu's items, checks, greyed items).
void applyMenuState(HWND window, const TrainerState& state);

// The configuration dialogs. runSaveDialog returns true when a file was saved.
void runOpenConfiguration(TrainerProgram& program);
bool runSaveDialog(TrainerProgram& program);

}  // namespace trainer
