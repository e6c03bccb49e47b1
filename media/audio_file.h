// Which decoder a media file goes to. The layer decodes WAV and MP3 itself and plays them through
// its own output, where rate changes are its own; everything else (video, WMA, MIDI, compressed
// WAV) goes to the system's media framework.
#pragma once

#include "media/pcm_audio.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace media {

enum class Decoder { Wav, Mp3, System };

// By the file's first bytes, never by its name: a song renamed to ".wav" still plays.
Decoder chooseDecoder(std::span<const std::uint8_t> head);

// The file decoded by our own decoders; for Decoder::System a failure with foreignCoding set.
DecodeResult decodeAudioFile(std::span<const std::uint8_t> file);

// True for a path that names a file on this computer: a drive path ("C:\...") or a path relative
// to the current folder. Refused: URLs and other "scheme:" names, network shares ("\\server\..."),
// device and "\\?\" names, and text with control characters. The media framework would otherwise
// fetch a URL or open a device handed to it in an alarm's settings.
bool isLocalFilePath(std::wstring_view path);

}  // namespace media
