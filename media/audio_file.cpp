#include "media/audio_file.h"

#include "media/mp3_decoder.h"
#include "media/wav_reader.h"

namespace media {

Decoder chooseDecoder(std::span<const std::uint8_t> head) {
    if (looksLikeWav(head)) return Decoder::Wav;
    if (looksLikeMp3(head)) return Decoder::Mp3;
    return Decoder::System;
}

DecodeResult decodeAudioFile(std::span<const std::uint8_t> file) {
    switch (chooseDecoder(file)) {
    case Decoder::Wav: return readWav(file);
    case Decoder::Mp3: {
        DecodeResult result = decodeMp3(file);
        // An MP3 that libmpg123 cannot read is left to the system rather than refused outright.
        if (!result.ok) result.foreignCoding = true;
        return result;
    }
    case Decoder::System: break;
    }
    DecodeResult other = DecodeResult::failure("not a WAV or MP3 file");
    other.foreignCoding = true;
    return other;
}

bool isLocalFilePath(std::wstring_view path) {
    if (path.empty()) return false;
    for (wchar_t c : path)
        if (c < 0x20) return false;
    const bool driveLetter = path.size() >= 2 && path[1] == L':' &&
                             ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    // "http://host/x.mp3", "mms:x": a colon anywhere but after a drive letter names no local file.
    const auto colon = path.find(L':');
    if (colon != std::wstring_view::npos && !(driveLetter && colon == 1)) return false;
    if (driveLetter && path.find(L':', 2) != std::wstring_view::npos) return false;  // alternate streams
    const bool doubleSeparator =
        path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/');
    return !doubleSeparator;  // "\\server\share", "\\?\C:", "\\.\device"
}

}  // namespace media
