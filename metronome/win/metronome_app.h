// The metronome program: its one window, the devices behind the engine's ports, and the files it
// reads at start-up and writes at exit. One instance per process (and per desktop: a second start
// finds the window by its class and leaves).
#pragma once

#include "beatclock/tickdll/beat_clock_record.h"
#include "beatclock/win/winmm_ports.h"
#include "common/win/gdi_guard.h"
#include "metronome/engine.h"
#include "metronome/win/wave_player.h"
#include "metronome/window_layout.h"

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace metronome::win {

inline constexpr wchar_t kWindowClass[] = L"Metronome";
inline constexpr wchar_t kWindowTitle[] = L"Metronome";
inline constexpr wchar_t kSettingsFile[] = L"m.dat";
inline constexpr wchar_t kMetersFile[] = L"cm.dat";
inline constexpr wchar_t kHelpFile[] = L"metronome.HLP";

// What the painted window shows; the engine's display calls change it and invalidate the part.
struct ViewState {
    bool leftLit = false;
    bool rightLit = false;
    unsigned bars = 0;
    unsigned beat = 1;
    unsigned dial = 120;
    unsigned signature = 3;
    std::wstring irregularLabel;
    unsigned unit = 1;
    bool running = false;
    bool songPlaying = false;
    Hit held;  // the painted button the mouse or a key holds down
};

// The window's pictures, loaded once with it.
struct Pictures {
    std::array<common::win::GdiObject<HBITMAP>, 5> notes;
    common::win::GdiObject<HBITMAP> songIdleUp, songIdleDown, songPlayUp, songPlayDown;
};

class MetronomeApp final : public EngineSound, public EngineDisplay {
public:
    explicit MetronomeApp(HINSTANCE instance);
    ~MetronomeApp();
    MetronomeApp(const MetronomeApp&) = delete;
    MetronomeApp& operator=(const MetronomeApp&) = delete;

    // Start-up, message loop, exit; the process's exit code.
    int run(const wchar_t* commandLine, int show);

    HINSTANCE instance() const { return instance_; }
    HWND window() const { return window_; }
    Engine& engine() { return engine_; }
    beatclock::BeatClockRecord& record() { return record_; }
    WavePlayer& waves() { return waves_; }
    // The song dialog's "Loop it", remembered while the program runs.
    bool loopSong() const { return loopSong_; }
    void setLoopSong(bool loop) { loopSong_ = loop; }
    // The .wav files of the current folder, as the sound lists show them.
    const std::vector<std::string>& waveFiles() const { return waveFiles_; }
    void rescanWaveFiles();
    // Replaces the sound of a beat with a listed file: playback pauses while it loads, and the
    // name goes into the settings. False when the file is not in the accepted format (it stays
    // chosen, and silent).
    bool chooseWave(BeatKind kind, std::size_t listIndex);
    // The text of a failed wave-out open ("error %d"), empty when the device is open.
    const std::wstring& waveOutError() const { return waveOutError_; }
    const ViewState& view() const { return view_; }

    // EngineSound
    bool openMidi() override;
    void closeMidi() override;
    void sendMidi(std::uint32_t shortMessage) override;
    void setMidiVolume(std::uint32_t stereoPair) override;
    void beep(unsigned frequencyHz, unsigned durationMs) override;
    void playWave(WaveSlot slot, std::uint32_t stereoPair) override;
    void stopWave(WaveSlot slot) override;

    // EngineDisplay
    void showLight(Light light, bool lit) override;
    void showCounters(unsigned bars, unsigned beat) override;
    void showTempo(unsigned dial) override;
    void showSignature(unsigned pressed, const std::string& irregularLabel) override;
    void showBeatUnit(unsigned pressed) override;
    void showRunning(bool running) override;
    void showSongPlaying(bool playing) override;
    void startRepeatTimer() override;
    void stopRepeatTimer() override;

    // The window procedure's work (metronome/win/main_window.cpp).
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool createWindow(int show);
    void loadSounds();
    void shutDown();
    void invalidate(const Rect& area);
    // Input (main_window.cpp).
    void press(Hit hit, bool byKey);
    void release(bool byKey);
    void paint();
    void openSettings();
    void openSongs();
    void openAbout();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HMIDIOUT midiOut_ = nullptr;  // read by the clock through the record's midiOutRef
    // The record the clock shares with the program: made before the timer service and the engine
    // that use it, and gone only after shutDown has killed every timer.
    beatclock::BeatClockRecord record_{};
    beatclock::win::WinmmTimerService timers_;
    Engine engine_;
    WavePlayer waves_;
    std::vector<std::string> waveFiles_;
    std::wstring waveOutError_;
    DWORD savedWaveVolume_ = 0;
    bool waveVolumeSaved_ = false;
    bool resolutionSet_ = false;
    bool dialHeld_ = false;
    bool releasingCapture_ = false;
    bool shutDownDone_ = false;
    std::optional<unsigned> heldKey_;
    ViewState view_;
    Pictures pictures_;
    bool loopSong_ = false;
};

}  // namespace metronome::win
