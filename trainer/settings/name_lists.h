// The instrument and percussion name lists of the sound and rhythm dialogs, from the text files
// "midpatch.h" (128 lines, line k names General MIDI program k) and "midiperc.h" (47 lines, line k
// names percussion note 35 + k). Combo entry k stands for number k (+ 35), so the lists always
// hold exactly their count: a missing file or missing lines are filled with plain numbered names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trainer::settings {

inline constexpr std::string_view kProgramNamesFile = "midpatch.h";
inline constexpr std::string_view kPercussionNamesFile = "midiperc.h";
inline constexpr std::size_t kProgramCount = 128;
inline constexpr std::size_t kPercussionCount = 47;
inline constexpr int kFirstPercussionNote = 35;
// A line is read into a 48-byte buffer with its line end: at most 47 characters of name.
inline constexpr std::size_t kNameListChars = 47;

// fileBytes: the file's bytes, or nothing when it could not be read.
std::vector<std::string> programNames(const std::optional<std::vector<std::uint8_t>>& fileBytes);
std::vector<std::string> percussionNames(const std::optional<std::vector<std::uint8_t>>& fileBytes);

}  // namespace trainer::settings
