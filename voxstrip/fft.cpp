/*
 * Computes the transform in place from two tables that the constructor builds once. Both
 * directions share one routine: it first reorders the data by bit reversal, then merges blocks of
 * doubling length with butterflies. The tables are not changed afterwards, so the only thing a
 * call modifies is the caller's data, which must hold at least size_ values.
 */
#include "voxstrip/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace voxstrip {

Fft::Fft(std::size_t size) : size_(size), reversed_(size), twiddles_(size / 2) {
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < size) ++bits;
    for (std::size_t i = 0; i < size; ++i) {
        // Mirrors the low bits of i: with size 8, index 3 (011) maps to 6 (110).
        std::size_t r = 0;
        for (std::size_t b = 0; b < bits; ++b)
            if (i & (std::size_t{1} << b)) r |= std::size_t{1} << (bits - 1 - b);
        reversed_[i] = r;
    }
    for (std::size_t k = 0; k < size / 2; ++k) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        twiddles_[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
}

void Fft::transform(std::span<std::complex<float>> data, bool inverse) const {
    for (std::size_t i = 0; i < size_; ++i)
        if (i < reversed_[i]) std::swap(data[i], data[reversed_[i]]);
    for (std::size_t half = 1; half < size_; half <<= 1) {
        // The table is spaced for the full size, so shorter blocks step through it: with size 8
        // and half 2, the stride is 2 and entries 0 and 2 are used.
        const std::size_t stride = size_ / (half * 2);
        for (std::size_t start = 0; start < size_; start += half * 2) {
            for (std::size_t k = 0; k < half; ++k) {
                std::complex<float> w = twiddles_[k * stride];
                if (inverse) w = std::conj(w);
                const std::complex<float> a = data[start + k];
                const std::complex<float> b = data[start + k + half];
                // Written out: std::complex's operator* checks for infinities and is slow.
                const std::complex<float> t(b.real() * w.real() - b.imag() * w.imag(),
                                            b.real() * w.imag() + b.imag() * w.real());
                data[start + k] = a + t;
                data[start + k + half] = a - t;
            }
        }
    }
}

void Fft::inverse(std::span<std::complex<float>> data) const {
    transform(data, true);
    // A forward and an inverse pass together multiply by size_; this takes that factor out.
    const float scale = 1.0f / static_cast<float>(size_);
    for (auto& v : data) v *= scale;
}

}  // namespace voxstrip
