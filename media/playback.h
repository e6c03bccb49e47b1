// The platform-free heart of playing a decoded sound: where playback stands, at which rate, and
// the next block of samples for the output device. The device side (waveOut on Windows, a
// recording fake in tests) only asks for blocks and reports when the last one has been heard.
//
// At rate 1 the samples are copied; at any other rate they pass through a RateChanger, so the
// sound is faster and higher (or slower and lower) and its playing time is its duration / rate.
#pragma once

#include "media/pcm_audio.h"
#include "media/rate_changer.h"

#include <memory>
#include <optional>
#include <span>

namespace media {

class Playback {
public:
    explicit Playback(std::shared_ptr<const PcmAudio> audio);

    const PcmAudio& audio() const { return *audio_; }
    double durationSeconds() const { return audio_->seconds(); }
    // The position in the sound (not in playing time), in seconds.
    double positionSeconds() const;
    // Moves to a position in the sound, clamped to 0..duration.
    void seek(double seconds);
    double rate() const { return rate_; }
    // rate is clamped to RateChanger's range; a rate that is not a finite positive number is 1.
    void setRate(double rate);

    // Fills out (interleaved, the sound's own channels and sample rate) and returns the number of
    // frames written; fewer than fit only when the sound has ended.
    std::size_t render(std::span<std::int16_t> out);
    bool finished() const;

private:
    std::shared_ptr<const PcmAudio> audio_;
    std::size_t frame_ = 0;  // next frame of the sound to hand on
    double rate_ = 1.0;
    std::optional<RateChanger> changer_;
    std::vector<float> scratch_;
};

}  // namespace media
