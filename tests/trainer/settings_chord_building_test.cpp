// The chord editor: keys in and out of a chord (at most six), finger dots, and the records saved.
#include <gtest/gtest.h>

#include "trainer/settings/chord_building.h"

namespace trainer::settings {
namespace {

TEST(ChordKeys, AddRemoveAndTheSixKeyLimit) {
    std::uint32_t keys = 0;
    for (int key : {0, 4, 7, 10, 14, 17}) {
        const KeyPress p = pressChordKey(keys, key);
        EXPECT_EQ(KeyEffect::Added, p.effect) << key;
        keys = p.keys;
    }
    const KeyPress seventh = pressChordKey(keys, 20);
    EXPECT_EQ(KeyEffect::OnlyPlayed, seventh.effect);
    EXPECT_EQ(keys, seventh.keys);
    const KeyPress off = pressChordKey(keys, 7);
    EXPECT_EQ(KeyEffect::Removed, off.effect);
    EXPECT_EQ(KeyEffect::Added, pressChordKey(off.keys, 20).effect);
}

TEST(ChordRecords, PianoMaskToRecordAndBack) {
    const std::uint32_t keys = (1u << 12) | (1u << 16) | (1u << 19);  // C4 E4 G4
    const auto record = pianoChordRecord(keys, "Major");
    ASSERT_TRUE(record);
    EXPECT_EQ((std::array<std::int16_t, 6>{60, 4, 3, 0, 0, 0}), record->values);
    EXPECT_EQ(keys, pianoChordKeys(*record));
    EXPECT_EQ(std::nullopt, pianoChordRecord(0, "nothing"));
    // The record survives the library file.
    ChordLibrary lib;
    lib.piano[5] = *record;
    EXPECT_EQ(*record, decodeChordLibrary(encodeChordLibrary(lib)).piano[5]);
    // Names are cut to 23 characters.
    EXPECT_EQ(std::string(23, 'n'), pianoChordRecord(keys, std::string(40, 'n'))->name);
    // A stored chord reaching above the small keyboard shows the keys it has there.
    EXPECT_EQ(1u << 28, pianoChordKeys({{76, 12, 0, 0, 0, 0}, "high"}));
}

TEST(ChordRecords, GuitarDotsToggleAndRecordTheFrets) {
    GuitarFrets frets = kNoFrets;
    frets = pressChordString(frets, 1, 1);
    frets = pressChordString(frets, 3, 2);
    frets = pressChordString(frets, 4, 3);
    frets = pressChordString(frets, 0, 0);
    EXPECT_EQ((GuitarFrets{0, 1, 100, 2, 3, 100}), frets);
    frets = pressChordString(frets, 3, 2);  // the dot already there comes off
    EXPECT_EQ((GuitarFrets{0, 1, 100, 100, 3, 100}), frets);
    frets = pressChordString(frets, 1, 3);  // another fret on the same string moves the dot
    EXPECT_EQ(3, frets[1]);
    const ChordRecord r = guitarChordRecord(frets, "C");
    EXPECT_EQ(frets, guitarChordFrets(r));
    EXPECT_EQ((std::vector<int>{64, 62, 48}), guitarChordNotes(frets));
}

}  // namespace
}  // namespace trainer::settings
