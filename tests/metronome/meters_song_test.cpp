// The meter list and its editor, and the part editing of the programming dialog.
#include "metronome/meters.h"
#include "metronome/song.h"

#include <gtest/gtest.h>

using namespace metronome;

TEST(MeterList, TotalsAreDistinctAndAscending) {
    MeterList list({meterOf({3, 4}), meterOf({2, 3}), meterOf({3, 2}), meterOf({2, 2, 3}), meterOf({4, 4, 4, 4, 4})});
    EXPECT_EQ(list.totals(), (std::vector<unsigned>{5, 7, 20}));
    // The answers are positions in the list, in list order: 3+4 stands at 0 and 2+2+3 at 3.
    EXPECT_EQ(list.withTotal(7), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(list.find(0, 1), 2u);  // total 5, second meter: "3+2"
    EXPECT_EQ(list.find(1, 0), 0u);
    // The list has three distinct totals, at indexes 0 to 2, so index 3 finds nothing.
    EXPECT_EQ(list.find(3, 0), std::nullopt);
    EXPECT_EQ(list.find(0, 2), std::nullopt);
    // This is the way back from find: position 3 holds 2+2+3, the second meter of total 7, and 7
    // is the second total.
    EXPECT_EQ(list.selectionOf(3), (std::pair<std::size_t, std::size_t>{1, 1}));
    EXPECT_EQ(list.firstWithTotal(20), 4u);
    EXPECT_EQ(list.firstWithTotal(6), std::nullopt);
}

TEST(MeterList, DeletingTheOnlyMeterOfATotalDoesNothing) {
    MeterList list(defaultMeters());
    ASSERT_TRUE(list.add(meterOf({4, 3})));
    EXPECT_FALSE(list.remove(2));  // the only 7
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(list.remove(0));  // one of two 5s
    EXPECT_EQ(list.meters(), (std::vector<IrregularMeter>{meterOf({3, 2}), meterOf({4, 3})}));
    // After the removal above, position 0 holds 3+2, now the only 5, so the call that succeeded
    // before is refused.
    EXPECT_FALSE(list.remove(0));
    EXPECT_FALSE(list.remove(9));
}

TEST(MeterList, HoldsAtMost99) {
    MeterList list;
    // All 99 meters are equal, so duplicates are accepted and only the count stops the next one.
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(list.add(meterOf({2, 3})));
    EXPECT_FALSE(list.add(meterOf({2, 3})));
    // The list is empty here, so the refusal comes from the meter having no groups and not from
    // the limit.
    EXPECT_FALSE(MeterList().add(IrregularMeter{}));
}

TEST(MeterEditor, BuildsLineAndMeter) {
    MeterEditor editor;
    EXPECT_EQ(editor.line(), "0 = 0");
    EXPECT_FALSE(editor.meter());
    editor.append(2);
    editor.append(2);
    editor.append(3);
    EXPECT_EQ(editor.line(), "7 = 2+2+3");
    ASSERT_TRUE(editor.meter());
    EXPECT_EQ(editor.meter()->name, "2+2+3");
    EXPECT_EQ(editor.meter()->total(), 7u);
    editor.eraseLast();
    EXPECT_EQ(editor.line(), "4 = 2+2");
    editor.eraseAll();
    EXPECT_EQ(editor.line(), "0 = 0");
    // Groups of 0 and 5 are refused while 4 is accepted below. The total of 76 = 19 x 4 at the end
    // also shows that the refused groups left nothing behind.
    EXPECT_FALSE(editor.append(0));
    EXPECT_FALSE(editor.append(5));
    for (int i = 0; i < 19; ++i) EXPECT_TRUE(editor.append(4));
    EXPECT_FALSE(editor.append(1));
    EXPECT_EQ(editor.total(), 76u);
    EXPECT_EQ(editor.meter()->name, "4+4+4+4+4+4+4+4+4+4+4+4+4+4+4+4+4+4+4");
}

TEST(SongParts, FieldsAreReadLikeTheDialogReadsThem) {
    struct Case {
        const char* what;
        PartFields fields;
        SongPart part;
    };
    // The tempo fields that the part's mode doesn't use come out as 0. In those it does use, an
    // empty text or 0 becomes 1 and 999 becomes 360. Bars are cut to four characters before they
    // are read, so "123456" gives 1234, and empty or 0 bars give 1.
    const Case cases[] = {
        {"fixed", {"Verse", "16", false, "96", "", "", "3", "4"}, {"Verse", 16, false, 96, 0, 0, 3, 4}},
        {"changing", {"Ramp", "2", true, "", "60", "120", "4", "4"}, {"Ramp", 2, true, 0, 60, 120, 4, 4}},
        {"irregular total and eighths",
         {"Odd", "8", false, "100", "", "", "7", "8"},
         {"Odd", 8, false, 100, 0, 0, 7, 8}},
        {"only four characters of bars",
         {"B", "123456", false, "90", "", "", "4", "16"},
         {"B", 1234, false, 90, 0, 0, 4, 16}},
        {"no bars, no tempo", {"Z", "", false, "", "", "", "4", "4"}, {"Z", 1, false, 1, 0, 0, 4, 4}},
        {"tempo 0 and 999", {"T", "0", true, "", "0", "999", "2", "32"}, {"T", 1, true, 0, 1, 360, 2, 32}},
        {"long name",
         {std::string(40, 'n'), "4", false, "120", "", "", "4", "4"},
         {std::string(29, 'n'), 4, false, 120, 0, 0, 4, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(partFromFields(c.fields), c.part) << c.what;
}

TEST(SongParts, StoreAppendsUpTo49AndDeleteMovesLaterPartsUp) {
    Song song = newSong();
    EXPECT_EQ(song.name, "new song");
    ASSERT_EQ(song.parts.size(), 1u);
    EXPECT_EQ(song.parts[0], (SongPart{"Part1", 100, false, 120, 0, 0, 4, 4}));
    // No position means append. The new song already has Part1, so 48 calls fill it to 49.
    for (int i = 2; i <= 49; ++i) ASSERT_TRUE(storePart(song, std::nullopt, {"Part" + std::to_string(i)}));
    EXPECT_FALSE(storePart(song, std::nullopt, {"Part50"}));
    EXPECT_EQ(song.parts.size(), 49u);
    // Replacing works even when the song is full.
    EXPECT_TRUE(storePart(song, findPart(song, "Part7"), {"Part7", 3}));
    // Parts keep the order they were stored in, so Part7 is at position 6.
    EXPECT_EQ(song.parts[6].bars, 3);

    ASSERT_TRUE(deletePart(song, 1));
    EXPECT_EQ(song.parts.size(), 48u);
    EXPECT_EQ(song.parts[1].name, "Part3");
    EXPECT_EQ(findPart(song, "Part2"), std::nullopt);
    // The 48 parts left have positions 0 to 47, so 48 is one past the end.
    EXPECT_FALSE(deletePart(song, 48));
}
