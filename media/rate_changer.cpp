#include "media/rate_changer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace media {

namespace {

constexpr int kTaps = 32;
constexpr int kHalfTaps = kTaps / 2;
constexpr int kPhases = 256;

// Blackman window over the kernel's span.
double window(double x) {  // x in -kHalfTaps .. kHalfTaps
    const double t = (x + kHalfTaps) / kTaps;
    if (t <= 0.0 || t >= 1.0) return 0.0;
    return 0.42 - 0.5 * std::cos(2 * std::numbers::pi * t) + 0.08 * std::cos(4 * std::numbers::pi * t);
}

double sinc(double x) { return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

}  // namespace

RateChanger::RateChanger(int channels, double rate)
    : channels_(std::clamp(channels, 1, 8)), rate_(std::clamp(rate, kMinRate, kMaxRate)) {
    // Row p holds the kernel for a fractional position p / kPhases; tap k weighs the input frame
    // k - kHalfTaps + 1 away from the integer part.
    const double cutoff = std::min(1.0, 1.0 / rate_) * 0.97;
    kernel_.resize(static_cast<std::size_t>((kPhases + 1) * kTaps));
    for (int p = 0; p <= kPhases; ++p) {
        const double frac = static_cast<double>(p) / kPhases;
        double sum = 0.0;
        for (int k = 0; k < kTaps; ++k) {
            const double x = k - kHalfTaps + 1 - frac;
            const double w = cutoff * sinc(cutoff * x) * window(x);
            kernel_[static_cast<std::size_t>(p * kTaps + k)] = static_cast<float>(w);
            sum += w;
        }
        // Unity gain at every phase, so a constant stays constant.
        for (int k = 0; k < kTaps; ++k) kernel_[static_cast<std::size_t>(p * kTaps + k)] /= static_cast<float>(sum);
    }
    clear();
}

void RateChanger::clear() {
    input_.assign(static_cast<std::size_t>((kHalfTaps - 1) * channels_), 0.0f);  // silence before the start
    position_ = kHalfTaps - 1;
    origin_ = position_;
    produced_ = 0;
    endOfInput_ = -1.0;
    ready_.clear();
    readFrom_ = 0;
}

void RateChanger::put(std::span<const float> interleaved) {
    if (endOfInput_ >= 0.0) return;  // flushed: the sound has ended
    const std::size_t whole = interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels_);
    input_.insert(input_.end(), interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(whole));
    produce(false);
}

void RateChanger::flush() {
    if (endOfInput_ >= 0.0) return;
    endOfInput_ = static_cast<double>(input_.size() / static_cast<std::size_t>(channels_));
    input_.insert(input_.end(), static_cast<std::size_t>(kHalfTaps * channels_), 0.0f);  // silence after the end
    produce(true);
}

void RateChanger::produce(bool ending) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    const std::size_t frames = input_.size() / ch;
    // Output frame at position t needs input frames floor(t) - kHalfTaps + 1 .. floor(t) + kHalfTaps.
    for (;;) {
        // A position within a hair of the end counts as the end: n·r summed in floating point may
        // land a rounding error short of a whole number.
        if (ending ? position_ >= endOfInput_ - 1e-7 : position_ + kHalfTaps >= static_cast<double>(frames)) break;
        const auto base = static_cast<std::size_t>(position_);
        const double frac = position_ - static_cast<double>(base);
        const double phase = frac * kPhases;
        const auto p = static_cast<std::size_t>(phase);
        const auto blend = static_cast<float>(phase - static_cast<double>(p));
        const float* k0 = &kernel_[p * kTaps];
        const float* k1 = k0 + kTaps;
        const float* in = &input_[(base + 1 - kHalfTaps) * ch];
        for (std::size_t c = 0; c < ch; ++c) {
            float a = 0.0f, b = 0.0f;
            for (int k = 0; k < kTaps; ++k) {
                const float x = in[static_cast<std::size_t>(k) * ch + c];
                a += k0[k] * x;
                b += k1[k] * x;
            }
            ready_.push_back(a + (b - a) * blend);
        }
        ++produced_;
        position_ = origin_ + static_cast<double>(produced_) * rate_;  // no sum of rounding errors
    }
    // Drop input no later output can reach, keeping the kernel's reach behind the position.
    const auto keepFrom = static_cast<std::size_t>(std::max(0.0, std::floor(position_) - (kHalfTaps - 1)));
    if (keepFrom > 4096) {
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(keepFrom * ch));
        position_ -= static_cast<double>(keepFrom);
        origin_ -= static_cast<double>(keepFrom);
        if (endOfInput_ >= 0.0) endOfInput_ -= static_cast<double>(keepFrom);
    }
}

std::size_t RateChanger::receive(std::span<float> out) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    const std::size_t frames = std::min(out.size() / ch, (ready_.size() - readFrom_) / ch);
    std::copy_n(ready_.begin() + static_cast<std::ptrdiff_t>(readFrom_), frames * ch, out.begin());
    readFrom_ += frames * ch;
    if (readFrom_ == ready_.size()) {
        ready_.clear();
        readFrom_ = 0;
    } else if (readFrom_ > 65536) {
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(readFrom_));
        readFrom_ = 0;
    }
    return frames;
}

}  // namespace media
