/*
 * Plays short clips from memory through one wave-out device. load() fills a slot, play() queues
 * its buffer, and finished() takes the buffer back when the device reports it done. The prepared
 * flag marks a header the device may still be using, so silence() has to reclaim such buffers
 * before their data is replaced, another sound starts or the device closes.
 */
#include "metronome/win/wave_player.h"

#include "common/file_io.h"

#include <algorithm>

namespace metronome::win {

MMRESULT WavePlayer::open(HWND window) {
    close();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kClipChannels;
    format.nSamplesPerSec = kClipRate;
    format.wBitsPerSample = kClipBits;
    // One frame is 2 channels of 2 bytes, so 4 bytes; at 11025 frames a second that makes 44100
    // bytes a second.
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = kClipRate * 4;
    HWAVEOUT device = nullptr;
    const MMRESULT result =
        waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW);
    if (result == MMSYSERR_NOERROR) device_ = device;
    return result;
}

void WavePlayer::close() {
    if (!device_) return;
    // waveOutClose() fails while buffers are still queued, so they are reclaimed first.
    silence();
    waveOutClose(device_);
    device_ = nullptr;
}

void WavePlayer::unprepare(Sound& sound) {
    if (sound.prepared && device_) waveOutUnprepareHeader(device_, &sound.header, sizeof(WAVEHDR));
    sound.prepared = false;
}

void WavePlayer::silence() {
    bool busy = false;
    for (const Sound& s : sounds_) busy |= s.prepared;
    if (!busy) return;
    // Reset marks every queued buffer done at once, so each can be unprepared straight after.
    waveOutReset(device_);
    for (Sound& s : sounds_) unprepare(s);
}

bool WavePlayer::load(WaveSlot slot, const std::wstring& path) {
    // Unloading first stops the device from reading the buffer that is about to be overwritten,
    // and leaves the slot empty on every failure path below.
    unload(slot);
    auto bytes = common::readFileBytes(path, 16u << 20);
    if (!bytes) return false;
    auto clip = readWaveClip(*bytes);
    if (!clip || clip->samples.empty()) return false;
    Sound& sound = sounds_[index(slot)];
    std::copy(clip->samples.begin(), clip->samples.end(), sound.data.begin());
    sound.size = static_cast<DWORD>(clip->samples.size());
    return true;
}

void WavePlayer::unload(WaveSlot slot) {
    Sound& sound = sounds_[index(slot)];
    if (sound.prepared) silence();
    sound.size = 0;
}

void WavePlayer::play(WaveSlot slot, DWORD stereoVolume) {
    Sound& sound = sounds_[index(slot)];
    if (!device_ || sound.size == 0) return;
    silence();
    waveOutSetVolume(device_, stereoVolume);
    // A fresh header drops the flags left from the previous playing.
    sound.header = WAVEHDR{};
    sound.header.lpData = reinterpret_cast<LPSTR>(sound.data.data());
    sound.header.dwBufferLength = sound.size;
    if (waveOutPrepareHeader(device_, &sound.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
    sound.prepared = true;
    // A buffer the device refuses is given back at once and the beat stays silent.
    if (waveOutWrite(device_, &sound.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) unprepare(sound);
}

void WavePlayer::stop(WaveSlot slot) {
    if (sounds_[index(slot)].prepared) silence();
}

void WavePlayer::finished(WAVEHDR* header) {
    // The header's address tells which slot has finished; slots that are not prepared are passed
    // over.
    for (Sound& s : sounds_)
        if (s.prepared && &s.header == header) unprepare(s);
}

DWORD WavePlayer::volume() const {
    // Without a device the answer is full volume: the low word is the left channel, the high word
    // the right.
    DWORD v = 0xFFFFFFFF;
    if (device_) waveOutGetVolume(device_, &v);
    return v;
}

void WavePlayer::setVolume(DWORD stereoVolume) {
    if (device_) waveOutSetVolume(device_, stereoVolume);
}

}  // namespace metronome::win
