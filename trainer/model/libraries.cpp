/*
 * Converts the chord, melody, pattern, scale and test-level files between raw bytes and records.
 * Each decoder reads fixed offsets and its encoder writes the same ones, so the two must change
 * together. Melodies, patterns and scales begin with a count word, which recordRange limits to
 * what can be read; chords and test levels have no count and are found by position alone. Bad
 * melodies and patterns are dropped, while chords are emptied and scales repaired so that the
 * entries after them keep their positions.
 */
#include "trainer/model/libraries.h"

#include <algorithm>

#include "common/byte_codec.h"

namespace trainer {
namespace {

// A name field: up to its terminator, or cut one byte before the field's end when it has none, so
// the name always fits back into the same field with its terminator.
std::string readName(common::ByteReader& r, std::size_t at, std::size_t field) {
    std::string name = r.text(at, field);
    // A 25-byte field yields at most 24 characters. The field must be at least 1 byte, since field
    // - 1 is unsigned.
    if (name.size() > field - 1) name.resize(field - 1);
    return name;
}

// Count word and capacity: how many records can be read from a library file.
struct RecordRange {
    std::size_t claimed = 0;
    std::size_t readable = 0;
};

// The smallest of three limits wins. A melody file of 174 bytes that claims 5 records holds 172 /
// 54 = 3 whole ones, so claimed is 5 and readable is 3; the incomplete tail is not read.
RecordRange recordRange(common::ByteReader& r, std::size_t recordSize, std::size_t capacity) {
    RecordRange range;
    range.claimed = r.u16(0);
    // Without the size test, the unsigned subtraction would wrap for a file shorter than its count
    // word and give a huge record count.
    std::size_t present = r.size() < 2 ? 0 : (r.size() - 2) / recordSize;
    range.readable = std::min({range.claimed, present, capacity});
    return range;
}

bool validPianoChord(const std::array<std::int16_t, 6>& v) {
    if (v[0] < 0 || v[0] > 127) return false;
    // Accepted intervals are never negative, so the running sum ends at the highest note and one
    // check at the end is enough: 60, 4, 3, 0 reaches 67, while 120, 4, 4 reaches 128 and fails.
    int top = v[0];
    bool ended = false;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] == 0) {
            ended = true;
            continue;
        }
        // Intervals after the terminating 0 are ignored by the player; a chord never spans more
        // than two octaves between neighbours.
        if (ended) continue;
        if (v[i] < 0 || v[i] > 24) return false;
        top += v[i];
    }
    return top <= 127;
}

bool validGuitarChord(const std::array<std::int16_t, 6>& v) {
    return std::all_of(v.begin(), v.end(),
                       [](std::int16_t fret) { return fret == kStringNotPlayed || (fret >= 0 && fret <= 12); });
}

// Six 16-bit values fill bytes 0 to 11 and the name the remaining 25, which makes up the 37-byte
// record.
ChordRecord readChord(common::ByteReader& r, std::size_t at, bool guitar) {
    ChordRecord c;
    for (std::size_t i = 0; i < 6; ++i) c.values[i] = r.i16(at + 2 * i);
    c.name = readName(r, at + 12, kChordNameField);
    // An invalid record loses its name as well as its values, so it looks the same as one the file
    // did not provide.
    if (!(guitar ? validGuitarChord(c.values) : validPianoChord(c.values))) return ChordRecord{};
    return c;
}

void writeChord(common::ByteWriter& w, std::size_t at, const ChordRecord& c) {
    for (std::size_t i = 0; i < 6; ++i) w.i16(at + 2 * i, c.values[i]);
    w.text(at + 12, kChordNameField, c.name);
}

}  // namespace

ChordLibrary decodeChordLibrary(std::span<const std::uint8_t> bytes) {
    common::ByteReader r(bytes);
    ChordLibrary lib;
    for (int i = 0; i < kChordCount; ++i) {
        // Piano and guitar records alternate, so chord i starts at record 2 * i: for i = 1 the
        // piano record is at byte 74 and the guitar record at 111.
        std::size_t piano = static_cast<std::size_t>(2 * i) * kChordRecordSize;
        std::size_t guitar = piano + kChordRecordSize;
        // Each record is tested separately, so a file cut in the middle still gives all the whole
        // records before the cut.
        if (r.has(piano, kChordRecordSize)) lib.piano[i] = readChord(r, piano, false);
        if (r.has(guitar, kChordRecordSize)) lib.guitar[i] = readChord(r, guitar, true);
    }
    return lib;
}

Bytes encodeChordLibrary(const ChordLibrary& library) {
    // The size is constant at 60 * 37 = 2220 bytes; empty chords are written too, to hold their
    // places.
    common::ByteWriter w(2 * kChordCount * kChordRecordSize);
    for (int i = 0; i < kChordCount; ++i) {
        std::size_t piano = static_cast<std::size_t>(2 * i) * kChordRecordSize;
        writeChord(w, piano, library.piano[i]);
        writeChord(w, piano + kChordRecordSize, library.guitar[i]);
    }
    return w.take();
}

Library<MelodyRecord> decodeMelodies(std::span<const std::uint8_t> bytes) {
    common::ByteReader r(bytes);
    Library<MelodyRecord> lib;
    // Returning before readable is set lets a caller tell a file without a count from a valid
    // library of 0 records.
    if (bytes.size() < 2) return lib;
    lib.report.readable = true;
    RecordRange range = recordRange(r, kMelodyRecordSize, kMelodyCapacity);
    lib.report.claimed = range.claimed;
    for (std::size_t i = 0; i < range.readable; ++i) {
        std::size_t at = 2 + i * kMelodyRecordSize;
        MelodyRecord m;
        m.level = r.u16(at);
        std::uint16_t count = r.u16(at + 2);
        // The count is checked before any note is read: ten notes end at byte 24, where the name
        // begins, so a larger count would take name bytes for notes.
        bool ok = isLevel(m.level) && count >= 1 && count <= kMelodyMaxNotes;
        for (std::size_t n = 0; ok && n < count; ++n) {
            std::uint16_t note = r.u16(at + 4 + 2 * n);
            ok = note <= 127;
            // The note that fails the test is pushed as well, which does no harm because the whole
            // record is then left out.
            m.notes.push_back(note);
        }
        m.name = readName(r, at + 24, kMelodyNameField - 1);  // at most 28 characters
        if (ok) lib.records.push_back(std::move(m));
    }
    // This covers records that are cut off, beyond the capacity or invalid. If 5 are claimed, 3
    // are present and 1 of those is bad, 2 are kept and 3 dropped. It cannot wrap, as no more
    // records are kept than were claimed.
    lib.report.dropped = range.claimed - lib.records.size();
    return lib;
}

Bytes encodeMelodies(std::span<const MelodyRecord> records) {
    // Records past the capacity are not written, and the count word holds the limited number so
    // that it matches the records that follow.
    std::size_t count = std::min(records.size(), kMelodyCapacity);
    common::ByteWriter w(2 + count * kMelodyRecordSize);
    w.u16(0, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const MelodyRecord& m = records[i];
        std::size_t at = 2 + i * kMelodyRecordSize;
        std::size_t notes = std::min(m.notes.size(), kMelodyMaxNotes);
        w.u16(at, m.level);
        w.u16(at + 2, static_cast<std::uint16_t>(notes));
        for (std::size_t n = 0; n < notes; ++n) w.u16(at + 4 + 2 * n, m.notes[n]);
        w.text(at + 24, kMelodyNameField - 1, m.name);
    }
    return w.take();
}

std::vector<MelodyRecord> defaultMelodies() {
    std::vector<MelodyRecord> list;
    // Each level gets one melody of a single note, MIDI 60, so no level starts empty.
    for (std::uint16_t level = 0; level < kLevelCount; ++level) list.push_back({level, {60}, "melod"});
    return list;
}

Library<PatternRecord> decodePatterns(std::span<const std::uint8_t> bytes) {
    common::ByteReader r(bytes);
    Library<PatternRecord> lib;
    if (bytes.size() < 2) return lib;
    lib.report.readable = true;
    RecordRange range = recordRange(r, kPatternRecordSize, kPatternCapacity);
    lib.report.claimed = range.claimed;
    for (std::size_t i = 0; i < range.readable; ++i) {
        std::size_t at = 2 + i * kPatternRecordSize;
        PatternRecord p;
        p.level = r.u16(at);
        std::uint16_t count = r.u16(at + 2);
        // Seven units end at byte 18, where the name begins, so this limit also keeps the unit
        // loop out of the name.
        bool ok = isLevel(p.level) && count >= 1 && count <= kPatternMaxUnits;
        for (std::size_t u = 0; ok && u < count; ++u) {
            std::uint16_t unit = r.u16(at + 4 + 2 * u);
            ok = unit < kRhythmUnitCount;
            p.units.push_back(unit);
        }
        p.name = readName(r, at + 18, kPatternNameField - 1);
        if (ok) lib.records.push_back(std::move(p));
    }
    lib.report.dropped = range.claimed - lib.records.size();
    return lib;
}

Bytes encodePatterns(std::span<const PatternRecord> records) {
    std::size_t count = std::min(records.size(), kPatternCapacity);
    common::ByteWriter w(2 + count * kPatternRecordSize);
    w.u16(0, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const PatternRecord& p = records[i];
        std::size_t at = 2 + i * kPatternRecordSize;
        // The stored count and the loop below both use this limited number; writing more units
        // would run into the name field.
        std::size_t units = std::min(p.units.size(), kPatternMaxUnits);
        w.u16(at, p.level);
        w.u16(at + 2, static_cast<std::uint16_t>(units));
        for (std::size_t u = 0; u < units; ++u) w.u16(at + 4 + 2 * u, p.units[u]);
        w.text(at + 18, kPatternNameField - 1, p.name);
    }
    return w.take();
}

Library<ScaleRecord> decodeScales(std::span<const std::uint8_t> bytes) {
    common::ByteReader r(bytes);
    Library<ScaleRecord> lib;
    if (bytes.size() < 2) return lib;
    lib.report.readable = true;
    RecordRange range = recordRange(r, kScaleRecordSize, kScaleCapacity);
    lib.report.claimed = range.claimed;
    for (std::size_t i = 0; i < range.readable; ++i) {
        std::size_t at = 2 + i * kScaleRecordSize;
        ScaleRecord s;
        s.pitchClasses = r.u16(at);
        s.name = readName(r, at + 2, kScaleNameField);
        // Scales are chosen by their position in the library, so a bad record is repaired in place
        // rather than dropped: only twelve pitch classes exist, and an empty set keeps the tonic.
        std::uint16_t classes = static_cast<std::uint16_t>(s.pitchClasses & 0x0FFF);
        // For example, 0x1001 is cut to 0x001, and 0xF000 is cut to 0 and then becomes 1. Both
        // differ from the stored value and are counted as repaired.
        if (classes == 0) classes = 1;
        if (classes != s.pitchClasses) ++lib.report.dropped;
        s.pitchClasses = classes;
        lib.records.push_back(std::move(s));
    }
    // Added to the repairs counted above. Every readable scale is kept, so the difference is just
    // the claimed records that are cut off or beyond the capacity.
    lib.report.dropped += range.claimed - lib.records.size();
    return lib;
}

Bytes encodeScales(std::span<const ScaleRecord> records) {
    std::size_t count = std::min(records.size(), kScaleCapacity);
    common::ByteWriter w(2 + count * kScaleRecordSize);
    w.u16(0, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = 2 + i * kScaleRecordSize;
        w.u16(at, records[i].pitchClasses);
        w.text(at + 2, kScaleNameField, records[i].name);  // byte 31 stays 0
    }
    return w.take();
}

std::vector<ScaleRecord> defaultScales() {
    // Bit k stands for k semitones above the tonic: 2741 is 1010 1011 0101 in binary, which gives
    // 0, 2, 4, 5, 7, 9 and 11. The order matters because scales are chosen by position.
    return {{4095, "Chromatic"},
            {2741, "Major"},
            {1453, "Minor"},
            {1709, "Mode - Dorian"},
            {1451, "Mode - Phrygian"},
            {2773, "Mode - Lydian"},
            {1717, "Mode - Mixolydian"},
            {661, "Pentatonic"},
            {1365, "Hexatonic"},
            {145, "Arpeggio - Major"},
            {137, "Arpeggio - Minor"},
            {585, "Arpeggio - Diminished"},
            {1741, "Romanian"},
            {195, "Tense"}};
}

std::optional<TestLevels> decodeTestLevels(std::span<const std::uint8_t> bytes) {
    // Bytes after the tenth are ignored.
    if (bytes.size() < kTestLevelsSize) return std::nullopt;
    common::ByteReader r(bytes);
    TestLevels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::uint16_t v = r.u16(2 * i);
        // One bad level is replaced by itself, and the other slots keep what the file says.
        levels[i] = isLevel(v) ? v : kDefaultLevel;
    }
    return levels;
}

Bytes encodeTestLevels(const TestLevels& levels) {
    common::ByteWriter w(kTestLevelsSize);
    for (std::size_t i = 0; i < levels.size(); ++i) w.u16(2 * i, levels[i]);
    return w.take();
}

}  // namespace trainer
