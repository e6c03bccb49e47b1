#include "media/mp3_decoder.h"

#include <mpg123.h>

#include <memory>

namespace media {

namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleCloser>;

}  // namespace

DecodeResult decodeMp3(std::span<const std::uint8_t> file) {
    if (!looksLikeMp3(file)) return DecodeResult::failure("not an MP3 file");
    static const bool initialised = mpg123_init() == MPG123_OK;  // needed before 1.27, harmless after
    if (!initialised) return DecodeResult::failure("the MP3 decoder cannot start");
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) return DecodeResult::failure("the MP3 decoder cannot start");
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Every rate, 16-bit signed, mono or stereo: the player's one format.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) return DecodeResult::failure("the MP3 decoder cannot start");
    if (mpg123_feed(handle.get(), file.data(), file.size()) != MPG123_OK)
        return DecodeResult::failure("the MP3 decoder cannot read the file");

    DecodeResult result;
    std::size_t limit = 0;
    bool inFirstFormat = true;
    unsigned char block[16384];
    for (;;) {
        std::size_t got = 0;
        const int status = mpg123_read(handle.get(), block, sizeof block, &got);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            // A damaged stretch can look like frames of another format: their sound is dropped and
            // the stream's own frames are kept when they come back.
            if (result.audio.sampleRate != 0) {
                inFirstFormat =
                    static_cast<std::uint32_t>(rate) == result.audio.sampleRate && channels == result.audio.channels;
                continue;
            }
            result.audio.sampleRate = static_cast<std::uint32_t>(rate);
            result.audio.channels = static_cast<std::uint16_t>(channels);
            limit = static_cast<std::size_t>(rate) * kMaxDecodedSeconds * static_cast<std::size_t>(channels);
            continue;
        }
        if (got > 0 && result.audio.channels && inFirstFormat) {
            const std::size_t count = got / 2;
            const std::size_t at = result.audio.samples.size();
            result.audio.samples.resize(at + count);
            for (std::size_t i = 0; i < count; ++i)
                result.audio.samples[at + i] = static_cast<std::int16_t>(block[2 * i] | block[2 * i + 1] << 8);
            if (result.audio.samples.size() >= limit) {
                result.audio.samples.resize(limit);
                break;
            }
        }
        if (status == MPG123_OK) continue;
        // The whole file was fed: NEED_MORE means it is used up; DONE ends a stream cleanly;
        // anything else is a frame the library could not get past.
        break;
    }
    // A trailing half frame never leaves an odd sample over.
    if (result.audio.channels) result.audio.samples.resize(result.audio.frames() * result.audio.channels);
    if (result.audio.sampleRate == 0 || result.audio.samples.empty())
        return DecodeResult::failure("the file holds no MP3 sound that can be decoded");
    result.ok = true;
    return result;
}

}  // namespace media
