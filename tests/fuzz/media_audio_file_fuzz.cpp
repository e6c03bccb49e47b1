// A sound file the user picks (the alarm's song, the pitch test's sound) through the media layer's
// own decoders, WAV or MP3 by the file's first bytes: decoded sound is one or two whole-frame
// channels at an accepted rate and at most twenty minutes long; anything else is refused with a
// reason or left to the system's decoders.
#include "media/audio_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    const media::DecodeResult read = media::decodeAudioFile(file);
    if (!read.ok) {
        fuzz::require(!read.error.empty(), "a refusal says why");
        return 0;
    }
    const media::PcmAudio& audio = read.audio;
    fuzz::require(media::chooseDecoder(file) != media::Decoder::System, "only the layer's own formats decode");
    fuzz::require(audio.channels == 1 || audio.channels == 2, "one or two channels");
    fuzz::require(audio.sampleRate >= media::kMinSampleRate && audio.sampleRate <= media::kMaxSampleRate,
                  "rates in range");
    fuzz::require(!audio.samples.empty() && audio.samples.size() % audio.channels == 0, "whole frames");
    fuzz::require(audio.frames() <= static_cast<std::size_t>(audio.sampleRate) * media::kMaxDecodedSeconds,
                  "at most twenty minutes");
    return 0;
}
