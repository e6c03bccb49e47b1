#include "voxstrip/song_tags.h"

#include "voxstrip/tag_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace voxstrip {

namespace {

constexpr std::size_t kHeaderBytes = 10;
constexpr std::size_t kMaxLyricsBytes = 64 * 1024;  // more than any song's words

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// A syncsafe number: seven bits in each byte; nothing when a byte has its top bit set.
std::optional<std::uint32_t> syncsafe32(const std::uint8_t* p) {
    if ((p[0] | p[1] | p[2] | p[3]) & 0x80) return std::nullopt;
    return static_cast<std::uint32_t>(p[0]) << 21 | static_cast<std::uint32_t>(p[1]) << 14 |
           static_cast<std::uint32_t>(p[2]) << 7 | p[3];
}

// Undoes unsynchronisation: every 0xFF 0x00 pair loses its 0x00.
std::vector<std::uint8_t> resynchronise(std::span<const std::uint8_t> in) {
    std::vector<std::uint8_t> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        out.push_back(in[i]);
        if (in[i] == 0xFF && i + 1 < in.size() && in[i + 1] == 0x00) ++i;
    }
    return out;
}

bool isFrameId(const std::uint8_t* p) {
    for (int i = 0; i < 4; ++i)
        if (!((p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= '0' && p[i] <= '9'))) return false;
    return true;
}

TagEncoding encodingOf(std::uint8_t b) { return b <= 3 ? static_cast<TagEncoding>(b) : TagEncoding::Latin1; }

// A text frame: the encoding byte, then the text.
std::string textFrame(std::span<const std::uint8_t> body) {
    if (body.empty()) return {};
    return tagTextToUtf8(body.subspan(1), encodingOf(body[0]));
}

// COMM and USLT: the encoding byte, a 3-byte language, a terminated description, then the text.
std::string describedTextFrame(std::span<const std::uint8_t> body) {
    if (body.size() < 4) return {};
    const TagEncoding encoding = encodingOf(body[0]);
    const auto rest = body.subspan(4);
    const std::size_t textAt = skipTerminatedText(rest, encoding);
    auto text = rest.subspan(textAt);
    // A UTF-16 text after the description carries its own byte-order mark.
    return tagTextToUtf8(text, encoding);
}

void takeFrame(std::string_view id, std::span<const std::uint8_t> body, SongTags& tags) {
    if (id == "TIT1") tags.contentGroup = textFrame(body);
    else if (id == "TPE1") tags.artist = textFrame(body);
    else if (id == "TALB") tags.album = textFrame(body);
    else if (id == "TIT2") tags.title = textFrame(body);
    else if (id == "COMM") tags.comment = describedTextFrame(body);
    else if (id == "USLT") tags.lyrics = std::string(cutAtCharacter(describedTextFrame(body), kMaxLyricsBytes));
}

bool allDigits(std::span<const std::uint8_t> b) {
    return !b.empty() && std::all_of(b.begin(), b.end(), [](std::uint8_t c) { return c >= '0' && c <= '9'; });
}

std::size_t decimal(std::span<const std::uint8_t> b) {
    std::size_t v = 0;
    for (std::uint8_t c : b) v = v * 10 + (c - '0');
    return v;
}

bool textAt(std::span<const std::uint8_t> file, std::size_t at, std::string_view text) {
    return at <= file.size() && file.size() - at >= text.size() &&
           std::memcmp(file.data() + at, text.data(), text.size()) == 0;
}

// The fields between "LYRICSBEGIN" and the size, each a 3-letter name and a size of `digits`
// digits; nothing unless they fill the space exactly.
std::optional<LyricsTag> readFields(std::span<const std::uint8_t> fields, std::size_t digits) {
    LyricsTag tag;
    bool lyricsWanted = true;
    bool haveLyrics = false;
    std::size_t at = 0;
    while (at < fields.size()) {
        if (fields.size() - at < 3 + digits) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i)
            if (fields[at + i] < 'A' || fields[at + i] > 'Z') return std::nullopt;
        const auto sizeText = fields.subspan(at + 3, digits);
        if (!allDigits(sizeText)) return std::nullopt;
        const std::size_t size = decimal(sizeText);
        const std::size_t body = at + 3 + digits;
        if (size > fields.size() - body) return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(fields.data() + at), 3);
        const auto data = fields.subspan(body, size);
        if (name == "IND" && !data.empty()) {
            // The first flag says whether the lyrics field is valid, the second whether its lines
            // carry time marks.
            lyricsWanted = data[0] == '1';
            tag.timed = data.size() > 1 && data[1] == '1';
        } else if (name == "LYR") {
            tag.lyrics = std::string(cutAtCharacter(bytesToUtf8(data), kMaxLyricsBytes));
            haveLyrics = true;
        }
        at = body + size;
    }
    if (!lyricsWanted || !haveLyrics) tag.lyrics.clear();
    return tag;
}

}  // namespace

bool hasId3v1(std::span<const std::uint8_t> file) {
    return file.size() >= 128 && textAt(file, file.size() - 128, "TAG");
}

bool readId3v2(std::span<const std::uint8_t> file, SongTags& tags) {
    if (file.size() < kHeaderBytes || !textAt(file, 0, "ID3")) return false;
    const std::uint8_t major = file[3];
    if (major < 3 || major > 4) return false;
    const std::uint8_t flags = file[5];
    const auto tagSize = syncsafe32(file.data() + 6);
    if (!tagSize) return false;
    // A tag that claims more than the file holds is read as far as the file goes.
    const std::size_t tagEnd = kHeaderBytes + std::min<std::size_t>(*tagSize, file.size() - kHeaderBytes);
    std::vector<std::uint8_t> body(file.begin() + kHeaderBytes, file.begin() + static_cast<std::ptrdiff_t>(tagEnd));
    if ((flags & 0x80) && major == 3) body = resynchronise(body);

    std::size_t at = 0;
    if (flags & 0x40) {  // extended header
        if (body.size() < 4) return true;
        std::size_t extended = 0;
        if (major == 3) {
            extended = 4 + std::size_t{bigEndian32(body.data())};  // the size leaves itself out
        } else {
            const auto size = syncsafe32(body.data());
            if (!size) return true;
            extended = *size;
        }
        if (extended > body.size()) return true;
        at = extended;
    }
    const std::span<const std::uint8_t> frames(body);
    for (int count = 0; count < 4096 && frames.size() - at >= kHeaderBytes; ++count) {
        const std::uint8_t* header = frames.data() + at;
        if (!isFrameId(header)) break;  // padding or damage: the frames have ended
        std::size_t size = bigEndian32(header + 4);
        if (major == 4) {
            const auto safe = syncsafe32(header + 4);
            if (safe) size = *safe;  // a writer that broke the rule wrote a plain size
        }
        const std::uint8_t formatFlags = header[9];
        at += kHeaderBytes;
        if (size > frames.size() - at) break;  // a frame cut off by the tag's end
        auto data = frames.subspan(at, size);
        at += size;
        if (size == 0) continue;
        std::vector<std::uint8_t> unsynced;
        if (major == 4) {
            if (formatFlags & 0x0C) continue;  // compressed or encrypted: not read
            if (formatFlags & 0x40) {
                if (data.empty()) continue;
                data = data.subspan(1);  // group byte
            }
            if (formatFlags & 0x01) {
                if (data.size() < 4) continue;
                data = data.subspan(4);  // data length indicator
            }
            if ((formatFlags & 0x02) || (flags & 0x80)) {
                unsynced = resynchronise(data);
                data = unsynced;
            }
        } else {
            if (formatFlags & 0xC0) continue;  // compressed or encrypted
            if (formatFlags & 0x20) {
                if (data.empty()) continue;
                data = data.subspan(1);
            }
        }
        takeFrame(std::string_view(reinterpret_cast<const char*>(header), 4), data, tags);
    }
    return true;
}

std::optional<LyricsTag> readLyricsTag(std::span<const std::uint8_t> file) {
    constexpr std::string_view kEnd = "LYRICS200";
    constexpr std::string_view kBegin = "LYRICSBEGIN";
    constexpr std::size_t kSizeDigits = 6;
    const std::size_t tail = hasId3v1(file) ? 128 : 0;
    if (file.size() < tail + kEnd.size() + kSizeDigits + kBegin.size()) return std::nullopt;
    const std::size_t endMark = file.size() - tail - kEnd.size();
    if (!textAt(file, endMark, kEnd)) return std::nullopt;
    const std::size_t sizeAt = endMark - kSizeDigits;
    const auto sizeText = file.subspan(sizeAt, kSizeDigits);
    if (!allDigits(sizeText)) return std::nullopt;
    const std::size_t size = decimal(sizeText);
    // Where "LYRICSBEGIN" would start for each way of counting the size: up to the size field,
    // the same without "LYRICSBEGIN", up to the end mark, and that without "LYRICSBEGIN".
    const std::size_t afterEnd = endMark + kEnd.size();
    const std::array<std::pair<std::size_t, std::size_t>, 4> counts = {
        {{sizeAt, 0}, {sizeAt, kBegin.size()}, {afterEnd, 0}, {afterEnd, kBegin.size()}}};
    for (const auto& [from, extra] : counts) {
        if (size + extra > from) continue;
        const std::size_t begin = from - size - extra;
        if (begin + kBegin.size() > sizeAt || !textAt(file, begin, kBegin)) continue;
        const auto fields = file.subspan(begin + kBegin.size(), sizeAt - begin - kBegin.size());
        for (std::size_t digits : {5u, 6u}) {
            if (auto tag = readFields(fields, digits)) {
                tag->start = begin;
                tag->end = afterEnd;
                return tag;
            }
        }
    }
    return std::nullopt;
}

SongTags readSongTags(std::span<const std::uint8_t> file) {
    SongTags tags;
    readId3v2(file, tags);
    if (auto lyricsTag = readLyricsTag(file); lyricsTag && !lyricsTag->lyrics.empty()) {
        tags.lyrics = lyricsTag->lyrics;
        tags.lyricsTimed = lyricsTag->timed;
    }
    return tags;
}

}  // namespace voxstrip
