// WAV files through the media layer's reader (the alarm's and the pitch test's sounds): decoded
// sound is one or two whole-frame channels at an accepted rate.
#include "media/audio_file.h"
#include "media/wav_reader.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    const media::DecodeResult read = media::readWav(file);
    if (!read.ok) {
        fuzz::require(!read.error.empty(), "a refusal says why");
        return 0;
    }
    const media::PcmAudio& audio = read.audio;
    fuzz::require(audio.channels == 1 || audio.channels == 2, "one or two channels");
    fuzz::require(audio.sampleRate >= media::kMinSampleRate && audio.sampleRate <= media::kMaxSampleRate,
                  "rates in range");
    fuzz::require(audio.samples.size() % audio.channels == 0, "whole frames");
    fuzz::require(audio.frames() <= static_cast<std::size_t>(audio.sampleRate) * media::kMaxDecodedSeconds,
                  "at most twenty minutes");
    fuzz::require(media::chooseDecoder(file) == media::Decoder::Wav, "a WAV file goes to the WAV reader");
    return 0;
}
