/*
 * Plays the mixer's sections through the output stream and writes microphone blocks to a WAV file.
 * The output pulls its sound from the mixer by a callback, and positions are kept in the mixer as
 * frames and turned into seconds here. A take opens the file, writes its leading silence, starts
 * the input and then playback; stopping ends the input before the file is finished. Input levels
 * are atomics because the capture callback sets them while the window reads them.
 */
#include "voxstrip/win/session_player.h"

#include "voxstrip/song_files.h"

#include <algorithm>
#include <cmath>

namespace voxstrip::win {

SessionPlayer::~SessionPlayer() {
    // Ending a running take here also finishes its file.
    if (recording_) stopRecording();
    output_.close();
}

bool SessionPlayer::load(Section section, const std::wstring& wavPath) {
    media::DecodeResult sound = readWavFile(std::filesystem::path(wavPath));
    // Only two-channel sound is accepted; on failure the section keeps what it had.
    if (!sound.ok || sound.audio.channels != 2) return false;
    mixer_.setSound(section, std::make_shared<const media::PcmAudio>(std::move(sound.audio)));
    return true;
}

void SessionPlayer::clear(Section section) { mixer_.setSound(section, nullptr); }

bool SessionPlayer::openOutput() {
    const std::uint32_t rate = mixer_.sampleRate();
    if (rate == 0) return false;
    // The open device is kept while the rate is the same; a different rate needs it opened again.
    if (output_.isOpen() && rate == outputRate_) return true;
    outputRate_ = rate;
    return output_.open(rate, 2, [this](std::span<std::int16_t> block) { return mixer_.render(block); });
}

bool SessionPlayer::play() {
    if (!openOutput()) return false;
    // Playing after the end starts over, as there would be nothing left to hear.
    if (mixer_.finished()) mixer_.seekFrames(0);
    output_.start();
    playing_ = true;
    return true;
}

void SessionPlayer::pause() {
    output_.pause();
    playing_ = false;
}

void SessionPlayer::stop() {
    pause();
    mixer_.seekFrames(0);
}

void SessionPlayer::seekFraction(double fraction) {
    // NaN would pass through the clamp, so values that are not finite become 0 first. A fraction
    // of 0.25 in 400000 frames seeks to frame 100000.
    const double f = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    mixer_.seekFrames(static_cast<std::size_t>(f * static_cast<double>(mixer_.lengthFrames())));
}

void SessionPlayer::stepSeconds(double seconds) {
    const double rate = mixer_.sampleRate();
    const double at = static_cast<double>(mixer_.positionFrames()) + seconds * rate;
    // Clamped before the cast, because a negative double has no valid unsigned value: at 44100 Hz,
    // 5 seconds back from frame 88200 is -132300 and becomes 0.
    mixer_.seekFrames(static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(mixer_.lengthFrames()))));
}

double SessionPlayer::positionSeconds() const {
    const std::uint32_t rate = mixer_.sampleRate();
    return rate ? static_cast<double>(mixer_.positionFrames()) / rate : 0.0;
}

double SessionPlayer::durationSeconds() const {
    const std::uint32_t rate = mixer_.sampleRate();
    return rate ? static_cast<double>(mixer_.lengthFrames()) / rate : 0.0;
}

void SessionPlayer::setMasterVolume(unsigned each) {
    // The low word is the left channel and the high word the right, so each must fit in 16 bits:
    // 0x8000 becomes 0x80008000. Without an open device the value is not kept.
    if (output_.device()) waveOutSetVolume(output_.device(), static_cast<DWORD>(each | (each << 16)));
}

void SessionPlayer::captured(std::span<const std::int16_t> block, std::uint16_t channels) {
    float left = 0, right = 0;
    std::vector<std::int16_t> stereo;
    // The file has two channels, so mono samples are doubled; 100, 200 becomes 100, 100, 200, 200.
    // stereo is declared outside the branch because block then points into it.
    if (channels == 1) {
        stereo.resize(block.size() * 2);
        for (std::size_t i = 0; i < block.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = block[i];
        block = stereo;
    }
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
        left = std::max(left, std::abs(block[i] / 32768.0f));
        right = std::max(right, std::abs(block[i + 1] / 32768.0f));
    }
    inLeft_ = left;
    inRight_ = right;
    // The callback cannot report an error, so it is remembered for stopRecording to return.
    if (!writer_.append(block)) writeFailed_ = true;
}

bool SessionPlayer::startRecording(const std::wstring& path) {
    const std::uint32_t rate = mixer_.sampleRate();
    if (rate == 0 || recording_) return false;
    if (!writer_.open(std::filesystem::path(path), rate, 2)) return false;
    writeFailed_ = false;
    // Silence for what was played before the take began, so the take lines up with the backing.
    const std::vector<std::int16_t> lead(mixer_.positionFrames() * 2, 0);
    // Two samples per frame: starting 3 seconds in at 44100 Hz writes 264600 zeros.
    writer_.append(lead);
    std::uint16_t channels = 2;
    // Stereo is tried first, then mono for devices that refuse it.
    bool opened = input_.open(rate, 2, [this](std::span<const std::int16_t> b) { captured(b, 2); });
    if (!opened) {
        channels = 1;
        opened = input_.open(rate, 1, [this](std::span<const std::int16_t> b) { captured(b, 1); });
    }
    if (!opened || !input_.start()) {
        input_.close();
        writer_.finish();
        return false;
    }
    (void)channels;
    // Keeps the earlier take silent while a new one is sung; stopRecording enables the section
    // again.
    mixer_.setEnabled(Section::Recording, false);
    recording_ = true;
    play();
    return true;
}

bool SessionPlayer::stopRecording() {
    if (!recording_) return true;
    // The input is closed before the writer is finished, since captured appends to that file.
    input_.stop();
    input_.close();
    pause();
    recording_ = false;
    inLeft_ = inRight_ = 0.0f;
    mixer_.setEnabled(Section::Recording, true);
    const bool written = writer_.finish();
    return written && !writeFailed_;
}

}  // namespace voxstrip::win
