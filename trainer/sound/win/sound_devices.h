// The WinMM side of NoteOutput's devices: MIDI out, the PC speaker, pauses, wave files and
// message boxes.
#pragma once

#include <windows.h>

#include <filesystem>

#include "trainer/sound/sound_devices.h"

namespace trainer::sound {

class WinMidiOut final : public MidiOutPort {
public:
    unsigned deviceCount() override;
    std::optional<std::string> deviceName(unsigned index) override;
    OpenResult open(int device) override;
    void send(std::uintptr_t handle, std::uint32_t shortMessage) override;
    void resetAndClose(std::uintptr_t handle) override;
};

class WinSpeaker final : public Speaker {
public:
    void beep(double frequency, unsigned milliseconds) override;
    void defaultSound() override;
};

class WinSleeper final : public Sleeper {
public:
    void sleep(unsigned milliseconds) override { Sleep(milliseconds); }
};

// Plays files of one folder (the working folder), synchronously and without a default sound.
class WinWavePlayer final : public WavePlayer {
public:
    explicit WinWavePlayer(std::filesystem::path folder) : folder_(std::move(folder)) {}
    bool playSync(std::string_view fileName) override;

private:
    std::filesystem::path folder_;
};

// Message boxes owned by a window that may not exist yet (then they have no owner).
class WinNotifier final : public Notifier {
public:
    explicit WinNotifier(const std::uintptr_t* owner) : owner_(owner) {}
    void error(std::string_view caption, std::string_view text) override;
    void information(std::string_view caption, std::string_view text) override;

private:
    const std::uintptr_t* owner_;
};

}  // namespace trainer::sound
