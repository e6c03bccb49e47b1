// Playing the three sections through the wave-out device and recording the singer through the
// wave-in device, while the backing plays. The recording is written in the backing's own format
// (rate and two channels), and starts with silence for the part of the song already played, so it
// lines up with the backing wherever the user started.
#pragma once

#include "media/wav_writer.h"
#include "media/win/wave_stream.h"
#include "voxstrip/section_mixer.h"

#include <atomic>
#include <mutex>
#include <string>

namespace voxstrip::win {

class SessionPlayer {
public:
    SessionPlayer() = default;
    ~SessionPlayer();

    // Reads a working WAV into a section; false when it cannot be read or played.
    bool load(Section section, const std::wstring& wavPath);
    void clear(Section section);
    SectionMixer& mixer() { return mixer_; }

    bool play();
    void pause();
    void stop();  // pause and back to the start
    bool playing() const { return playing_; }
    bool atEnd() const { return mixer_.finished(); }
    void seekFraction(double fraction);
    void stepSeconds(double seconds);
    double positionSeconds() const;
    double durationSeconds() const;
    void setMasterVolume(unsigned each);

    // Records into path while the song and backing play; false (with nothing started) when no
    // capture device takes the format.
    bool startRecording(const std::wstring& path);
    // Ends the recording; false when the file could not be written whole.
    bool stopRecording();
    bool recording() const { return recording_; }
    Levels recordingLevels() const { return {inLeft_.load(), inRight_.load()}; }

private:
    bool openOutput();
    void captured(std::span<const std::int16_t> block, std::uint16_t channels);

    SectionMixer mixer_;
    media::win::WaveOutStream output_;
    std::uint32_t outputRate_ = 0;
    media::win::WaveInStream input_;
    media::WavFileWriter writer_;
    bool writeFailed_ = false;
    bool playing_ = false, recording_ = false;
    std::atomic<float> inLeft_{0.0f}, inRight_{0.0f};
};

}  // namespace voxstrip::win
