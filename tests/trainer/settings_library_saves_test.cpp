// The editors' SAVE: replace, rename or append, the limits, and names cut to their fields.
#include <gtest/gtest.h>

#include "trainer/settings/library_saves.h"

namespace trainer::settings {
namespace {

// "prefix" followed by the number (built by appending: GCC's -Wrestrict misjudges "m" + string).
std::string numbered(char prefix, std::size_t n) {
    std::string name(1, prefix);
    name += std::to_string(n);
    return name;
}

// The names m0, m1 and so on follow the index, which lets a case select entry 4 and save it again
// under its own name, "m4".
std::vector<MelodyRecord> melodiesOfLevel(std::uint16_t level, std::size_t count) {
    std::vector<MelodyRecord> list;
    for (std::size_t i = 0; i < count; ++i) list.push_back({level, {60}, numbered('m', i)});
    return list;
}

// With an entry selected, the outcome depends on what differs from it: the same name with new
// notes overwrites it, a new name with the same notes renames it, and a change in both adds a new
// entry. With nothing selected (-1) a save appends, even when the name and notes repeat an
// existing entry.
TEST(MelodySave, TheThreeCasesAndTheLimits) {
    const std::vector<MelodyRecord> base = {{3, {60, 62}, "first"}, {4, {64}, "other level"}, {3, {67}, "second"}};
    struct Case {
        const char* what;
        std::vector<MelodyRecord> library;
        int selected;
        std::string name;
        std::vector<std::uint16_t> notes;
        SaveAction action;
        Refusal refusal;
        std::size_t sizeAfter;
    };
    // The base library has two melodies of level 3 around one of level 4, so only appends change
    // its size of 3. The level limit of 30 stops appends alone; replacing keeps the count and goes
    // through.
    const Case cases[] = {
        {"same name, new notes: replaced", base, 0, "first", {65, 67, 69}, SaveAction::Replaced, Refusal::None, 3},
        {"new name, same notes: renamed", base, 0, "renamed", {60, 62}, SaveAction::Renamed, Refusal::None, 3},
        {"new name, new notes: appended", base, 0, "third", {72}, SaveAction::Appended, Refusal::None, 4},
        {"nothing selected: appended", base, -1, "first", {60, 62}, SaveAction::Appended, Refusal::None, 4},
        {"empty name", base, 0, "", {72}, SaveAction::Refused, Refusal::EmptyName, 3},
        {"no notes", base, 0, "fresh", {}, SaveAction::Refused, Refusal::NothingEntered, 3},
        {"level holds 30: no append",
         melodiesOfLevel(3, 30),
         -1,
         "new",
         {72},
         SaveAction::Refused,
         Refusal::LevelFull,
         30},
        {"level holds 29: append", melodiesOfLevel(3, 29), -1, "new", {72}, SaveAction::Appended, Refusal::None, 30},
        {"level full, replace still allowed",
         melodiesOfLevel(3, 30),
         4,
         "m4",
         {72},
         SaveAction::Replaced,
         Refusal::None,
         30},
    };
    for (const Case& c : cases) {
        std::vector<MelodyRecord> library = c.library;
        const SaveResult r = saveMelody(library, c.selected, 3, c.name, c.notes);
        EXPECT_EQ(c.action, r.action) << c.what;
        EXPECT_EQ(c.refusal, r.refusal) << c.what;
        EXPECT_EQ(c.sizeAfter, library.size()) << c.what;
        // A refusal must leave the library exactly as it was. The loop then moves on, because the
        // checks below use r.index, which is looked up only after a successful save.
        if (r.action == SaveAction::Refused) {
            EXPECT_EQ(c.library, library) << c.what << ": a refused save changed the library";
            continue;
        }
        // The index names the entry that was replaced, renamed or appended, so one set of checks
        // serves all three outcomes.
        const MelodyRecord& saved = library[static_cast<std::size_t>(r.index)];
        EXPECT_EQ(storedName(c.name), saved.name) << c.what;
        EXPECT_EQ(c.notes, saved.notes) << c.what;
        EXPECT_EQ(3, saved.level) << c.what;
    }
}

TEST(MelodySave, WholeLibraryLimitCountsEveryLevel) {
    std::vector<MelodyRecord> library;
    for (std::uint16_t level = 0; level < 7; ++level) {
        auto part = melodiesOfLevel(level, 30);
        library.insert(library.end(), part.begin(), part.end());
    }
    ASSERT_EQ(kMelodyCapacity, library.size());
    // Seven levels of 30 fill all 210 places. Removing the first entry leaves 29 in level 0 and
    // 209 in total, so the next append fills the level and the library together.
    library.erase(library.begin());  // level 0 has room, the library has room for one
    EXPECT_EQ(SaveAction::Appended, saveMelody(library, -1, 0, "one more", {60}).action);
    // Level 0 is back at 30 too, so both limits apply. The library limit is the one reported.
    EXPECT_EQ(Refusal::LibraryFull, saveMelody(library, -1, 0, "too many", {60}).refusal);
}

TEST(PatternSave, RenameWhenUnitsMatchAppendWhenTheyDiffer) {
    std::vector<PatternRecord> library = {{2, {0, 1, 1}, "swing"}};
    SaveResult r = savePattern(library, 0, 2, "groove", {0, 1, 1});
    EXPECT_EQ(SaveAction::Renamed, r.action);
    EXPECT_EQ("groove", library[0].name);
    r = savePattern(library, 0, 2, "other", {0, 2});
    EXPECT_EQ(SaveAction::Appended, r.action);
    ASSERT_EQ(2u, library.size());
    EXPECT_EQ((PatternRecord{2, {0, 2}, "other"}), library[1]);
    EXPECT_EQ(Refusal::NothingEntered, savePattern(library, -1, 2, "empty", {}).refusal);
    // Eight units are one more than a pattern record holds. They are refused with the same reason
    // as no units at all.
    EXPECT_EQ(Refusal::NothingEntered, savePattern(library, -1, 2, "eight", {0, 0, 0, 0, 0, 0, 0, 0}).refusal);
}

TEST(ScaleSave, FiftiethScaleRefusedButEditsOfFullLibraryAllowed) {
    // The 14 built-in scales are padded to one below the editor's limit of 49, so the next save
    // takes the last place. The file format itself has room for 51.
    std::vector<ScaleRecord> library = defaultScales();
    while (library.size() < kScaleEditorLimit - 1) library.push_back({1, numbered('s', library.size())});
    EXPECT_EQ(SaveAction::Appended, saveScale(library, -1, "forty-ninth", 0x091).action);
    ASSERT_EQ(kScaleEditorLimit, library.size());
    const SaveResult fiftieth = saveScale(library, -1, "fiftieth", 0x0AB);
    EXPECT_EQ(Refusal::LibraryFull, fiftieth.refusal);
    EXPECT_EQ(kScaleEditorLimit, library.size());
    // The selected scale can still be changed or renamed in a full library.
    EXPECT_EQ(SaveAction::Replaced, saveScale(library, 1, "Major", 0x0AB).action);
    EXPECT_EQ(0x0AB, library[1].pitchClasses);
    // The mask already equals the one saved just before, so only the name differs and this is a
    // rename, not an append that the full library would refuse.
    EXPECT_EQ(SaveAction::Renamed, saveScale(library, 1, "Changed", 0x0AB).action);
    EXPECT_EQ("Changed", library[1].name);
    // An empty scale would be read back as the tonic alone: refused.
    EXPECT_EQ(Refusal::NothingEntered, saveScale(library, -1, "none", 0).refusal);
}

TEST(SavedNames, CutToTheirFieldsAndReadBackUnchanged) {
    std::vector<ScaleRecord> scales;
    const std::string typed(40, 'a');
    saveScale(scales, -1, typed, 0x0FF);
    EXPECT_EQ(std::string(kEditorNameChars, 'a'), scales[0].name);
    EXPECT_EQ(scales, decodeScales(encodeScales(scales)).records);
    std::vector<MelodyRecord> melodies;
    // Ten notes at level 6, and below seven units including 21, are the largest records the
    // decoder accepts. A save that let anything longer through would not compare equal after the
    // round trip.
    saveMelody(melodies, -1, 6, typed, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69});
    EXPECT_EQ(melodies, decodeMelodies(encodeMelodies(melodies)).records);
    std::vector<PatternRecord> patterns;
    savePattern(patterns, -1, 0, typed, {21, 0, 1, 2, 3, 4, 5});
    EXPECT_EQ(patterns, decodePatterns(encodePatterns(patterns)).records);
    // The explicit length 5 keeps the zero inside the string. The stored name stops there, as a
    // zero-terminated field does when read back.
    EXPECT_EQ("ab", storedName(std::string("ab\0cd", 5)));
}

TEST(LevelLists, IndexesInLibraryOrder) {
    const std::vector<MelodyRecord> library = {{3, {60}, "a"}, {4, {60}, "b"}, {3, {60}, "c"}};
    // The results are positions in the whole library, not within the level, so they can be passed
    // as the selected index of a save.
    EXPECT_EQ((std::vector<int>{0, 2}), indexesOfLevel(library, 3));
    EXPECT_TRUE(indexesOfLevel(library, 0).empty());
}

}  // namespace
}  // namespace trainer::settings
