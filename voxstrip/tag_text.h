// Text as tags store it, turned into UTF-8: ID3v2's four encodings (ISO-8859-1, UTF-16 with a
// byte-order mark, UTF-16 big-endian, UTF-8) and the lyrics tag's plain bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace voxstrip {

enum class TagEncoding : std::uint8_t { Latin1 = 0, Utf16Bom = 1, Utf16Be = 2, Utf8 = 3 };

// The text of bytes in that encoding, up to its first terminator (or the end).
std::string tagTextToUtf8(std::span<const std::uint8_t> bytes, TagEncoding encoding);

// Where the text of a terminated string starting at the front of bytes ends: the offset after its
// terminator (one zero byte, or two aligned ones for UTF-16), or bytes.size() when there is none.
std::size_t skipTerminatedText(std::span<const std::uint8_t> bytes, TagEncoding encoding);

// Plain bytes of unknown encoding: kept when they are valid UTF-8, otherwise read as ISO-8859-1.
std::string bytesToUtf8(std::span<const std::uint8_t> bytes);
bool isValidUtf8(std::span<const std::uint8_t> bytes);

// UTF-8 text as bytes for a file that other programs read as ISO-8859-1: ISO-8859-1 when every
// character fits, else UTF-8 unchanged (bytesToUtf8 reads both back).
std::string utf8ToLatin1IfPossible(std::string_view utf8);

// The first count characters of UTF-8 text (never splitting a character).
std::string firstCharacters(std::string_view utf8, std::size_t count);
// The longest front part of at most maxBytes bytes that ends on a character boundary.
std::string_view cutAtCharacter(std::string_view utf8, std::size_t maxBytes);

}  // namespace voxstrip
