// The metronome's beat sounds and counting voices: a clip taken from a file is whole frames of at
// most 30000 bytes and survives a write and a read.
#include "metronome/wave_clip.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip = metronome::readWaveClip(fuzz::bytes(data, size));
    if (!clip) return 0;
    fuzz::require(clip->samples.size() <= metronome::kMaxClipBytes && clip->samples.size() % 4 == 0,
                  "whole frames, at most 30000 bytes");
    const auto again = metronome::readWaveClip(metronome::writeWaveClip(clip->samples));
    fuzz::require(again && again->samples == clip->samples, "a clip survives a write and a read");
    return 0;
}
