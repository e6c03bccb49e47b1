/*
 * Turns the bytes of the settings file into a sound name and back, with the same length limit both
 * ways.
 */
#include "pitchprobe/sound_setting.h"

#include <algorithm>

namespace pitchprobe {

std::string readSoundSetting(std::span<const std::uint8_t> file) {
    // Earlier versions, or an editor, may have ended the line: the name stops there.
    const auto end = std::find_if(file.begin(), file.end(), [](std::uint8_t c) { return c == '\r' || c == '\n'; });
    std::string name(file.begin(), end);
    // The cut comes before the trimming, so spaces left at the end by the cut are removed too.
    if (name.size() > kMaxSoundPath) name.resize(kMaxSoundPath);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const bool usable = !name.empty() && std::none_of(name.begin(), name.end(), [](char ch) {
        // Where plain char is signed, bytes from 0x80 up would be negative and count as control
        // characters, rejecting names with accented letters.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == '"' || c == '<' || c == '>' || c == '|' || c == '*' || c == '?';
    });
    return usable ? name : std::string(kDefaultSound);
}

std::vector<std::uint8_t> writeSoundSetting(const std::string& soundPath) {
    const std::size_t n = std::min(soundPath.size(), kMaxSoundPath);
    return std::vector<std::uint8_t>(soundPath.begin(), soundPath.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace pitchprobe
