// Name buttons, kind selectors, the rhythm writer's units and the sliders: geometry, hit tests,
// labels and the selection rules.
#include "trainer/display/name_buttons.h"
#include "trainer/display/rhythm_writer.h"
#include "trainer/display/slider.h"

#include <gtest/gtest.h>

namespace trainer::display {
namespace {

// Checks where the selection controls lie and what a press on them changes. Item and check-box
// rectangles are tested first, then the lookups that turn a point into an index or a
// SelectionPress. Such a press, together with a bit mask that has one bit per item, goes through
// the selection functions, which return the new mask and leave it unchanged while the test flag is
// set. The rhythm units follow the same pattern with their own grid and mark mask. The sliders at
// the end turn thumb positions into values and keep both in range.
TEST(NameButtons, ItemsAndCheckBoxes) {
    // Pipes are 28 wide with no gap, and each is 5 pixels shorter than the one before while
    // sharing the same foot. Pipe 11 is at 179 + 11 * 28 = 487, starts at 100 + 55 = 155 and still
    // ends at 220.
    EXPECT_EQ(nameItem(Drill::Melody, 0), Rect::xywh(179, 100, 28, 120));
    EXPECT_EQ(nameItem(Drill::Melody, 11), Rect::xywh(487, 155, 28, 65));
    EXPECT_EQ(nameCheckBox(Drill::Melody, 11), Rect::xywh(496, 230, 14, 14));
    EXPECT_EQ(nameItem(Drill::Intervals, 11), Rect::xywh(365, 275, 150, 20));
    EXPECT_EQ(nameCheckBox(Drill::Intervals, 0), Rect::xywh(340, 58, 14, 14));
    // Chords fill columns of ten from top to bottom. Index 29 is column 2, row 9: x = 310 + 160 =
    // 470 and y = 55 + 9 * 20 = 235.
    EXPECT_EQ(nameItem(Drill::Chords, 10), Rect::xywh(310, 55, 100, 20));
    EXPECT_EQ(nameItem(Drill::Chords, 29), Rect::xywh(470, 235, 100, 20));
    // An index outside the list, or a drill without name buttons, yields an empty rectangle.
    EXPECT_EQ(nameItem(Drill::Chords, 30), Rect{});
    EXPECT_EQ(nameItem(Drill::Melody, -1), Rect{});
    EXPECT_EQ(nameItem(Drill::Rhythm, 0), Rect{});
    // every item lies in its list's frame
    for (int i = 0; i < kIntervalNameCount; ++i) {
        // The bottom is compared with <= rather than through contains, because it is an exclusive
        // edge and may coincide with the frame's own.
        const Rect item = nameItem(Drill::Intervals, i), frame = intervalListFrame();
        EXPECT_TRUE(frame.contains(item.left, item.top) && item.bottom <= frame.bottom) << i;
    }
    for (int i = 0; i < kChordNameCount; ++i) {
        const Rect item = nameItem(Drill::Chords, i), frame = chordColumnFrame(i / 10);
        EXPECT_TRUE(frame.contains(item.left, item.top) && item.bottom <= frame.bottom) << i;
    }
}

TEST(NameButtons, HitTests) {
    EXPECT_EQ(nameItemAt(Drill::Melody, 180, 110), 0);
    // The area above a shorter pipe is not part of it, so the hit test has to use each pipe's own
    // top and not one common rectangle.
    EXPECT_EQ(nameItemAt(Drill::Melody, 210, 104), std::nullopt);  // pipe 1 starts at y 105
    EXPECT_EQ(nameItemAt(Drill::Melody, 210, 105), 1);
    EXPECT_EQ(nameItemAt(Drill::Chords, 480, 240), 29);
    EXPECT_EQ(nameCheckBoxAt(Drill::Chords, 285, 60), 10);
    EXPECT_EQ(nameCheckBoxAt(Drill::Chords, 285, 78), 11);
    // All and None carry index 0, as they act on the whole list; for a check box the index names
    // the item. In Melody the two buttons are stacked, in Chords they lie side by side.
    EXPECT_EQ(selectionControlAt(Drill::Melody, 540, 165), (SelectionPress{SelectionControl::All, 0}));
    EXPECT_EQ(selectionControlAt(Drill::Melody, 540, 200), (SelectionPress{SelectionControl::None, 0}));
    EXPECT_EQ(selectionControlAt(Drill::Intervals, 345, 60), (SelectionPress{SelectionControl::CheckBox, 0}));
    EXPECT_EQ(selectionControlAt(Drill::Chords, 330, 280), (SelectionPress{SelectionControl::All, 0}));
    EXPECT_EQ(selectionControlAt(Drill::Chords, 370, 280), (SelectionPress{SelectionControl::None, 0}));
    EXPECT_FALSE(selectionControlAt(Drill::Chords, 300, 20));
}

TEST(NameButtons, PipeLabelsStartAtTheKeyAndWrap) {
    // The key counts from 1 = C, and the label is note (key - 1 + pipe) modulo 12. Key 12 with
    // pipe 1 gives 11 + 1 = 12, which wraps to 0, a C. Key 0 would give -1 and needs its own case.
    EXPECT_STREQ(pipeLabel(1, 0, Accidentals::Sharps), "C");
    EXPECT_STREQ(pipeLabel(0, 0, Accidentals::Sharps), "C");  // random key starts at C, no negative index
    EXPECT_STREQ(pipeLabel(0, 11, Accidentals::Sharps), "B");
    EXPECT_STREQ(pipeLabel(12, 1, Accidentals::Sharps), "C");  // key B: B, C, ...
    EXPECT_STREQ(pipeLabel(4, 0, Accidentals::Flats), "Eb");
    EXPECT_STREQ(pipeLabel(99, 1, Accidentals::Flats), "Db");  // out of range: from C
    // The centre is half a pipe width from its left side, 179 + 14 = 193, and 20 pixels above the
    // common foot at 220.
    EXPECT_EQ(pipeLabelCentre(0), (Point{193, 200}));
    EXPECT_STREQ(intervalName(5), "Augmented fourth");
    EXPECT_STREQ(intervalName(12), "");
}

TEST(NameButtons, ChordLabelsAreCutByAtMostFourteenCharacters) {
    const auto eightPerChar = [](std::string_view s) { return static_cast<int>(s.size()) * 8; };
    EXPECT_EQ(fitChordLabel("Maj7", eightPerChar), "Maj7");
    EXPECT_EQ(fitChordLabel("123456789012", eightPerChar), "12345678901");  // 96 is not < 96
    // The cut stops after 14 characters even if the text is still too wide: 30 - 14 = 16 remain,
    // which is 128 pixels.
    EXPECT_EQ(fitChordLabel(std::string(30, 'x'), eightPerChar), std::string(16, 'x'));
    const auto huge = [](std::string_view) { return 1000; };
    EXPECT_EQ(fitChordLabel("short", huge), "");  // never cut past the start
}

TEST(KindSelectors, PlaceAndTitlesPerModeAndDrill) {
    EXPECT_EQ(kindSelector(Drill::Intervals, true, 1), Rect::xywh(140, 195, 150, 30));
    EXPECT_EQ(kindSelector(Drill::Intervals, false, 1), Rect::xywh(513, 282, 70, 20));
    EXPECT_EQ(kindSelector(Drill::Chords, true, 1), Rect::xywh(438, 275, 70, 20));
    EXPECT_EQ(kindSelector(Drill::Melody, false, 0), Rect{});
    // The same point means kind 0 or kind 1 depending on the flag, so the hit test must be given
    // the same flag that was used for drawing.
    EXPECT_EQ(kindSelectorAt(Drill::Chords, false, 440, 290), 0);
    EXPECT_EQ(kindSelectorAt(Drill::Chords, true, 440, 290), 1);
    EXPECT_STREQ(kindSelectorTitle(Drill::Intervals, true, 0), "MELODIC Intervals");
    EXPECT_STREQ(kindSelectorTitle(Drill::Chords, true, 0), "Arpeggio");
}

TEST(Selection, AllNoneAndCheckBoxes) {
    const SelectionPress all{SelectionControl::All}, none{SelectionControl::None};
    const SelectionPress box3{SelectionControl::CheckBox, 3};
    // All sets the low 12 bits whatever was set before: (1 << 12) - 1 = 0xFFF. A check box flips
    // its own bit, so box 3 turns 0x5 into 0xD and a second press turns it back.
    EXPECT_EQ(applySelectionPress(0x0005, 12, all, false), 0x0FFFu);
    EXPECT_EQ(applySelectionPress(0x0FFF, 12, none, false), 0u);
    EXPECT_EQ(applySelectionPress(0x0005, 12, box3, false), 0x000Du);
    EXPECT_EQ(applySelectionPress(0x000D, 12, box3, false), 0x0005u);
    EXPECT_EQ(applySelectionPress(0x0005, 12, box3, true), 0x0005u);  // ignored during the test
    // Box 12 is one past the last of 12 items and must not set a bit that has no item.
    EXPECT_EQ(applySelectionPress(0x0005, 12, {SelectionControl::CheckBox, 12}, false), 0x0005u);
    EXPECT_EQ(applySelectionPress(0, 30, all, false), 0x3FFFFFFFu);
}

TEST(Selection, NoneOnIntervalsClearsOnlyTheCurrentKind) {
    std::uint32_t melodic = 0x0FFF, harmonic = 0x0123;
    // Each kind has its own mask. The function works on the one passed in and returns the result,
    // so the caller decides which kind changes by choosing which mask it passes and stores.
    harmonic = applySelectionPress(harmonic, kIntervalNameCount, {SelectionControl::None}, false);
    EXPECT_EQ(harmonic, 0u);
    EXPECT_EQ(melodic, 0x0FFFu);
}

TEST(Selection, OnlyChordCheckBoxesChangeTheConfiguration) {
    // The result has two parts: the live mask used now, and an optional mask for the
    // configuration. Box 29 adds 1 << 29 = 0x20000000 to both.
    const auto ticked = applyChordSelectionPress(0x1, {SelectionControl::CheckBox, 29}, false);
    EXPECT_EQ(ticked.live, 0x20000001u);
    EXPECT_EQ(ticked.configuration, 0x20000001u);
    // All changes the live mask but leaves the configuration empty, which tells the caller to
    // store nothing; the saved choice outlives the press.
    const auto all = applyChordSelectionPress(0x1, {SelectionControl::All}, false);
    EXPECT_EQ(all.live, 0x3FFFFFFFu);
    EXPECT_FALSE(all.configuration);
    const auto duringTest = applyChordSelectionPress(0x1, {SelectionControl::CheckBox, 2}, true);
    EXPECT_EQ(duringTest.live, 0x1u);
    EXPECT_FALSE(duringTest.configuration);
}

TEST(RhythmWriter, UnitsButtonsAndMarks) {
    EXPECT_EQ(rhythmUnit(0)->slots, "LOOO");
    EXPECT_EQ(rhythmUnit(8)->slots, "OOOO");
    // A triplet unit has three slots where the others checked here have four, as "OLO" shows
    // against "LOOO".
    EXPECT_TRUE(rhythmUnit(16)->triplet());
    EXPECT_EQ(rhythmUnit(21)->slots, "OLO");
    // The lookup returns a pointer, and an index past the last unit, 21, gives null; callers must
    // check it before reading the slots.
    EXPECT_EQ(rhythmUnit(22), nullptr);
    EXPECT_EQ(rhythmUnitIndex("LOOL"), 6);
    EXPECT_FALSE(rhythmUnitIndex("LLLLL"));
    // Units stand eight to a row, 37 pixels apart, with rows 62 apart. Unit 21 is row 2, column 5:
    // x = 125 + 5 * 37 = 310 and y = 57 + 2 * 62 = 181.
    EXPECT_EQ(rhythmUnitButton(7), Rect::xywh(384, 57, 34, 34));
    EXPECT_EQ(rhythmUnitButton(8), Rect::xywh(125, 119, 34, 34));
    EXPECT_EQ(rhythmUnitButton(21), Rect::xywh(310, 181, 34, 34));
    EXPECT_EQ(rhythmUnitCheckBox(21), Rect::xywh(320, 220, 14, 14));
    EXPECT_EQ(rhythmUnitPicture(0), Rect::xywh(129, 62, 26, 26));
    EXPECT_EQ(rhythmUnitButtonAt(130, 60), 0);
    EXPECT_FALSE(rhythmUnitButtonAt(160, 60));  // between two buttons
    EXPECT_EQ(rhythmUnitCheckBoxAt(322, 222), 21);
    // Toggling unit 2 adds bit 2, turning 0x1 into 0x5, so the starting mask holds unit 0 alone.
    // The test flag, or an index past the last unit, returns the mask as it was.
    EXPECT_EQ(toggleUnitMark(kOnlyQuarter, 2, false), 0x5u);
    EXPECT_EQ(toggleUnitMark(kOnlyQuarter, 2, true), kOnlyQuarter);
    EXPECT_EQ(toggleUnitMark(kOnlyQuarter, 22, false), kOnlyQuarter);
    EXPECT_TRUE(unitMarked(kAllUnits, 21));
    EXPECT_FALSE(unitMarked(kAllUnits, 22));
    // Index 6 is the last place in the measure; the next one yields an empty rectangle instead of
    // a place beyond the box.
    EXPECT_EQ(writtenUnit(6), Rect::xywh(425, 265, 33, 30));
    EXPECT_EQ(writtenUnit(7), Rect{});
    EXPECT_LE(writtenUnit(6).right, kMeasureBox.right);
}

TEST(Sliders, ValueMaps) {
    auto tempo = tempoSlider();
    EXPECT_EQ(tempo.value(), 100);
    // The value grows as the thumb moves up, so dragging to the top gives the highest tempo, 140,
    // and dragging past the bottom stops at 40.
    tempo.dragTo(0, 0);
    EXPECT_EQ(tempo.value(), 140);
    tempo.dragTo(500, 0);
    EXPECT_EQ(tempo.value(), 40);
    // The second argument is how far below the thumb's top it was grabbed; taking it off, 150 - 10
    // = 140, keeps the thumb from jumping to the pointer.
    tempo.dragTo(150, 10);
    EXPECT_EQ(tempo.thumbTop, 140);
    EXPECT_EQ(tempo.value(), 90);
    const auto click = clickVolumeSlider(64);
    EXPECT_EQ(click.thumbTop, 217 - 64);
    EXPECT_EQ(click.value(), 64);
    EXPECT_EQ(clickVolumeSlider(300).value(), 127);  // a configured value out of range is clamped
    // The slider runs at three quarters of the threshold's scale: 30 * 3 / 4 = 22.5 is cut to 22,
    // and back again 96 * 4 / 3 = 128. A round trip can therefore lose a little.
    EXPECT_EQ(micThresholdSlider(30).value(), 22);
    EXPECT_EQ(micThresholdFromSlider(96), 128);
    EXPECT_EQ(micThresholdSlider(500).value(), 96);
}

}  // namespace
}  // namespace trainer::display
