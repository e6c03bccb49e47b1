/*
 * Reads and writes the fixed-size song file and settles the name it is saved under. Decoding
 * returns either a whole song or a reason in words; the first part that fails a check refuses the
 * file, so no partial song gets out. Values with a sensible nearest choice are adjusted by
 * clampedPart, while a wrong tempo mode or signature is refused. Encoding writes the same offsets,
 * so a change to the layout has to be made in both functions.
 */
#include "metronome/song_file.h"

#include "common/byte_codec.h"
#include "metronome/tempo.h"

#include <algorithm>
#include <cwctype>

namespace metronome {

std::variant<Song, SongFileProblem> decodeSongFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSongFileSize)
        return SongFileProblem{"it holds " + std::to_string(bytes.size()) + " bytes, a song file holds " +
                               std::to_string(kSongFileSize)};
    // A longer file is accepted, but what follows the first kSongFileSize bytes is not read.
    common::ByteReader in(bytes.first(kSongFileSize));
    const unsigned count = in.u16(0);
    // Also bounds the loop below: 49 slots end at 2 + 44 * 49 = 2158, before the song name at
    // 2202.
    if (count < 1 || count > kMaxParts)
        return SongFileProblem{"it names " + std::to_string(count) + " parts, a song has 1 to " +
                               std::to_string(kMaxParts)};
    Song song;
    song.name = in.text(kSongNameOffset, kSongNameField);
    // A name that fills its field has lost its terminator: cut it as a part name is cut, to what
    // the dialog and a save can hold.
    if (song.name.size() > kMaxSongNameChars) song.name.resize(kMaxSongNameChars);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t at = 2 + kPartSlotSize * i;
        SongPart part;
        // May be 30 characters long when the terminator is lost; clampedPart cuts it to 29 at the
        // end of the loop.
        part.name = in.text(at, 30);
        part.bars = in.u16(at + 30);
        const std::uint16_t mode = in.u16(at + 32);
        part.fixedTempo = in.u16(at + 34);
        part.fromTempo = in.u16(at + 36);
        part.toTempo = in.u16(at + 38);
        part.numerator = in.u16(at + 40);
        part.denominator = in.u16(at + 42);
        // Counted from 1 for the user, so the slot at offset 2 is "part 1".
        const std::string which = "part " + std::to_string(i + 1);
        // Tested on the raw number, because the bool stored next could not tell 2 from 1.
        if (mode > 1) return SongFileProblem{which + " has an unknown tempo mode"};
        part.changing = mode == 1;
        if (part.numerator < 1 || part.numerator > 99)
            return SongFileProblem{which + " has " + std::to_string(part.numerator) + " beats to the bar"};
        if (!unitForDenominator(part.denominator))
            return SongFileProblem{which + " has the beat unit " + std::to_string(part.denominator)};
        song.parts.push_back(clampedPart(std::move(part)));
    }
    return song;
}

std::vector<std::uint8_t> encodeSongFile(const Song& song) {
    common::ByteWriter out(kSongFileSize);
    // The same count goes into the header and limits the loop, so the file names exactly the parts
    // it holds.
    const std::size_t count = std::min(song.parts.size(), kMaxParts);
    out.u16(0, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const SongPart& part = song.parts[i];
        const std::size_t at = 2 + kPartSlotSize * i;
        out.text(at, 30, part.name);
        out.u16(at + 30, part.bars);
        out.u16(at + 32, part.changing ? 1 : 0);
        out.u16(at + 34, part.fixedTempo);
        out.u16(at + 36, part.fromTempo);
        out.u16(at + 38, part.toTempo);
        out.u16(at + 40, part.numerator);
        out.u16(at + 42, part.denominator);
    }
    out.text(kSongNameOffset, kSongNameField, song.name);
    return out.take();
}

std::wstring withSongExtension(std::wstring_view fileName) {
    std::wstring name(fileName);
    constexpr std::wstring_view ext = L".sto";
    // The length is tested first, so for a name shorter than the extension the step back from the
    // end is not evaluated.
    bool has = name.size() >= ext.size() &&
               std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                          [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
    if (!has) name += ext;
    return name;
}

}  // namespace metronome
