/*
 * Turns 16-bit PCM of one or two channels into an MP3 held in memory, block by block, and on top
 * of that a WAV file into an MP3 file. The file version reads the whole WAV first and writes the
 * target only after the encoding has ended. The job's control is asked for a cancel before each
 * block and told the progress after it.
 */
#include "voxstrip/mp3_encoder.h"

#include "common/file_io.h"
#include "voxstrip/song_files.h"

#include <lame/lame.h>

#include <memory>

namespace voxstrip {

namespace {

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Frames given to LAME per call, and so the interval at which a cancel is noticed: about 0.19 s of
// sound at 44100 Hz.
constexpr int kBlockFrames = 8192;

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeMp3(const media::PcmAudio& audio, const JobControl& control, int kbps) {
    if (audio.channels < 1 || audio.channels > 2 || audio.sampleRate == 0) return std::nullopt;
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) return std::nullopt;
    lame_set_in_samplerate(lame.get(), static_cast<int>(audio.sampleRate));
    lame_set_num_channels(lame.get(), audio.channels);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 3);  // LAME's own default for its command line
    lame_set_bWriteVbrTag(lame.get(), 1);
    // With no ID3 tag in front, the stream begins with the information frame, so the later copy to
    // mp3.begin() lands on it.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (audio.channels == 1) lame_set_mode(lame.get(), MONO);
    if (lame_init_params(lame.get()) < 0) return std::nullopt;

    std::vector<std::uint8_t> mp3;
    // LAME's worst case for one call is 1.25 × samples + 7200 bytes, here 10240 + 7200 = 17440.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(1.25 * kBlockFrames + 7200));
    const std::size_t frames = audio.frames();
    for (std::size_t at = 0; at < frames; at += kBlockFrames) {
        if (control.cancelled()) return std::nullopt;
        const auto count = static_cast<int>(std::min<std::size_t>(kBlockFrames, frames - at));
        short* pcm = const_cast<short*>(audio.samples.data() + at * audio.channels);
        // The count is per channel. Mono passes the same pointer as left and right. A result of 0
        // is normal, as LAME holds samples back until a frame is full; the flush below drains
        // them.
        const int written =
            audio.channels == 2
                ? lame_encode_buffer_interleaved(lame.get(), pcm, count, buffer.data(), static_cast<int>(buffer.size()))
                : lame_encode_buffer(lame.get(), pcm, pcm, count, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) return std::nullopt;
        mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + written);
        control.report(at, frames);
    }
    const int last = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (last < 0) return std::nullopt;
    mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + last);
    // The information frame was left blank at the start; now that the length is known it is filled.
    std::vector<unsigned char> info(4096);
    const std::size_t infoSize = lame_get_lametag_frame(lame.get(), info.data(), info.size());
    if (infoSize > 0 && infoSize <= mp3.size())
        std::copy(info.begin(), info.begin() + static_cast<std::ptrdiff_t>(infoSize), mp3.begin());
    control.report(1, 1);
    return mp3;
}

EncodeResult encodeMp3File(const std::filesystem::path& wav, const std::filesystem::path& mp3,
                           const JobControl& control) {
    const media::DecodeResult pcm = readWavFile(wav);
    if (!pcm.ok) return EncodeResult::CannotRead;
    const auto encoded = encodeMp3(pcm.audio, control);
    // encodeMp3 returns nothing both for a cancel and for a refusal, so the control tells them
    // apart. A cancel after the last block also stops here, before the target is written.
    if (control.cancelled()) return EncodeResult::Cancelled;
    if (!encoded) return EncodeResult::CannotEncode;
    return common::writeFileAtomically(mp3, *encoded) ? EncodeResult::Ok : EncodeResult::WriteFailed;
}

}  // namespace voxstrip
