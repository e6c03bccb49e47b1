// Hand-made tags for the tag tests: ID3v2 frames and tags byte by byte, and lyrics tags laid out
// as other programs write them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace voxstrip::test {

using Bytes = std::vector<std::uint8_t>;

// Byte by byte: GCC 12 takes a range insert into a byte vector for an overflow and warns.
inline void append(Bytes& b, std::string_view text) {
    for (const char c : text) b.push_back(static_cast<std::uint8_t>(c));
}
inline void append(Bytes& b, std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t x : bytes) b.push_back(x);
}

inline Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline void appendBigEndian(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void appendSyncsafe(Bytes& b, std::uint32_t v) {
    for (int shift = 21; shift >= 0; shift -= 7) b.push_back(static_cast<std::uint8_t>((v >> shift) & 0x7F));
}

// A frame; its size as given (so a test can make it lie), written syncsafe for version 4.
inline Bytes frame(std::string_view id, const Bytes& body, int version, std::uint32_t claimedSize) {
    Bytes f;
    append(f, id);
    if (version == 4) appendSyncsafe(f, claimedSize);
    else appendBigEndian(f, claimedSize);
    f.push_back(0);
    f.push_back(0);
    f.insert(f.end(), body.begin(), body.end());
    return f;
}
inline Bytes frame(std::string_view id, const Bytes& body, int version = 3) {
    return frame(id, body, version, static_cast<std::uint32_t>(body.size()));
}

// Encoding byte, language, description and text for USLT and COMM (Latin-1).
inline Bytes describedText(std::string_view description, std::string_view text, std::uint8_t encoding = 0) {
    Bytes b{encoding};
    append(b, "eng");
    append(b, description);
    b.push_back(0);
    append(b, text);
    return b;
}

inline Bytes textBody(std::string_view text) {
    Bytes b{0};
    append(b, text);
    return b;
}

// "ID3", version, flags, syncsafe size (as given), then the frames and padding.
inline Bytes id3Tag(int version, const Bytes& frames, std::size_t padding = 16, std::uint8_t flags = 0,
                    long claimedSize = -1) {
    Bytes t;
    append(t, "ID3");
    t.push_back(static_cast<std::uint8_t>(version));
    t.push_back(0);
    t.push_back(flags);
    appendSyncsafe(t, claimedSize >= 0 ? static_cast<std::uint32_t>(claimedSize)
                                       : static_cast<std::uint32_t>(frames.size() + padding));
    t.insert(t.end(), frames.begin(), frames.end());
    t.insert(t.end(), padding, 0);
    return t;
}

// Some bytes standing for MPEG audio.
inline Bytes fakeAudio() { return Bytes(300, 0x55); }

inline std::string digits(std::size_t value, int width) {
    std::string s = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

// A lyrics tag as the published layout has it: fields with 5-digit sizes, the tag size counting
// from "LYRICSBEGIN" up to the size field (countBegin), or without "LYRICSBEGIN".
inline Bytes standardLyricsTag(std::string_view lyrics, bool countBegin = true, std::string_view indicator = "10") {
    std::string fields = "IND" + digits(indicator.size(), 5) + std::string(indicator) + "LYR" +
                         digits(lyrics.size(), 5) + std::string(lyrics) + "ETT" + digits(5, 5) + "Title";
    std::string tag = "LYRICSBEGIN" + fields;
    tag += digits(countBegin ? tag.size() : fields.size(), 6) + "LYRICS200";
    return bytesOf(tag);
}

inline Bytes id3v1Block() {
    Bytes b = bytesOf("TAG");
    b.resize(128, ' ');
    return b;
}

}  // namespace voxstrip::test
