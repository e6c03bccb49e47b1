// Reading a short list of names from a text file, one name a line (the General MIDI program and
// percussion names of the ear trainer and the like).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace common {

// Splits the bytes into lines. Each line is cut to at most maxChars characters and loses only its
// line end ("\n", "\r\n" or a lone "\r"): a last line without a line end keeps its last letter, and
// an empty line gives an empty name. At most maxLines lines are returned (0: no limit).
std::vector<std::string> readTextList(std::span<const std::uint8_t> bytes, std::size_t maxChars,
                                      std::size_t maxLines = 0);

}  // namespace common
