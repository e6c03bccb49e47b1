/*
 * Turns tag bytes into UTF-8 by working out code points and handing each to one encoder. UTF-16
 * has its surrogate pairs joined first; ISO-8859-1 needs no table, since each byte equals its code
 * point. Bytes that may already be UTF-8 pass through the validity check, which decides between
 * copying and converting. The cutting functions work on finished text and find character starts by
 * skipping bytes of the form 10xxxxxx. No state is kept between calls.
 */
#include "voxstrip/tag_text.h"

namespace voxstrip {

namespace {

// Does not check c: callers must pass no surrogate and nothing above 0x10FFFF. For example 0xE9
// gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Stops at the first zero unit, and an odd byte at the end is ignored.
std::string utf16ToUtf8(std::span<const std::uint8_t> b, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        std::uint32_t u = bigEndian ? (b[i] << 8 | b[i + 1]) : (b[i] | b[i + 1] << 8);
        if (u == 0) break;
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            const std::uint32_t low = bigEndian ? (b[i + 2] << 8 | b[i + 3]) : (b[i + 2] | b[i + 3] << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The extra step of i then passes over the low half.
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the high half is replaced; i stays put, so the unit after it is still
                // decoded on its own.
                u = 0xFFFD;
            }
        } else if (u >= 0xD800 && u < 0xE000) {
            u = 0xFFFD;  // a lone half of a pair
        }
        appendUtf8(out, u);
    }
    return out;
}

}  // namespace

// Empty input counts as valid, and so do zero bytes inside the text.
bool isValidUtf8(std::span<const std::uint8_t> b) {
    std::size_t i = 0;
    while (i < b.size()) {
        const std::uint8_t c = b[i];
        std::size_t extra = 0;
        std::uint32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, value = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, value = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, value = c & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end is invalid; this also keeps the reads of b[i + k] in
        // range.
        if (i + extra >= b.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((b[i + k] & 0xC0) != 0x80) return false;
            value = value << 6 | (b[i + k] & 0x3Fu);
        }
        // Smallest value that needs each number of extra bytes. It rejects overlong forms: C0 80
        // decodes to 0, below the 0x80 a two-byte form must reach.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return false;
        i += extra + 1;
    }
    return true;
}

std::string bytesToUtf8(std::span<const std::uint8_t> bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes.begin(), bytes.end());
    std::string out;
    for (std::uint8_t c : bytes) appendUtf8(out, c);
    return out;
}

// Text marked UTF-8 still goes through bytesToUtf8, so a frame with the wrong encoding byte comes
// out as ISO-8859-1 instead of broken UTF-8. Without a byte-order mark, Utf16Bom is read as
// little-endian.
std::string tagTextToUtf8(std::span<const std::uint8_t> bytes, TagEncoding encoding) {
    switch (encoding) {
    case TagEncoding::Utf16Bom: {
        bool bigEndian = false;
        if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
            bigEndian = true;
            bytes = bytes.subspan(2);
        } else if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
            bytes = bytes.subspan(2);
        }
        return utf16ToUtf8(bytes, bigEndian);
    }
    case TagEncoding::Utf16Be: return utf16ToUtf8(bytes, true);
    case TagEncoding::Utf8:
    case TagEncoding::Latin1: {
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != 0) ++end;
        const auto text = bytes.first(end);
        if (encoding == TagEncoding::Utf8) return bytesToUtf8(text);
        std::string out;
        for (std::uint8_t c : text) appendUtf8(out, c);
        return out;
    }
    }
    return {};
}

// The result is at most bytes.size(), so callers can pass it straight to subspan.
std::size_t skipTerminatedText(std::span<const std::uint8_t> bytes, TagEncoding encoding) {
    if (encoding == TagEncoding::Utf16Bom || encoding == TagEncoding::Utf16Be) {
        // Steps by whole units: in 41 00 00 01 the two zeros belong to different units and end
        // nothing.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == 0 && bytes[i + 1] == 0) return i + 2;
        return bytes.size();
    }
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0) return i + 1;
    return bytes.size();
}

// Expects valid UTF-8. Lead bytes C2 and C3 cover exactly U+0080 to U+00FF; any other lead drops
// the partial result and returns the input whole, so the two encodings are never mixed.
std::string utf8ToLatin1IfPossible(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<std::uint8_t>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            return std::string(utf8);
        }
    }
    return out;
}

std::string_view cutAtCharacter(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    // utf8[end] is the first byte left out; if it continues a character, that character is dropped
    // whole. With 61 C3 A9 and a limit of 2, end moves back to 1 and only 61 stays.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<std::uint8_t>(utf8[end]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end);
}

// Counts code points, so a letter and a combining accent after it count as two.
std::string firstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < utf8.size() && n < count; ++n) {
        ++i;
        while (i < utf8.size() && (static_cast<std::uint8_t>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace voxstrip
