// The grand staff: the step table, notes given by pitch, placing notes with the mouse, the chord
// column's naturals, and the pitch picker.
#include "trainer/display/staff.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace trainer::display {
namespace {

// Checks the arithmetic that places notes on the grand staff and on the smaller pitch picker. A
// pitch is turned into a staff step, with seven steps to the octave and the accidental setting
// deciding which neighbour a black key uses; the step then gives the height, stem, sign and ledger
// line. Mouse placement goes the other way, from a row to a band and on to a pitch. Stored answers
// keep just a note top and a mark, from which the same drawing must be rebuilt. The picker repeats
// the scheme at half the spacing, where the bands overlap.
TEST(StaffStep, TableCoversC2ToB5AndPlacesBlackKeysOnTheNaturalBelow) {
    struct Case {
        int pitch;
        std::optional<int> step;
    };
    // Pitch 36 is step 0 and each octave adds 7: pitch 60 lies two octaves up at 14, and 61 shares
    // that step. Rows 35 and 84 are the nearest pitches outside the range, and -1 and 1000 show
    // that no table is read with a wild index.
    const Case cases[] = {
        {35, std::nullopt},
        {36, 0},
        {37, 0},
        {38, 1},
        {39, 1},
        {40, 2},
        {41, 3},
        {42, 3},
        {47, 6},
        {48, 7},
        {59, 13},
        {60, 14},
        {61, 14},
        {64, 16},
        {65, 17},
        {71, 20},
        {76, 23},
        {82, 26},
        {83, 27},
        {84, std::nullopt},
        {-1, std::nullopt},
        {1000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(staffStep(c.pitch), c.step) << "pitch " << c.pitch;
}

TEST(StaffStep, FlatsPlaceABlackKeyOnTheNaturalAbove) {
    struct Case {
        int pitch;
        Accidentals acc;
        std::optional<int> step;
        Sign sign;
    };
    // With flats, 61 moves from step 14 to 15 and changes its sign, while the natural 60 stays put
    // under either setting. The range limits hold for both settings.
    const Case cases[] = {
        {61, Accidentals::Sharps, 14, Sign::Sharp},         {61, Accidentals::Flats, 15, Sign::Flat},
        {82, Accidentals::Flats, 27, Sign::Flat},           {60, Accidentals::Flats, 14, Sign::None},
        {35, Accidentals::Flats, std::nullopt, Sign::None}, {84, Accidentals::Sharps, std::nullopt, Sign::None},
    };
    for (const auto& c : cases) {
        const auto pos = staffPosition(c.pitch, c.acc);
        // A fatal check that both sides agree on having a value, so the reads of pos and c.step
        // below are valid; rows that expect nothing are then skipped.
        ASSERT_EQ(pos.has_value(), c.step.has_value()) << c.pitch;
        if (!pos) continue;
        EXPECT_EQ(pos->step, *c.step) << c.pitch;
        EXPECT_EQ(pos->sign, c.sign) << c.pitch;
    }
}

TEST(StaffLines, TenLinesWithNoneAtMiddleC) {
    // Lines are 12 pixels apart, but 148 to 172 is a double gap with middle C's place at 160 in
    // it. Code that draws the staff must not assume one even spacing over all ten lines.
    const std::vector<int> expected{100, 112, 124, 136, 148, 172, 184, 196, 208, 220};
    for (int i = 0; i < kStaffLineCount; ++i) EXPECT_EQ(staffLineY(i), expected[static_cast<std::size_t>(i)]);
    // One step is 6 pixels, half a line gap, counted up from 244 at step 0: 244 - 14 * 6 = 160.
    EXPECT_EQ(headCentreY(14), 160);  // middle C sits where the missing line would be
}

TEST(GivenNote, StemDirectionLedgersSignsAndNames) {
    // A pitch with the drawing expected in column 0. noteTop is written as head centre minus an
    // offset, 32 for stem up and 5 for stem down, because the head sits at a different height in
    // each bitmap.
    struct Case {
        int pitch;
        Accidentals acc;
        NoteBitmap bitmap;
        int noteTop;
        bool ledger;
        Sign sign;
        const char* name;
    };
    // The stem turns at B4: A4 still points up, B4 points down. Ledger lines appear at middle C
    // (160) and E2 (232); the two rows without one, D5 and C2, mark the limits. Pitch 61 has a
    // ledger line as C sharp but none as D flat, since it then moves one step up to 154.
    const Case cases[] = {
        {71, Accidentals::Sharps, NoteBitmap::StemDown, 124 - 5, false, Sign::None, "B"},  // B4 at y 124
        {69, Accidentals::Sharps, NoteBitmap::StemUp, 130 - 32, false, Sign::None, "A"},   // A4 at y 130
        {60, Accidentals::Sharps, NoteBitmap::StemUp, 160 - 32, true, Sign::None, "C"},
        {40, Accidentals::Sharps, NoteBitmap::StemUp, 232 - 32, true, Sign::None, "E"},
        {61, Accidentals::Sharps, NoteBitmap::StemUp, 160 - 32, true, Sign::Sharp, "C#"},
        {61, Accidentals::Flats, NoteBitmap::StemUp, 154 - 32, false, Sign::Flat, "Db"},
        {74, Accidentals::Sharps, NoteBitmap::StemDown, 112 - 5, false, Sign::None, "D"},  // D5: no ledger
        {36, Accidentals::Sharps, NoteBitmap::StemUp, 244 - 32, false, Sign::None, "C"},   // C2: no ledger
    };
    for (const auto& c : cases) {
        const auto d = givenNote(c.pitch, c.acc, 0);
        ASSERT_TRUE(d) << c.pitch;
        EXPECT_EQ(d->bitmap, c.bitmap) << c.pitch;
        EXPECT_EQ(d->noteAt, (Point{209, c.noteTop})) << c.pitch;
        EXPECT_EQ(d->ledger.has_value(), c.ledger) << c.pitch;
        EXPECT_EQ(d->sign, c.sign) << c.pitch;
        EXPECT_EQ(d->name, c.name) << c.pitch;
    }
    const auto sharp = givenNote(61, Accidentals::Sharps, 2);
    ASSERT_TRUE(sharp);
    // Columns are 30 pixels apart, so column 2 has its note at 209 + 60 = 269 and its sign 10
    // pixels to the left, at 259. The ledger line reaches 3 pixels to the left of the note's x and
    // 15 to the right.
    EXPECT_EQ(sharp->signAt, (Point{144 + 55 + 60, 160 - 4}));
    EXPECT_EQ(sharp->ledger, (HLine{269 - 3, 269 + 15, 160}));
    EXPECT_EQ(sharp->nameAt, (Point{269, 272}));
}

TEST(GivenNote, OutOfRangePitchesAndColumnsDrawNothing) {
    EXPECT_FALSE(givenNote(35, Accidentals::Sharps, 0));
    EXPECT_FALSE(givenNote(84, Accidentals::Sharps, 0));
    EXPECT_FALSE(givenNote(60, Accidentals::Sharps, -1));
    // kAnswerColumns is a count, so it is itself the first invalid column.
    EXPECT_FALSE(givenNote(60, Accidentals::Sharps, kAnswerColumns));
    EXPECT_FALSE(givenNoteInChordColumn(20, Accidentals::Flats));
}

TEST(GivenNote, ChordColumnIsAlwaysStemUp) {
    // The notes share one x in this column, and stems in both directions would collide there. D5
    // is therefore drawn with the 32-pixel stem-up offset, 112 - 32 = 80.
    const auto d = givenNoteInChordColumn(74, Accidentals::Sharps);  // D5 would be stem down in a column
    ASSERT_TRUE(d);
    EXPECT_EQ(d->bitmap, NoteBitmap::StemUp);
    EXPECT_EQ(d->noteAt, (Point{500, 112 - 32}));
    const auto c4 = givenNoteInChordColumn(61, Accidentals::Sharps);
    ASSERT_TRUE(c4);
    EXPECT_EQ(c4->signAt, (Point{490, 156}));
    EXPECT_EQ(c4->ledger, (HLine{497, 515, 160}));
}

TEST(PlaceOnPanel, BandsSignsAndBorders) {
    // A click and the placement it must give. With band empty the remaining fields are
    // placeholders and are not compared.
    struct Case {
        int x, y;
        Accidentals acc;
        std::optional<int> band;
        int pitch;
        Sign sign;
        const char* name;
    };
    // Band m covers six rows from 228 - 6 * m, so F2 (band 1) is 222 to 227. Its upper three rows
    // give the sharp when sharps are set, and the lower three give the flat when flats are set.
    // Pitch 42 can thus be reached as F sharp from the F band or as G flat from the G band,
    // depending on the setting.
    const Case cases[] = {
        // the border rows and columns are outside (strict comparisons)
        {144, 230, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        {555, 230, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        {300, 245, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        {300, 70, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        // the top treble line and anything above the E5 band place nothing
        {300, 100, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        {300, 101, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
        {300, 102, Accidentals::Sharps, 21, 76, Sign::None, "E"},
        {300, 107, Accidentals::Flats, 21, 75, Sign::Flat, "Eb"},
        // E2: no E sharp above, no flat below the lowest band
        {300, 228, Accidentals::Sharps, 0, 40, Sign::None, "E"},
        {300, 233, Accidentals::Flats, 0, 40, Sign::None, "E"},
        // F2 band 222..227, split at 225
        {300, 222, Accidentals::Sharps, 1, 42, Sign::Sharp, "F#"},
        {300, 225, Accidentals::Sharps, 1, 41, Sign::None, "F"},
        {300, 227, Accidentals::Flats, 1, 41, Sign::None, "F"},
        // G2 band 216..221, split at 219
        {300, 221, Accidentals::Flats, 2, 42, Sign::Flat, "Gb"},
        {300, 216, Accidentals::Sharps, 2, 44, Sign::Sharp, "G#"},
        {300, 216, Accidentals::Flats, 2, 43, Sign::None, "G"},
        // B band: no B sharp; C band: no C flat
        {300, 204, Accidentals::Sharps, 4, 47, Sign::None, "B"},
        {300, 203, Accidentals::Flats, 5, 48, Sign::None, "C"},
        // middle C (band 12), its sharp in the upper part
        {300, 158, Accidentals::Sharps, 12, 61, Sign::Sharp, "C#"},
        {300, 160, Accidentals::Sharps, 12, 60, Sign::None, "C"},
        // the gap between bands (y 234 is below E2's band)
        {300, 234, Accidentals::Sharps, std::nullopt, 0, Sign::None, ""},
    };
    for (const auto& c : cases) {
        const auto p = placeOnPanel(c.x, c.y, c.acc);
        ASSERT_EQ(p.has_value(), c.band.has_value()) << c.x << "," << c.y;
        if (!p) continue;
        EXPECT_EQ(p->band, *c.band) << c.y;
        EXPECT_EQ(p->pitch, c.pitch) << c.y;
        EXPECT_EQ(p->sign, c.sign) << c.y;
        EXPECT_EQ(p->name, c.name) << c.y;
        // The stored top is always the stem-up one, 200 - 6 * band, even for notes drawn stem
        // down; other code relies on this to recover the head's height.
        EXPECT_EQ(p->noteTop, 245 - 6 * *c.band - 45) << c.y;
    }
}

TEST(PlaceOnPanel, EveryBandHoldsItsHeadCentreAndNoRowHitsTwoBands) {
    for (int m = 0; m < 22; ++m) {
        // The bands start at E2, two steps above the staff table's C2, hence m + 2. Adding 32 to
        // the stored top must lead back to the same centre, so that a preview and a stored answer
        // land on the same line.
        const int centre = headCentreY(m + 2);  // band 0 is E2, step 2
        const auto p = placeOnPanel(300, centre, Accidentals::Sharps);
        ASSERT_TRUE(p) << m;
        EXPECT_EQ(p->band, m);
        EXPECT_EQ(p->noteTop + 32, centre);
    }
    int rows = 0;
    for (int y = 71; y < 245; ++y) rows += placeOnPanel(300, y, Accidentals::Sharps).has_value();
    // 22 bands of six rows make 132, rows 102 to 233 without a hole. The 31 rows above and the 11
    // below place nothing.
    EXPECT_EQ(rows, 22 * 6);
}

TEST(PlacementDrawing, PreviewIsGreyWithTheBitmapAndLedgerOfTheBand) {
    const auto a4 = placeOnPanel(300, 130, Accidentals::Sharps);
    const auto b4 = placeOnPanel(300, 124, Accidentals::Sharps);
    ASSERT_TRUE(a4 && b4);
    EXPECT_EQ(placementDrawing(*a4, 0)->bitmap, NoteBitmap::StemUpGrey);
    EXPECT_EQ(placementDrawing(*b4, 0)->bitmap, NoteBitmap::StemDownGrey);
    // The stored top assumes stem up, so a stem-down bitmap is drawn 32 - 5 = 27 pixels lower. For
    // B4 that is 92 + 27 = 119, the same as the given note at 124 - 5.
    EXPECT_EQ(placementDrawing(*b4, 0)->noteAt.y, b4->noteTop + 27);
    const auto c4 = placeOnPanel(300, 160, Accidentals::Sharps);
    EXPECT_TRUE(placementDrawing(*c4, 1)->ledger);
    const auto d5 = placeOnPanel(300, 112, Accidentals::Sharps);
    EXPECT_FALSE(placementDrawing(*d5, 1)->ledger);
    // Column 10 lies past the end and gives no drawing, so the result has to be checked before it
    // is used.
    EXPECT_FALSE(placementDrawing(*d5, 10));
}

TEST(TargetColumn, FollowsTheDrill) {
    EXPECT_EQ(targetColumn(Drill::Melody, false, 3), 3);
    // With the flag set, Intervals goes to column 1 even though the count passed is 0; without it
    // the count decides.
    EXPECT_EQ(targetColumn(Drill::Intervals, true, 0), 1);
    EXPECT_EQ(targetColumn(Drill::Intervals, false, 1), 1);
    EXPECT_EQ(targetColumn(Drill::Chords, false, 4), 4);
    // A count beyond the columns is held at the last one, so a further note replaces that column
    // and does not leave the staff.
    EXPECT_EQ(targetColumn(Drill::Melody, false, 25), kAnswerColumns - 1);  // never past the last column
}

TEST(ColumnErase, StripIsTallerForStemDownNotes) {
    EXPECT_EQ(columnErase(0, 200)->strip, Rect::xywh(199, 199, 25, 40));
    // A stem-down note is drawn 27 pixels below its stored top, here from 93 + 27 = 120. The usual
    // 40-pixel strip would end at 132 and leave most of it on screen, so 70 are erased, down to
    // 162.
    EXPECT_EQ(columnErase(0, 93)->strip, Rect::xywh(199, 92, 25, 70));
    EXPECT_EQ(columnErase(1, 200)->scoreBigAt, (Point{229, 100}));
    EXPECT_FALSE(columnErase(10, 200));
}

TEST(AnswerNotes, RedrawFromNoteTopAndMark) {
    // Nothing but the stored top is needed to find the line: 200 + 32 = 232 is E2, which has a
    // ledger line.
    const auto e2 = answerNote({200, kMarkNone}, Accidentals::Sharps, 0);
    EXPECT_EQ(e2->ledger, (HLine{206, 224, 232}));
    // The mark alone asks for the natural, whatever the accidental setting. It sits 7 pixels left
    // of the note and 6 above the head centre (128 + 32 - 6 = 154), so its offset differs from the
    // sharp's 10 and 4.
    const auto natural = answerNote({128, kMarkNatural}, Accidentals::Flats, 1);
    EXPECT_EQ(natural->sign, Sign::Natural);
    EXPECT_EQ(natural->signAt, (Point{239 - 7, 154}));
    // kMarkSign does not say which sign it is; the current setting decides. Redrawing with the
    // other setting would show a different sign for the same stored note.
    const auto flat = answerNote({140, kMarkSign}, Accidentals::Flats, 0);
    EXPECT_EQ(flat->sign, Sign::Flat);
    const auto high = answerNote({93, kMarkNone}, Accidentals::Flats, 0);
    EXPECT_EQ(high->bitmap, NoteBitmap::StemDown);
    // The same top that turns the stem down in a column keeps it up here, and the natural moves
    // with the chord column: 490 - 7 + 0 is replaced by its own offset of 7 from the note's sign
    // column, ending at x 483.
    const auto chord = answerNoteInChordColumn({93, kMarkNatural}, Accidentals::Sharps);
    EXPECT_EQ(chord.bitmap, NoteBitmap::StemUp);
    EXPECT_EQ(chord.signAt, (Point{483, 119}));
}

TEST(ChordNaturals, ASharpGivesTheNearestEarlierPlainNoteOnItsLineANatural) {
    // The columns before marking, and the mark each must have afterwards.
    struct Case {
        std::vector<AnswerColumn> in;
        std::vector<std::uint8_t> marks;
    };
    // Mark 1 is a sign and 10 a natural; equal note tops mean the same line. For each sign the
    // search runs backwards and stops at the first plain note on that line, so in the third case
    // index 2 becomes 10 while index 0 stays 0. A note that already has a natural keeps it.
    const Case cases[] = {
        {{{128, 0}, {128, 1}}, {10, 1}},                            // C then C sharp
        {{{128, 1}, {128, 0}}, {1, 0}},                             // C sharp then C: only earlier columns are searched
        {{{128, 0}, {140, 0}, {128, 0}, {128, 1}}, {0, 0, 10, 1}},  // the nearest one
        {{{128, 0}, {140, 1}}, {0, 1}},                             // another line
        {{{128, 10}, {128, 1}}, {10, 1}},
    };
    for (const auto& c : cases) {
        // Marks are changed in place, so each case works on a copy and the constant table stays
        // intact.
        auto columns = c.in;
        markChordNaturals(columns);
        for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].mark, c.marks[i]) << i;
    }
}

TEST(NameBox, WidthAndPlaceholdersPerDrill) {
    EXPECT_EQ(notationNameBox(Drill::Melody), (Rect{164, 260, 535, 295}));
    EXPECT_EQ(notationNameBox(Drill::Intervals).right, 314);
    EXPECT_EQ(notationNameBox(Drill::Chords).right, 414);
    // A single melody note gets no placeholder, as there is nothing left to fill in; longer
    // melodies get one per note up to the column count. Intervals always ask for 2 here, and
    // Chords take their number from the last argument.
    EXPECT_EQ(notationPlaceholderCount(Drill::Melody, 1, 0), 0);
    EXPECT_EQ(notationPlaceholderCount(Drill::Melody, 5, 0), 5);
    EXPECT_EQ(notationPlaceholderCount(Drill::Melody, 40, 0), kAnswerColumns);
    EXPECT_EQ(notationPlaceholderCount(Drill::Intervals, 5, 0), 2);
    EXPECT_EQ(notationPlaceholderCount(Drill::Chords, 5, 4), 4);
    EXPECT_EQ(answerName(60, 3, Accidentals::Flats), "Eb");
    // 60 - 61 = -1, and the % operator in C++ would leave it negative; the name index has to be
    // brought up to 11, which is B.
    EXPECT_EQ(answerName(60, -61, Accidentals::Sharps), "B");  // wraps below zero
}

TEST(PitchPicker, BoxFollowsDrillAndMode) {
    EXPECT_EQ(pickerBox(Drill::Melody, InputMode::Piano).top, 46);
    EXPECT_EQ(pickerBox(Drill::Melody, InputMode::Guitar).top, 66);
    EXPECT_EQ(pickerBox(Drill::Chords, InputMode::Piano).bottom, 150);
    // Lines are 6 pixels apart, half the main staff's spacing, again with a double gap in the
    // middle: 77 + 4 * 6 + 12 + 4 * 6 = 137.
    EXPECT_EQ(pickerStaffLineY({66, 150}, 0), 77);
    EXPECT_EQ(pickerStaffLineY({66, 150}, 9), 137);
}

TEST(PitchPicker, OverlappingBandsGiveTheLowestMatch) {
    // The box is given by its top and bottom alone, and the bands are counted up from the bottom.
    const PickerBox box{66, 150};
    struct Case {
        int y;
        std::optional<int> band;
        int pitch;
        Sign sign;
    };
    // Band m covers 142 - 3 * m to 147 - 3 * m: six rows high but three apart, so neighbours share
    // three rows. Searching from band 0 upwards leaves band 1 just rows 139 to 141, with 139 above
    // its split at 140 and therefore sharp. Reversing the search would change the pitch in each
    // shared row.
    const Case cases[] = {
        {148, std::nullopt, 0, Sign::None}, {147, 0, 40, Sign::None}, {142, 0, 40, Sign::None},
        {141, 1, 41, Sign::None},   // F2 band (139..144): 141 is below its split at 140
        {144, 0, 40, Sign::None},   // bands 0 (142..147) and 1 (139..144) overlap: 0 wins
        {139, 1, 42, Sign::Sharp},  // bands 1 and 2 overlap: 1 wins
        {84, 20, 74, Sign::None},           {81, 21, 76, Sign::None}, {79, 21, 76, Sign::None},
        {78, std::nullopt, 0, Sign::None},
    };
    for (const auto& c : cases) {
        const auto pick = pickOnPicker(box, 400, c.y, Accidentals::Sharps);
        ASSERT_EQ(pick.has_value(), c.band.has_value()) << c.y;
        if (!pick) continue;
        EXPECT_EQ(pick->band, *c.band) << c.y;
        EXPECT_EQ(pick->pitch, c.pitch) << c.y;
        EXPECT_EQ(pick->sign, c.sign) << c.y;
        // Picker positions use the head's height directly, 3 pixels per band, with band 0 at 150 -
        // 10 = 140.
        EXPECT_EQ(pick->noteY, 150 - 3 * *c.band - 10) << c.y;
    }
    EXPECT_FALSE(pickOnPicker(box, 243, 120, Accidentals::Sharps));  // the box's border column
}

TEST(PitchPicker, EchoOfFretboardNotes) {
    const PickerBox box{66, 150};
    // An echo starts from a pitch instead of a click but must land on the same row: E2 gives 150 -
    // 6 - 4 = 140, as band 0 does for a click.
    const auto e2 = pickerEchoForPitch(box, 40, Accidentals::Sharps);
    EXPECT_EQ(e2->noteY, 150 - 6 - 4);
    EXPECT_EQ(e2->eraseRect, (Rect{385, 136, 408, 147}));  // bottom limited to picker bottom - 3
    // With flats, pitch 42 is drawn on the G line's step, 150 - 16 = 134, which equals band 2 in
    // the click formula, 150 - 6 - 10.
    const auto gb = pickerEchoForPitch(box, 42, Accidentals::Flats);
    EXPECT_EQ(gb->noteY, 150 - 9 - 7);
    EXPECT_EQ(gb->name, "Gb");
    EXPECT_EQ(gb->sign, Sign::Flat);
    EXPECT_EQ(gb->signAt, (Point{388, gb->noteY - 2}));
    // A fretboard can produce pitches above the staff's range; these give no echo, and the caller
    // has to allow for that.
    EXPECT_FALSE(pickerEchoForPitch(box, 90, Accidentals::Flats));
}

}  // namespace
}  // namespace trainer::display
