// The devices behind the ear trainer's note output, as small interfaces: the Win32 side implements
// them with WinMM, the tests with recording fakes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trainer::sound {

// MIDI output devices of the system. Handles are the system's own (HMIDIOUT), kept as integers
// so that a platform-free record can hold them and the beat clock can read them.
class MidiOutPort {
public:
    virtual ~MidiOutPort() = default;
    virtual unsigned deviceCount() = 0;
    // The device's name, or nothing when the capability query fails.
    virtual std::optional<std::string> deviceName(unsigned index) = 0;

    struct OpenResult {
        bool ok = false;
        std::uintptr_t handle = 0;
        std::string errorText;  // the system's description of the failure
    };
    // device -1 is the MIDI mapper.
    virtual OpenResult open(int device) = 0;
    virtual void send(std::uintptr_t handle, std::uint32_t shortMessage) = 0;
    virtual void resetAndClose(std::uintptr_t handle) = 0;
};

// The PC speaker and the system's default sound.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void beep(double frequency, unsigned milliseconds) = 0;  // blocks for its duration
    virtual void defaultSound() = 0;
};

// Blocking pauses of the window thread.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(unsigned milliseconds) = 0;
};

// Plays a wave file of the working folder to its end; false when it could not be played (a
// missing file makes no default sound).
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    virtual bool playSync(std::string_view fileName) = 0;
};

// Message boxes owned by the main window.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void error(std::string_view caption, std::string_view text) = 0;
    virtual void information(std::string_view caption, std::string_view text) = 0;
};

}  // namespace trainer::sound
