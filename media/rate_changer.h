// Changing the playback rate of a sound the way a tape or a turntable does: at rate r the sound
// plays r times as fast and r times as high (1200·log2(r) cents), and lasts 1/r as long.
//
// A stage with the put/receive interface: put() takes input frames, receive() hands out the
// frames made so far, flush() says the input has ended so the last frames come out. Each output
// frame n is the input read at position n·r, interpolated by a windowed-sinc kernel (band-limited
// interpolation, J. O. Smith, "Digital Audio Resampling", CCRMA): 32 taps, a table of 256 kernel
// phases with linear interpolation between them, and a cut-off lowered to 1/r for r > 1 so that
// raising the pitch folds no overtones back below half the sample rate.
//
//     media::RateChanger changer(2, 1.2);
//     changer.put(block);             // interleaved floats, any number of frames
//     changer.receive(out);           // as many frames as are ready and fit
//     changer.flush();                // at the end: the rest becomes ready
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace media {

class RateChanger {
public:
    static constexpr double kMinRate = 0.25;
    static constexpr double kMaxRate = 4.0;

    // rate is clamped to kMinRate..kMaxRate; channels to 1..8.
    RateChanger(int channels, double rate);

    int channels() const { return channels_; }
    double rate() const { return rate_; }

    void put(std::span<const float> interleaved);
    void flush();
    // Copies up to out.size() / channels frames; returns the number of frames copied.
    std::size_t receive(std::span<float> out);
    std::size_t readyFrames() const { return (ready_.size() - readFrom_) / static_cast<std::size_t>(channels_); }
    // True once flush() has been called.
    bool flushed() const { return endOfInput_ >= 0.0; }
    // Back to an empty stage at the same rate (a seek).
    void clear();

private:
    void produce(bool ending);

    int channels_;
    double rate_;
    std::vector<float> kernel_;   // (kPhases + 1) × kTaps
    std::vector<float> input_;    // interleaved; frame 0 is kHalfTaps - 1 frames before position 0
    double position_ = 0.0;       // input frame of the next output, counted from input_'s start
    double origin_ = 0.0;         // position_ of output frame 0
    std::uint64_t produced_ = 0;  // output frames made since origin_
    double endOfInput_ = -1.0;    // after flush: the input frame where the sound ends
    std::vector<float> ready_;    // made and not yet received
    std::size_t readFrom_ = 0;    // first unreceived sample in ready_
};

}  // namespace media
