// The check a fuzz target makes beyond "no crash": a broken promise of the reader (a round trip that
// changes the record, a value outside the range the reader guarantees) aborts, which libFuzzer and
// the corpus replay both report as a finding with the input that caused it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace fuzz {

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", promise);
    std::abort();
}

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

}  // namespace fuzz
