// Field-by-field decoding against a plain memcpy of the same bytes as the reference: the ratio of
// the two shows what the checked little-endian reads cost over an unchecked struct copy.
#include "common/byte_codec.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

std::vector<std::uint8_t> record(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    return bytes;
}

void FieldReads(benchmark::State& state) {
    auto bytes = record(560);
    for (auto _ : state) {
        common::ByteReader r(bytes);
        std::uint32_t sum = 0;
        for (std::size_t off = 0; off + 2 <= bytes.size(); off += 2) sum += r.u16(off);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FieldReads);

void MemcpyReference(benchmark::State& state) {
    auto bytes = record(560);
    std::uint16_t words[280];
    for (auto _ : state) {
        std::memcpy(words, bytes.data(), sizeof words);
        std::uint32_t sum = 0;
        for (auto w : words) sum += w;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(MemcpyReference);

}  // namespace

BENCHMARK_MAIN();
