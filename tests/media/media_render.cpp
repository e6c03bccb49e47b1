// Renders a WAV file at a playback rate through the media layer's own pipeline (the playback
// cursor and its rate changer) into a 16-bit WAV file: what the output device would receive.
// Used by media_bench.sh to measure pitch intervals and throughput against outside tools.
//
//     media_render <in.wav> <rate> <out.wav> [repeat]
#include "media/playback.h"
#include "media/wav_reader.h"

#include "common/file_io.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Low byte first, as WAV requires, whatever the host's byte order. Bits above the low 16 are
// dropped: 0x1234 is appended as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Only the rate and channel count of format are used; its own samples are ignored. The samples
// passed in must be interleaved with that same channel count, or the header will not match the
// data.
std::vector<std::uint8_t> wavFile(const media::PcmAudio& format, const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    for (char c : std::string_view("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    put32(out, 36 + dataBytes);
    for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    put32(out, 16);
    put16(out, 1);
    put16(out, format.channels);
    put32(out, format.sampleRate);
    // Bytes per second: 44100 Hz stereo gives 44100 x 2 x 2 = 176400.
    put32(out, format.sampleRate * format.channels * 2u);
    put16(out, static_cast<std::uint32_t>(format.channels * 2));
    put16(out, 16);
    for (char c : std::string_view("data")) out.push_back(static_cast<std::uint8_t>(c));
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: media_render <in.wav> <rate> <out.wav> [repeat]\n", stderr);
        return 2;
    }
    const auto bytes = common::readFileBytes(argv[1], 1u << 30);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    auto decoded = media::readWav(*bytes);
    if (!decoded.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], decoded.error.c_str());
        return 1;
    }
    const auto audio = std::make_shared<const media::PcmAudio>(std::move(decoded.audio));
    // A count that is zero, negative or not a number becomes 1, so at least one round fills the
    // output.
    const int repeat = argc >= 5 ? std::max(1, std::atoi(argv[4])) : 1;
    std::vector<std::int16_t> rendered;
    // Each round decodes nothing again but plays the whole sound through a fresh cursor. Clearing
    // first means the written file holds one pass however many rounds are timed.
    for (int round = 0; round < repeat; ++round) {
        media::Playback playback(audio);
        // Text that is no number gives 0 here, which the cursor plays at rate 1.
        playback.setRate(std::atof(argv[2]));
        rendered.clear();
        std::vector<std::int16_t> block(4096u * audio->channels);
        while (!playback.finished()) {
            const std::size_t frames = playback.render(block);
            // render counts frames, the buffer counts samples. The last block may be short, and
            // what lies behind its frames must not be copied.
            rendered.insert(rendered.end(), block.begin(),
                            block.begin() + static_cast<std::ptrdiff_t>(frames * audio->channels));
        }
    }
    if (!common::writeFileAtomically(argv[3], wavFile(*audio, rendered))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
