/*
 * Lists and opens MIDI inputs and records the microphone, with both devices reporting to a window
 * through messages. For the microphone, buffers must be allocated and the device opened before a
 * block can be queued. One block at most is in flight: queue() marks it in inFlight_, and
 * takeFilled() or close() clears the mark. Closing keeps the buffers' memory for the next opening;
 * freeBuffers() releases it.
 */
#include "trainer/sound/win/input_devices.h"

#include <algorithm>

#include "common/win/wide_text.h"
#include "trainer/sound/midi_input.h"

namespace trainer::sound {

std::vector<std::string> MidiInDevice::buildList() {
    std::vector<std::string> names;
    unsigned count = std::min<unsigned>(midiInGetNumDevs(), kMaxMidiInDevices);
    for (unsigned i = 0; i < count; ++i) {
        MIDIINCAPSW caps{};
        // Stopping here, rather than skipping the device, keeps each name's position equal to its
        // device number.
        if (midiInGetDevCapsW(i, &caps, sizeof caps) != MMSYSERR_NOERROR) break;
        names.push_back(common::win::narrowUtf8(caps.szPname));
    }
    return midiInDeviceList(names);
}

bool MidiInDevice::open(HWND window, unsigned device) {
    close();
    MMRESULT rc = midiInOpen(&handle_, device, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW);
    if (rc != MMSYSERR_NOERROR) {
        // A null handle marks the device as closed, so a later close() does nothing.
        handle_ = nullptr;
        wchar_t text[128] = {};
        if (midiInGetErrorTextW(rc, text, 128) != MMSYSERR_NOERROR)
            lstrcpynW(text, L"The MIDI input device cannot be opened.", 128);
        MessageBoxW(window, text, L"MIDI In Error!", MB_OK | MB_ICONERROR);
        return false;
    }
    midiInStart(handle_);
    return true;
}

void MidiInDevice::close() {
    if (!handle_) return;
    midiInStop(handle_);
    midiInReset(handle_);
    midiInClose(handle_);
    handle_ = nullptr;
}

MicrophoneDevice::~MicrophoneDevice() { freeBuffers(); }

// Each header points into its vector's storage, so a vector must not be resized while its header
// is queued. Running out of memory empties all the buffers and returns false.
bool MicrophoneDevice::allocateBuffers() {
    try {
        for (std::size_t i = 0; i < buffers_.size(); ++i) {
            buffers_[i].assign(kBufferBytes[i], 0);
            headers_[i] = WAVEHDR{};
            headers_[i].lpData = buffers_[i].data();
            headers_[i].dwBufferLength = static_cast<DWORD>(kBufferBytes[i]);
        }
    } catch (...) {
        for (auto& b : buffers_) b.clear();
        return false;
    }
    return true;
}

bool MicrophoneDevice::openDevice(HWND window) {
    close();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = 11025;
    format.nAvgBytesPerSec = 11025;
    format.nBlockAlign = 1;
    format.wBitsPerSample = 8;
    if (waveInOpen(&handle_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW) ==
        MMSYSERR_NOERROR)
        return true;
    // The second attempt also accepts a synchronous driver, which the first call refuses.
    if (waveInOpen(&handle_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0,
                   CALLBACK_WINDOW | WAVE_ALLOWSYNC) == MMSYSERR_NOERROR)
        return true;
    handle_ = nullptr;
    return false;
}

int MicrophoneDevice::indexOf(std::size_t bytes) const {
    for (std::size_t i = 0; i < kBufferBytes.size(); ++i)
        if (kBufferBytes[i] == bytes) return static_cast<int>(i);
    return -1;
}

bool MicrophoneDevice::queue(std::size_t bytes) {
    int i = indexOf(bytes);
    if (!handle_ || i < 0 || !buffersAllocated()) return false;
    // A block already in flight counts as success even if its size differs from the one requested;
    // the new size has to be queued again later.
    if (inFlight_ >= 0) return true;
    WAVEHDR& h = headers_[static_cast<std::size_t>(i)];
    // The header is still prepared from its last use. It must be unprepared before the flags are
    // cleared, since clearing them erases that fact.
    if (h.dwFlags & WHDR_PREPARED) waveInUnprepareHeader(handle_, &h, sizeof h);
    h.dwFlags = 0;
    h.dwBytesRecorded = 0;
    if (waveInPrepareHeader(handle_, &h, sizeof h) != MMSYSERR_NOERROR) return false;
    if (waveInAddBuffer(handle_, &h, sizeof h) != MMSYSERR_NOERROR) return false;
    inFlight_ = i;
    return true;
}

std::span<const std::uint8_t> MicrophoneDevice::takeFilled(HWAVEIN device, const WAVEHDR* header) {
    if (!handle_ || device != handle_ || inFlight_ < 0) return {};
    const WAVEHDR& h = headers_[static_cast<std::size_t>(inFlight_)];
    if (header != &h) return {};
    // A message for a header that has since been queued again is an old one: the buffer is not
    // done yet.
    if (!(h.dwFlags & WHDR_DONE) || (h.dwFlags & WHDR_INQUEUE)) return {};
    // Cleared before the length check, so a partly filled block is dropped yet the next one can
    // still be queued. The returned span views the buffer itself and holds only until that buffer
    // is queued again or freed.
    inFlight_ = -1;
    if (h.dwBytesRecorded != h.dwBufferLength) return {};
    return {reinterpret_cast<const std::uint8_t*>(h.lpData), h.dwBytesRecorded};
}

bool MicrophoneDevice::start() { return handle_ && waveInStart(handle_) == MMSYSERR_NOERROR; }

void MicrophoneDevice::close() {
    if (!handle_) return;
    // Stop first, then reset, which hands back the queued buffer; only then may the headers be
    // unprepared and the device closed.
    waveInStop(handle_);
    waveInReset(handle_);
    for (WAVEHDR& h : headers_)
        if (h.dwFlags & WHDR_PREPARED) waveInUnprepareHeader(handle_, &h, sizeof h);
    waveInClose(handle_);
    handle_ = nullptr;
    inFlight_ = -1;
}

void MicrophoneDevice::freeBuffers() {
    close();
    // Swapping with an empty vector releases the memory, which clear() would keep. The device is
    // closed first because the driver may still be writing into a queued buffer.
    for (auto& b : buffers_) std::vector<char>().swap(b);
    headers_ = {};
}

}  // namespace trainer::sound
