// The metronome's files: cm.dat, *.sto and m.dat (golden bytes, round trips, damaged files), and
// the wave sounds it accepts.
#include "beatclock/tickdll/beat_clock_record_codec.h"
#include "common/file_io.h"
#include "metronome/meter_file.h"
#include "metronome/settings_file.h"
#include "metronome/song_file.h"
#include "metronome/tempo.h"
#include "metronome/wave_clip.h"
#include "metronome/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace metronome;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes its buffer by value and returns the changed copy, so a good file can be reused for many
// cases and calls can be nested to damage two places. A patch reaching past the end makes the
// buffer longer, with zeros in any gap.
Bytes patched(Bytes b, std::size_t offset, std::vector<std::uint8_t> with) {
    if (b.size() < offset + with.size()) b.resize(offset + with.size());
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

// Lowest byte first, independent of the host's byte order: 1000000 is 0x000F4240 and becomes 40 42
// 0F 00.
Bytes le32(std::uint32_t v) {
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}
Bytes le16(std::uint16_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }

// cm.dat with the two meters a fresh installation has, written out by hand.
Bytes defaultMeterFile() {
    // Four bytes hold the meter count as text, then each meter takes 132 bytes, so two meters make
    // 268 bytes. Starting from zeros supplies the terminators and the unused group slots.
    Bytes b(4 + 2 * 132, 0);
    b[0] = '2';
    // Writes one two-group record at the given offset: the number of groups as 32 bits, the group
    // sizes from +4 as 32 bits each, and the name from +80.
    auto meter = [&](std::size_t at, std::uint8_t a, std::uint8_t c, const char* name) {
        b = patched(b, at, le32(2));
        b = patched(b, at + 4, le32(a));
        b = patched(b, at + 8, le32(c));
        // Copies the characters without their terminator; the zero already in the buffer ends the
        // name.
        std::memcpy(b.data() + at + 80, name, std::strlen(name));
    };
    // The first record follows the 4-byte count, and the second starts at 4 + 132 = 136.
    meter(4, 2, 3, "2+3");
    meter(136, 3, 2, "3+2");
    return b;
}

}  // namespace

// ---------------------------------------------------------------- cm.dat

TEST(MeterFile, DefaultMetersHaveTheseBytes) {
    // Encoder and decoder are each compared with the handwritten bytes, since a round trip alone
    // would not notice the same layout mistake in both.
    EXPECT_EQ(encodeMeterFile(defaultMeters()), defaultMeterFile());
    const auto read = decodeMeterFile(defaultMeterFile());
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.meters, defaultMeters());
}

TEST(MeterFile, RoundTripsAFullList) {
    std::vector<IrregularMeter> meters;
    for (std::size_t i = 0; i < kMaxMeters; ++i) {
        // The parentheses select the (count, value) constructor. Meter 5, for example, gets groups
        // of 1 + 5 % 4 = 2 beats, so the list mixes lengths and group sizes.
        std::vector<std::uint8_t> groups(1 + i % kMaxGroups, static_cast<std::uint8_t>(1 + i % 4));
        meters.push_back(meterOf(groups));
    }
    meters[5].name = std::string(49, 'n');  // the longest name keeps its terminator
    const Bytes bytes = encodeMeterFile(meters);
    ASSERT_EQ(bytes.size(), 4 + 99 * 132u);
    // The explicit length of 3 keeps the zero byte in the comparison; a string built from the
    // literal alone would stop after "99".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 3), std::string("99\0", 3));
    // The name begins at byte 80 of its record, so 49 characters fill bytes 80 to 128 and the
    // terminator is byte 129.
    EXPECT_EQ(bytes[4 + 5 * 132 + 129], 0);
    const auto read = decodeMeterFile(bytes);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.meters, meters);
}

// Meters are judged one at a time: a bad one is dropped and its neighbour kept. The default list
// comes back only when the count is unreadable or no meter survives.
TEST(MeterFile, DamagedFilesKeepWhatIsUsable) {
    const Bytes good = defaultMeterFile();
    const IrregularMeter first = meterOf({2, 3});
    const IrregularMeter second = meterOf({3, 2});
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<IrregularMeter> meters;
    };
    Bytes threeCounted = patched(good, 0, {'3', 0});
    Bytes hundred = patched(good, 0, {'1', '0', '0', 0});
    // Digits fill all four count bytes. Read as a number they would give 2, which matches the
    // file, so only the lack of a terminator makes this count bad.
    Bytes unterminated = patched(good, 0, {'0', '0', '0', '2'});
    Bytes longName = good;
    // Fills the name field right up to the next record. The decoder has to stop at 49 characters
    // instead of running on into the second meter's group count.
    std::fill(longName.begin() + 4 + 80, longName.begin() + 4 + 132, std::uint8_t{'x'});
    // Offsets count from the file start: 4 + 4 is the first group of the first meter, and 136 + 8
    // the second group of the second. The cut file ends 50 bytes into the second record, so only
    // the first meter is complete.
    const Case cases[] = {
        {"empty file", {}, defaultMeters()},
        {"count not a number", patched(good, 0, {'x', 0}), defaultMeters()},
        {"count without terminator", unterminated, defaultMeters()},
        {"count above the meters present", threeCounted, {first, second}},
        {"count above 99", hundred, {first, second}},
        {"cut inside the second meter", Bytes(good.begin(), good.begin() + 4 + 132 + 50), {first}},
        {"group of 0 beats", patched(good, 4 + 4, le32(0)), {second}},
        {"group of 5 beats", patched(good, 136 + 8, le32(5)), {first}},
        {"no groups", patched(good, 4, le32(0)), {second}},
        {"20 groups", patched(good, 136, le32(20)), {first}},
        {"both meters bad", patched(patched(good, 4, le32(0)), 136, le32(99)), defaultMeters()},
        {"name without terminator", longName, {IrregularMeter{{2, 3}, std::string(49, 'x')}, second}},
        {"empty name", patched(good, 4 + 80, {0, 0, 0}), {first, second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = decodeMeterFile(c.bytes);
        EXPECT_EQ(read.meters, c.meters);
        // A faulty name does not count as damage, because the meter itself is still usable; the
        // other rows must set the flag. The std::string wrapper compares text, where two char
        // pointers would compare addresses.
        EXPECT_EQ(read.damaged,
                  std::string(c.what) != "empty name" && std::string(c.what) != "name without terminator");
    }
}

// ---------------------------------------------------------------- *.sto

namespace {

// Parts 0 and 2 have a fixed tempo and part 1 a ramp from 90 to 140. The tempo fields a part does
// not use stay 0, and decoding must leave them so.
Song sampleSong() {
    Song s;
    s.name = "mysong.sto";
    s.parts.push_back({"Intro", 4, false, 90, 0, 0, 3, 4});
    s.parts.push_back({"Build", 8, true, 0, 90, 140, 4, 8});
    s.parts.push_back({"Odd", 2, false, 100, 0, 0, 7, 4});
    return s;
}

// The part count takes 2 bytes, followed by 44-byte slots. The song name sits at 2202 = 2 + 50 *
// 44, whatever the number of parts, so slots not in use still take up space.
Bytes sampleSongBytes() {
    Bytes b(kSongFileSize, 0);
    b = patched(b, 0, le16(3));
    auto part = [&](std::size_t i, const char* name, std::vector<std::uint16_t> fields) {
        const std::size_t at = 2 + 44 * i;
        std::memcpy(b.data() + at, name, std::strlen(name));
        // Seven 16-bit fields follow the 30-byte part name: bars at +30, tempo mode +32, fixed
        // tempo +34, from-tempo +36, to-tempo +38, numerator +40 and denominator +42.
        for (std::size_t f = 0; f < fields.size(); ++f) b = patched(b, at + 30 + 2 * f, le16(fields[f]));
    };
    part(0, "Intro", {4, 0, 90, 0, 0, 3, 4});
    part(1, "Build", {8, 1, 0, 90, 140, 4, 8});
    part(2, "Odd", {2, 0, 100, 0, 0, 7, 4});
    std::memcpy(b.data() + 2202, "mysong.sto", 10);
    return b;
}

}  // namespace

TEST(SongFile, SampleSongHasTheseBytes) {
    EXPECT_EQ(encodeSongFile(sampleSong()), sampleSongBytes());
    auto read = decodeSongFile(sampleSongBytes());
    ASSERT_TRUE(std::holds_alternative<Song>(read));
    EXPECT_EQ(std::get<Song>(read), sampleSong());
}

TEST(SongFile, RoundTripsTheNewSongAndAFullSong) {
    Song full;
    // The longest name that still leaves room for a terminator in the 256-byte field.
    full.name = std::string(255, 'S');
    // Even parts have a fixed tempo and odd ones a ramp, with zeros in the fields not used. Part
    // names are 29 characters, the most a 30-byte field holds with its terminator, and bar counts
    // run from 65535 down to 65487, which would show any signed 16-bit handling.
    for (std::size_t i = 0; i < kMaxParts; ++i)
        full.parts.push_back({std::string(29, char('a' + i % 26)), static_cast<std::uint16_t>(65535 - i), i % 2 == 1,
                              static_cast<std::uint16_t>(i % 2 ? 0 : 1 + i), static_cast<std::uint16_t>(i % 2 ? 40 : 0),
                              static_cast<std::uint16_t>(i % 2 ? 360 : 0), static_cast<std::uint16_t>(2 + i % 90), 32});
    for (const Song& song : {newSong(), full}) {
        const Bytes bytes = encodeSongFile(song);
        ASSERT_EQ(bytes.size(), kSongFileSize);
        auto read = decodeSongFile(bytes);
        ASSERT_TRUE(std::holds_alternative<Song>(read));
        EXPECT_EQ(std::get<Song>(read), song);
    }
    // 49 parts of up to 65535 bars need a 32-bit bar count.
    EXPECT_EQ(full.totalBars(), 49u * 65535u - 48u * 49u / 2u);
}

// Found by fuzzing: a song name with no terminator in its 256-byte field was read as 256
// characters, one more than the dialog and a save hold, so saving the song changed its name.
TEST(SongFile, ASongNameThatFillsItsFieldIsCutToWhatASaveKeeps) {
    Bytes bytes = sampleSongBytes();
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(kSongNameOffset), bytes.end(), std::uint8_t{'N'});
    auto read = decodeSongFile(bytes);
    ASSERT_TRUE(std::holds_alternative<Song>(read));
    const Song& song = std::get<Song>(read);
    EXPECT_EQ(song.name, std::string(kMaxSongNameChars, 'N'));
    // A second save and load must change nothing more: once cut, the name is stable.
    auto again = decodeSongFile(encodeSongFile(song));
    ASSERT_TRUE(std::holds_alternative<Song>(again));
    EXPECT_EQ(std::get<Song>(again), song);
}

// Two outcomes are told apart: an unusable size, part count, mode or signature refuses the whole
// file, while a bar count, tempo or name that can be brought into range is mended and the song
// loads.
TEST(SongFile, DamagedFilesAreRefusedOrClamped) {
    const Bytes good = sampleSongBytes();
    // The slot of "Build", the ramp part. Its from- and to-tempo are in use, so damage to them has
    // a visible effect.
    const std::size_t part1 = 2 + 44;
    struct Refused {
        const char* what;
        Bytes bytes;
    };
    // The count of 50 is refused although the layout has space for 50 slots; the full song above
    // shows the largest count that loads.
    const Refused refused[] = {
        {"empty", {}},
        {"short by one byte", Bytes(good.begin(), good.end() - 1)},
        {"no parts", patched(good, 0, le16(0))},
        {"50 parts", patched(good, 0, le16(50))},
        {"tempo mode 2", patched(good, part1 + 32, le16(2))},
        {"numerator 0", patched(good, part1 + 40, le16(0))},
        {"numerator 100", patched(good, part1 + 40, le16(100))},
        {"denominator 3", patched(good, part1 + 42, le16(3))},
        {"denominator 0", patched(good, part1 + 42, le16(0))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        auto read = decodeSongFile(c.bytes);
        // Must be an ASSERT: the std::get below throws if the variant holds a Song instead.
        ASSERT_TRUE(std::holds_alternative<SongFileProblem>(read));
        EXPECT_FALSE(std::get<SongFileProblem>(read).reason.empty());
    }

    struct Clamped {
        const char* what;
        Bytes bytes;
        // Does not check anything itself: it edits the expected song to the mended value.
        // Comparing whole songs then also shows that the other fields and parts were left alone.
        std::function<void(SongPart&)> expect;
    };
    Bytes unterminated = good;
    // Covers the 30 name bytes up to the bar count, so reading on would take the bar count into
    // the name.
    std::fill(unterminated.begin() + static_cast<std::ptrdiff_t>(part1),
              unterminated.begin() + static_cast<std::ptrdiff_t>(part1 + 30), std::uint8_t{'p'});
    const Clamped clamped[] = {
        {"0 bars", patched(good, part1 + 30, le16(0)), [](SongPart& p) { p.bars = 1; }},
        {"from-tempo 0", patched(good, part1 + 36, le16(0)), [](SongPart& p) { p.fromTempo = 1; }},
        {"to-tempo 9000", patched(good, part1 + 38, le16(9000)), [](SongPart& p) { p.toTempo = 360; }},
        {"part name without terminator", unterminated, [](SongPart& p) { p.name = std::string(29, 'p'); }},
    };
    for (const auto& c : clamped) {
        SCOPED_TRACE(c.what);
        auto read = decodeSongFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Song>(read));
        Song expected = sampleSong();
        c.expect(expected.parts[1]);
        EXPECT_EQ(std::get<Song>(read), expected);
    }

    // A fixed part with tempo 0 would stall the clock: it becomes 1.
    auto zeroTempo = decodeSongFile(patched(good, 2 + 34, le16(0)));
    ASSERT_TRUE(std::holds_alternative<Song>(zeroTempo));
    EXPECT_EQ(std::get<Song>(zeroTempo).parts[0].fixedTempo, 1);

    // Bytes after the 2458 of a song are ignored; slots beyond the count are never read.
    Bytes longer = good;
    // Adds 542 bytes of 0xEE after the 2458 of the song.
    longer.resize(3000, 0xEE);
    // Slot 10 lies well past the count of 3, so its bar count of 65535 must not show up in the
    // result.
    longer = patched(longer, 2 + 44 * 10 + 30, le16(0xFFFF));
    auto read = decodeSongFile(longer);
    ASSERT_TRUE(std::holds_alternative<Song>(read));
    EXPECT_EQ(std::get<Song>(read), sampleSong());
}

TEST(SongFile, ExtensionIsAddedUnlessTheNameEndsInIt) {
    // Only the very end of the name counts, in either case. "a.sto.bak" has the extension in the
    // middle and "x.stone" merely starts like it, so both get it added; a bare ".sto" is left as
    // it is.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"mysong", L"mysong.sto"},
        {L"mysong.sto", L"mysong.sto"},
        {L"MYSONG.STO", L"MYSONG.STO"},
        {L"My.Sto", L"My.Sto"},
        {L"a.sto.bak", L"a.sto.bak.sto"},
        {L"C:\\songs\\x.stone", L"C:\\songs\\x.stone.sto"},
        {L".sto", L".sto"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(withSongExtension(in), out);
}

// ---------------------------------------------------------------- m.dat

TEST(SettingsFile, MissingOrShortFileGivesTheDefaults) {
    beatclock::BeatClockRecord r;
    // An empty optional stands for a file that could not be read.
    EXPECT_EQ(readSettings(std::nullopt, r), SettingsSource::Missing);
    EXPECT_EQ(r.tempo.load(), kDefaultTempo);
    EXPECT_EQ(r.noteOnStatus.load(), kDefaultNoteOnStatus);
    EXPECT_EQ(r.beatsPerBar.load(), 4);
    EXPECT_EQ(r.midiVolDown.load(), kDefaultVolume);
    EXPECT_STREQ(r.waveNameDown, kDefaultWaveDown);

    // At 100 bytes the tempo at 56 and the note at 40 are both present, as 0x5555. Getting the
    // defaults shows that a file shorter than the 160-byte record is dropped whole, not used in
    // part.
    const Bytes shortFile(100, 0x55);
    EXPECT_EQ(readSettings(std::span<const std::uint8_t>(shortFile), r), SettingsSource::Damaged);
    EXPECT_EQ(r.tempo.load(), kDefaultTempo);
    EXPECT_EQ(r.noteDown.load(), kDefaultNoteDown);
}

TEST(SettingsFile, EveryFieldIsCheckedOnItsOwn) {
    beatclock::BeatClockRecord defaults;
    applyDefaultSettings(defaults);
    // The baseline for the cases below: a file image in which every field is valid.
    const beatclock::BeatClockImage good = beatclock::encodeBeatClockRecord(defaults);
    const Bytes goodBytes(good.begin(), good.end());
    {
        beatclock::BeatClockRecord r;
        EXPECT_EQ(readSettings(std::span<const std::uint8_t>(goodBytes), r), SettingsSource::File);
        // An intact file must survive reading and writing without a changed byte.
        EXPECT_EQ(beatclock::encodeBeatClockRecord(r), good);
    }
    struct Case {
        const char* what;
        std::size_t offset;
        Bytes value;
        std::function<bool(const beatclock::BeatClockRecord&)> holds;
    };
    // Some values fall back to the default and others go to the nearest limit: tempo 0 becomes
    // 120, but 5000 becomes 360. The two flags turn any of the nonzero values tried here into 1.
    // Offsets are those of the record image; the wave names at 68 and 98 are 30 bytes each.
    const Case cases[] = {
        {"tempo 0", 56, le16(0), [](auto& r) { return r.tempo.load() == 120; }},
        {"tempo 5000", 56, le16(5000), [](auto& r) { return r.tempo.load() == 360; }},
        {"beat unit 9", 32, le16(9), [](auto& r) { return r.beatUnit == 1; }},
        {"beats per bar 0", 30, le16(0), [](auto& r) { return r.beatsPerBar.load() == 4; }},
        {"beats per bar 6", 30, le16(6), [](auto& r) { return r.beatsPerBar.load() == 4; }},
        {"note down 0", 40, le16(0), [](auto& r) { return r.noteDown.load() == kDefaultNoteDown; }},
        {"note up 200", 44, le16(200), [](auto& r) { return r.noteUp.load() == kDefaultNoteUp; }},
        {"note group 82", 48, le16(82), [](auto& r) { return r.noteGroup == kDefaultNoteGroup; }},
        {"note-on status 0", 28, {0}, [](auto& r) { return r.noteOnStatus.load() == 153; }},
        {"note-off status", 28, {0x89}, [](auto& r) { return r.noteOnStatus.load() == 153; }},
        {"sound mode 3", 52, le16(3), [](auto& r) { return r.soundMode.load() == 0; }},
        {"counting voice 7", 22, le16(7), [](auto& r) { return r.countingVoice == 1; }},
        {"quiet 2", 54, le16(2), [](auto& r) { return r.quiet == 1; }},
        {"wave name with a folder",
         68,
         {'.', '.', '\\', 'x', '.', 'w', 'a', 'v', 0},
         [](auto& r) { return std::string(r.waveNameDown) == kDefaultWaveDown; }},
        {"wave name without terminator", 98, Bytes(30, 'w'),
         [](auto& r) { return std::string(r.waveNameUp) == std::string(29, 'w'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case patches a fresh copy of the good image, so damage does not add up from one
        // case to the next.
        const Bytes bytes = patched(goodBytes, c.offset, c.value);
        beatclock::BeatClockRecord r;
        const auto source = readSettings(std::span<const std::uint8_t>(bytes), r);
        EXPECT_TRUE(c.holds(r));
        // Only the broken field is touched: every other byte keeps the file's value (the sub-ticks
        // at 58 follow the tempo).
        const auto image = beatclock::encodeBeatClockRecord(r);
        for (std::size_t i = 0; i < image.size(); ++i) {
            // Skips the patched bytes, whose mended value was checked by the case's own condition,
            // and the two bytes of the sub-ticks.
            if ((i >= c.offset && i < c.offset + c.value.size()) || i == 58 || i == 59) continue;
            EXPECT_EQ(image[i], good[i]) << "byte " << i;
        }
        // For a name that is merely cut to 29 characters the test leaves open which source is
        // reported.
        if (std::string(c.what) != "wave name without terminator") {
            EXPECT_EQ(source, SettingsSource::Repaired);
        }
    }

    // In wave mode only half and quarter notes are offered.
    Bytes wave = patched(patched(goodBytes, 52, le16(1)), 32, le16(3));
    beatclock::BeatClockRecord r;
    readSettings(std::span<const std::uint8_t>(wave), r);
    // The file asks for sixteenths (unit 3) in wave mode and gets the quarter instead.
    EXPECT_EQ(r.beatUnit, 1);
    // A tempo stays within the unit's reach: 360 on the dial in sixteenths is 1440.
    Bytes fast = patched(patched(goodBytes, 32, le16(3)), 56, le16(2000));
    // The record still holds wave mode from the read above. This file's own sound mode has to
    // replace it, or sixteenths would not be kept.
    readSettings(std::span<const std::uint8_t>(fast), r);
    // Four sixteenths to the quarter give 4 * 360 = 1440, so the stored 2000 is cut to that.
    EXPECT_EQ(r.tempo.load(), 1440);
    // At 1440 a minute a beat lasts about 41.7 ms, which two sub-ticks divide into about 20.8 ms
    // each.
    EXPECT_EQ(r.subTicksPerBeat.load(), 2);
}

TEST(SettingsFile, RunTimeFieldsAreClearedAndTheTailIsKept) {
    beatclock::BeatClockRecord r;
    applyDefaultSettings(r);
    // Set to nonzero values so that the zeros read back prove something. The check goes through
    // both writing and reading, so it does not tell which of the two clears them.
    r.timerId.store(77);
    r.chain.store(1);
    r.beatIndex.store(3);
    // Plays the part of the existing file, 40 bytes longer than the 160-byte record. Those 40
    // bytes must come through a save untouched.
    Bytes previous(200, 0xAB);
    const Bytes bytes = settingsFileBytes(r, previous);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(Bytes(bytes.begin() + 160, bytes.end()), Bytes(40, 0xAB));
    beatclock::BeatClockRecord back;
    readSettings(std::span<const std::uint8_t>(bytes), back);
    EXPECT_EQ(back.timerId.load(), 0);
    EXPECT_EQ(back.chain.load(), 0);
    EXPECT_EQ(back.beatIndex.load(), 0);
    // With no earlier file there is no tail to keep, and the record alone is written.
    EXPECT_EQ(settingsFileBytes(r, {}).size(), 160u);
}

#ifdef METRONOME_SHIPPED_M_DAT
// The m.dat the build puts into dist/ holds exactly the defaults the program falls back on.
TEST(SettingsFile, ShippedFileHoldsTheCodeDefaults) {
    auto shipped = common::readFileBytes(METRONOME_SHIPPED_M_DAT);
    ASSERT_TRUE(shipped);
    beatclock::BeatClockRecord defaults;
    applyDefaultSettings(defaults);
    const auto image = beatclock::encodeBeatClockRecord(defaults);
    // Compared byte for byte, so changing a default in the code also means changing the m.dat that
    // goes with it.
    EXPECT_EQ(*shipped, Bytes(image.begin(), image.end()));
}

TEST(MeterFile, ShippedFileHoldsTheDefaultMeters) {
    // The enclosing condition tests only the m.dat macro, so a build that defines that one must
    // define this path too.
    auto shipped = common::readFileBytes(METRONOME_SHIPPED_CM_DAT);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(*shipped, encodeMeterFile(defaultMeters()));
}
#endif

// ---------------------------------------------------------------- wave sounds

TEST(WaveClip, OnlyTheOneFormatIsAccepted) {
    // 400 bytes are 100 whole frames of 16-bit stereo.
    const Bytes samples(400, 7);
    const Bytes good = writeWaveClip(samples);
    auto clip = readWaveClip(good);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, samples);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Offsets are those of the plain 44-byte header: format tag at 20, channels 22, sample rate
    // 24, bits per sample 34. The first 36 bytes hold the RIFF header and the format chunk, so
    // that cut leaves no data chunk at all.
    const Case refused[] = {
        {"not RIFF", patched(good, 0, {'R', 'I', 'F', 'X'})},
        {"not WAVE", patched(good, 8, {'A', 'V', 'I', ' '})},
        {"mono", patched(good, 22, le16(1))},
        {"22050 Hz", patched(good, 24, le32(22050))},
        {"8 bits", patched(good, 34, le16(8))},
        {"not PCM", patched(good, 20, le16(3))},
        {"cut before the data", Bytes(good.begin(), good.begin() + 36)},
        {"empty", {}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(readWaveClip(c.bytes)) << c.what;
    }

    // Data beyond 30000 bytes is cut; a data chunk claiming more than the file holds is cut too.
    const Bytes big = writeWaveClip(Bytes(40000, 1));
    EXPECT_EQ(readWaveClip(big)->samples.size(), kMaxClipBytes);
    // Offset 40 is the size field of the data chunk. It claims 1000000 bytes where 400 follow, and
    // the clip must end with the file.
    Bytes lying = patched(good, 40, le32(1000000));
    EXPECT_EQ(readWaveClip(lying)->samples.size(), 400u);
    // Other chunks before the data are skipped, odd sizes padded.
    Bytes withList(good.begin(), good.begin() + 36);
    // The chunk states 3 bytes but takes up 4, as RIFF pads to an even length. A reader that steps
    // 8 + 3 instead of 8 + 3 + 1 lands on the pad byte and misses the "data" tag.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Goes between the format and data chunks. The size in the RIFF header is not raised for these
    // 12 bytes, and all the samples are still expected.
    withList.insert(withList.end(), list.begin(), list.end());
    withList.insert(withList.end(), good.begin() + 36, good.end());
    ASSERT_TRUE(readWaveClip(withList));
    EXPECT_EQ(readWaveClip(withList)->samples, samples);
}

TEST(WaveFiles, ListAndIndexes) {
    // The name of 26 x's plus ".wav" has 30 characters, one more than a 30-byte wave name field
    // holds with its terminator, so it is left out. So are ".wav", which has nothing before the
    // extension, and "a.wave". The extension matches in either case, and the result is sorted.
    const auto list = waveFileList({"wood_low.wav", "notes.txt", "1.wav", "Bell.WAV", std::string(26, 'x') + ".wav",
                                    "wood_high.wav", ".wav", "a.wave"});
    EXPECT_EQ(list, (std::vector<std::string>{"1.wav", "Bell.WAV", "wood_high.wav", "wood_low.wav"}));
    // The name decides first: it is found at 3 although the index passed along is 0.
    EXPECT_EQ(waveIndexFor(list, "wood_low.wav", 0, 0), 3);
    // With the name gone, the passed index 1 is used because it lies within the list.
    EXPECT_EQ(waveIndexFor(list, "gone.wav", 1, 0), 1);
    // Index 9 is outside the four entries, so the last argument, 2, is taken.
    EXPECT_EQ(waveIndexFor(list, "gone.wav", 9, 2), 2);
    // Here 9 and 2 are both outside a list of one, which leaves 0.
    EXPECT_EQ(waveIndexFor({"a.wav"}, "gone.wav", 9, 2), 0);
    // An empty list also gives 0, so the result is no proof that an entry exists; a caller has to
    // check the list before indexing it.
    EXPECT_EQ(waveIndexFor({}, "gone.wav", 9, 1), 0);
}
