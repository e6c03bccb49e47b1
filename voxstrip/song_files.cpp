/*
 * Moves sound between files and memory, and copies files by way of a partial file next to the
 * target. Songs chosen by the user go through decodeSongFile, which accepts several codings; the
 * working files go through readWavFile and writeWavFile. Both readers load the whole file and
 * share one size limit.
 */
#include "voxstrip/song_files.h"

#include "common/file_io.h"
#include "media/audio_file.h"
#include "media/wav_reader.h"
#include "media/wav_writer.h"

#include <system_error>

namespace voxstrip {

media::DecodeResult decodeSongFile(const std::filesystem::path& path) {
    const auto bytes = common::readFileBytes(path, kMaxSongFileBytes);
    if (!bytes) return media::DecodeResult::failure("the file cannot be read");
    media::DecodeResult result = media::decodeAudioFile(*bytes);
    // Mono is doubled to stereo, samples a, b becoming a, a, b, b, because SectionMixer plays
    // two-channel sound only. readWavFile leaves the channels as they are.
    if (result.ok && result.audio.channels == 1) {
        std::vector<std::int16_t> stereo(result.audio.samples.size() * 2);
        for (std::size_t i = 0; i < result.audio.samples.size(); ++i)
            stereo[2 * i] = stereo[2 * i + 1] = result.audio.samples[i];
        result.audio.samples = std::move(stereo);
        result.audio.channels = 2;
    }
    return result;
}

media::DecodeResult readWavFile(const std::filesystem::path& path) {
    const auto bytes = common::readFileBytes(path, kMaxSongFileBytes);
    if (!bytes) return media::DecodeResult::failure("the file cannot be read");
    return media::readWav(*bytes);
}

bool writeWavFile(const std::filesystem::path& path, const media::PcmAudio& audio) {
    return common::writeFileAtomically(path, media::encodeWav(audio));
}

// Appends to the full name, so "a.wav" gives "a.wav.part" in the same folder, where a rename need
// not move data between volumes.
std::filesystem::path partialPathFor(const std::filesystem::path& target) {
    std::filesystem::path partial = target;
    partial += ".part";
    return partial;
}

bool replaceWith(const std::filesystem::path& partial, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

// A partial file left from before is overwritten. If the copy itself fails, the target has not
// been touched.
bool copyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    const auto partial = partialPathFor(to);
    std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return replaceWith(partial, to);
}

}  // namespace voxstrip
