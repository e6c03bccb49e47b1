/*
 * Carries out note, speaker, wave-file and message-box requests through plain Win32 calls,
 * converting between UTF-8 and wide text at the boundary. The MIDI class stores nothing: open
 * hands out a handle as an integer, and the caller passes it to send and finally to resetAndClose.
 * Beep, wave playback and the message boxes hold the calling thread until they finish.
 */
#include "trainer/sound/win/sound_devices.h"

#include <mmsystem.h>

#include <cmath>

#include "common/win/wide_text.h"

namespace trainer::sound {

unsigned WinMidiOut::deviceCount() { return midiOutGetNumDevs(); }

std::optional<std::string> WinMidiOut::deviceName(unsigned index) {
    MIDIOUTCAPSW caps{};
    if (midiOutGetDevCapsW(index, &caps, sizeof caps) != MMSYSERR_NOERROR) return std::nullopt;
    return common::win::narrowUtf8(caps.szPname);
}

MidiOutPort::OpenResult WinMidiOut::open(int device) {
    HMIDIOUT handle = nullptr;
    // Any negative number selects the system's MIDI mapper; 0 and up are device indexes.
    UINT id = device < 0 ? MIDI_MAPPER : static_cast<UINT>(device);
    MMRESULT rc = midiOutOpen(&handle, id, 0, 0, CALLBACK_NULL);
    if (rc != MMSYSERR_NOERROR) {
        wchar_t text[256] = {};
        // If WinMM has no text for the code, a fixed sentence keeps the message from being empty.
        if (midiOutGetErrorTextW(rc, text, 256) != MMSYSERR_NOERROR)
            lstrcpynW(text, L"The MIDI output device cannot be opened.", 256);
        return {false, 0, common::win::narrowUtf8(text)};
    }
    return {true, reinterpret_cast<std::uintptr_t>(handle), {}};
}

void WinMidiOut::send(std::uintptr_t handle, std::uint32_t shortMessage) {
    if (handle) midiOutShortMsg(reinterpret_cast<HMIDIOUT>(handle), shortMessage);
}

void WinMidiOut::resetAndClose(std::uintptr_t handle) {
    if (!handle) return;
    // The reset comes first because it turns off notes still sounding, and it needs the handle
    // open.
    midiOutReset(reinterpret_cast<HMIDIOUT>(handle));
    midiOutClose(reinterpret_cast<HMIDIOUT>(handle));
}

void WinSpeaker::beep(double frequency, unsigned milliseconds) {
    // Beep takes whole hertz, so 261.63 becomes 262.
    Beep(static_cast<DWORD>(std::lround(frequency)), milliseconds);
}

void WinSpeaker::defaultSound() { MessageBeep(MB_OK); }

bool WinWavePlayer::playSync(std::string_view fileName) {
    std::filesystem::path path = folder_ / std::filesystem::path(common::win::widenUtf8(fileName));
    // SND_NODEFAULT: a missing file plays nothing instead of the system's default sound.
    return PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT) != FALSE;
}

void WinNotifier::error(std::string_view caption, std::string_view text) {
    // The owner is read through the pointer at each call, so a window created after this object is
    // still picked up.
    MessageBoxW(reinterpret_cast<HWND>(owner_ ? *owner_ : 0), common::win::widenUtf8(text).c_str(),
                common::win::widenUtf8(caption).c_str(), MB_OK | MB_ICONERROR);
}

void WinNotifier::information(std::string_view caption, std::string_view text) {
    MessageBoxW(reinterpret_cast<HWND>(owner_ ? *owner_ : 0), common::win::widenUtf8(text).c_str(),
                common::win::widenUtf8(caption).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace trainer::sound
