// Randomness as an injected source, so tests choose the numbers instead of depending on the
// sequence of one runtime's rand() (MinGW's and glibc's differ).
#pragma once

#include <cstdint>

namespace common {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in 0 .. n-1; 0 when n is 0.
    virtual std::uint32_t below(std::uint32_t n) = 0;
};

// The programs' own source: a 32-bit xorshift generator seeded once (with the millisecond clock).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t below(std::uint32_t n) override {
        if (n == 0) return 0;
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % n;
    }

private:
    std::uint32_t state_;
};

}  // namespace common
