// An in-place complex fast Fourier transform of a power-of-two size: iterative radix-2
// decimation in time with a precomputed bit-reversal order and twiddle table (Cooley and Tukey,
// 1965). One object per size, reused for every block.
#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace voxstrip {

class Fft {
public:
    explicit Fft(std::size_t size);  // size: a power of two, at least 2
    std::size_t size() const { return size_; }
    // Forward: X[k] = sum x[n] e^(-2 pi i k n / N). Inverse: the same with +i, scaled by 1/N.
    void forward(std::span<std::complex<float>> data) const { transform(data, false); }
    void inverse(std::span<std::complex<float>> data) const;

private:
    void transform(std::span<std::complex<float>> data, bool inverse) const;
    std::size_t size_;
    std::vector<std::size_t> reversed_;
    std::vector<std::complex<float>> twiddles_;  // e^(-2 pi i k / N), k < N/2
};

}  // namespace voxstrip
