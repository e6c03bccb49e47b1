#include "voxstrip/centre_remover.h"

#include "voxstrip/fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace voxstrip {

namespace {

constexpr std::size_t kBlock = 2048;
constexpr std::size_t kHop = kBlock / 4;
// Similarity at and below which a band counts as a side's, and at and above which as the centre's.
constexpr float kSideSimilarity = 0.80f;
constexpr float kCentreSimilarity = 0.97f;

using Complex = std::complex<float>;

float centreWeight(float similarity) {
    const float t = std::clamp((similarity - kSideSimilarity) / (kCentreSimilarity - kSideSimilarity), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

class Remover {
public:
    Remover(std::uint32_t sampleRate) : fft_(kBlock), window_(kBlock), spectrum_(kBlock) {
        for (std::size_t n = 0; n < kBlock; ++n)
            window_[n] = static_cast<float>(
                std::sqrt(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) / kBlock)));
        const double binHz = static_cast<double>(sampleRate) / kBlock;
        low_ = std::min<std::size_t>(kBlock / 2, static_cast<std::size_t>(std::ceil(kLowestHz / binHz)));
        high_ = std::min<std::size_t>(kBlock / 2, static_cast<std::size_t>(kHighestHz / binHz));
    }

    // One block of kBlock stereo frames (left and right apart) in; the block to add to the output
    // out (left, right), windowed again.
    void process(const float* left, const float* right, float* outLeft, float* outRight) {
        for (std::size_t n = 0; n < kBlock; ++n) spectrum_[n] = Complex(left[n] * window_[n], right[n] * window_[n]);
        fft_.forward(spectrum_);
        // The two real channels travel as one complex signal, left + i·right; their spectra are
        // its even and odd parts.
        for (std::size_t k = low_; k <= high_; ++k) {
            const std::size_t mirror = (kBlock - k) % kBlock;
            const Complex z = spectrum_[k], zm = std::conj(spectrum_[mirror]);
            const Complex l = 0.5f * (z + zm);
            const Complex r = Complex(0.0f, -0.5f) * (z - zm);
            const float power = std::norm(l) + std::norm(r);
            if (power <= 1e-12f) continue;
            const float similarity = 2.0f * (l.real() * r.real() + l.imag() * r.imag()) / power;
            const float weight = centreWeight(similarity);
            if (weight <= 0.0f) continue;
            const Complex centre = 0.5f * weight * (l + r);
            const Complex nl = l - centre, nr = r - centre;
            spectrum_[k] = nl + Complex(0.0f, 1.0f) * nr;
            if (mirror != k) spectrum_[mirror] = std::conj(nl) + Complex(0.0f, 1.0f) * std::conj(nr);
        }
        fft_.inverse(spectrum_);
        // The squared windows overlapping by three quarters add up to 2.
        for (std::size_t n = 0; n < kBlock; ++n) {
            outLeft[n] += 0.5f * spectrum_[n].real() * window_[n];
            outRight[n] += 0.5f * spectrum_[n].imag() * window_[n];
        }
    }

private:
    Fft fft_;
    std::vector<float> window_;
    std::vector<Complex> spectrum_;
    std::size_t low_ = 0, high_ = 0;
};

std::int16_t toSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f))); }

}  // namespace

std::optional<media::PcmAudio> removeCentre(const media::PcmAudio& song, const JobControl& control) {
    if (song.channels != 2) return song;
    const std::size_t frames = song.frames();
    // Padded: a block's worth of silence before (so the first frames get their full overlap) and
    // after (so the last ones do).
    const std::size_t lead = kBlock - kHop;
    const std::size_t padded = lead + frames + kBlock;
    std::vector<float> left(kBlock), right(kBlock), outLeft(kBlock + kHop), outRight(kBlock + kHop);
    auto input = [&](std::size_t position, int channel) -> float {
        if (position < lead || position - lead >= frames) return 0.0f;
        return song.samples[(position - lead) * 2 + static_cast<std::size_t>(channel)];
    };
    media::PcmAudio backing;
    backing.sampleRate = song.sampleRate;
    backing.channels = 2;
    backing.samples.resize(song.samples.size());
    Remover remover(song.sampleRate);
    std::fill(outLeft.begin(), outLeft.end(), 0.0f);
    std::fill(outRight.begin(), outRight.end(), 0.0f);
    std::size_t emitted = 0;  // padded positions handed on
    for (std::size_t start = 0; start + kBlock <= padded && emitted < lead + frames; start += kHop) {
        for (std::size_t n = 0; n < kBlock; ++n) {
            left[n] = input(start + n, 0);
            right[n] = input(start + n, 1);
        }
        remover.process(left.data(), right.data(), outLeft.data(), outRight.data());
        // The first hop of the accumulator is complete: no later block reaches back that far.
        for (std::size_t n = 0; n < kHop && emitted < lead + frames; ++n, ++emitted) {
            if (emitted < lead) continue;
            const std::size_t at = (emitted - lead) * 2;
            backing.samples[at] = toSample(outLeft[n]);
            backing.samples[at + 1] = toSample(outRight[n]);
        }
        std::move(outLeft.begin() + kHop, outLeft.begin() + kBlock, outLeft.begin());
        std::move(outRight.begin() + kHop, outRight.begin() + kBlock, outRight.begin());
        std::fill(outLeft.begin() + (kBlock - kHop), outLeft.end(), 0.0f);
        std::fill(outRight.begin() + (kBlock - kHop), outRight.end(), 0.0f);
        if ((start / kHop) % 64 == 0) {
            if (control.cancelled()) return std::nullopt;
            control.report(start, padded);
        }
    }
    control.report(1, 1);
    return backing;
}

}  // namespace voxstrip
