// cfg.ini: one line of text, the sound file's name or path, without a line end. Read at start,
// written at exit.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pitchprobe {

inline constexpr const char* kSettingsFileName = "cfg.ini";
inline constexpr const char* kDefaultSound = "flute.WAV";
inline constexpr std::size_t kMaxSoundPath = 259;

// The sound named by the file's bytes: up to 259 characters of its first line. A file that is
// empty, or holds no usable name (control characters, a NUL, characters no file name may have),
// gives the default sound; a missing file is the caller's, which also uses the default.
std::string readSoundSetting(std::span<const std::uint8_t> file);

// The bytes to write: the name, cut to 259 characters, with no line end.
std::vector<std::uint8_t> writeSoundSetting(const std::string& soundPath);

}  // namespace pitchprobe
