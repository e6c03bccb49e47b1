// The main screen: colour frames, element geometry and hit tests, the instruction strip's message
// choice, texts and memory, and the score panel.
#include "trainer/display/colours.h"
#include "trainer/display/instruction_strip.h"
#include "trainer/display/score_panel.h"
#include "trainer/display/screen_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace trainer::display {
namespace {

// Checks the fixed-number parts of the main screen: rectangles, colours, message choice and score
// texts are computed as plain values and compared, so no window is needed. The frame and button
// checks share a numbered palette, in which a drawn colour reveals the entry it was taken from.
// Layout checks pair each family of rectangles with its hit test, probing the first and last pixel
// inside and the first one outside. The instruction checks go from choosing a message number,
// through its padded lines and the memory of the last one shown, to the sliding text. One palette
// check reads a file from the path in AURELON30_PAL_BIN and stops if it cannot be opened.
ScreenColours numberedColours() {
    // Each palette entry k is (k, k, k), so a band's colour names the entry it came from.
    ScreenColours c;
    // Entry 6 becomes (6, 6, 6), so an expected band colour of {3, 3, 3} further down reads
    // directly as "palette entry 3".
    for (std::size_t k = 0; k < kPaletteColourCount; ++k) {
        const auto v = static_cast<std::uint8_t>(k);
        c.palette[k] = {v, v, v};
    }
    return c;
}

TEST(Palette, EntriesAreTakenFromPalBinByIndex) {
    std::vector<std::uint8_t> bytes(kPalBinSize);
    // Three bytes make one colour, so dividing by 3 gives colour n the value (n, n, n). Entry 0
    // coming out as 54 therefore proves it was read from file colour 54, at bytes 162 to 164.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i / 3);
    const auto p = paletteFromPalBin(bytes);
    EXPECT_EQ(p[0], (Rgb{54, 54, 54}));
    EXPECT_EQ(p[4], (Rgb{138, 138, 138}));
    EXPECT_EQ(p[34], (Rgb{47, 47, 47}));
    // a short file: colours it does not reach are black, nothing is read past its end
    const std::vector<std::uint8_t> shortFile(bytes.begin(), bytes.begin() + 100);
    // The first 100 bytes hold colours 0 to 32 complete. Entry 14 needs colour 2 (bytes 6 to 8)
    // and is found; entry 0 needs bytes from 162 on and falls back to the default colour.
    const auto q = paletteFromPalBin(shortFile);
    EXPECT_EQ(q[14], (Rgb{2, 2, 2}));  // colour 2 is inside the first 100 bytes
    EXPECT_EQ(q[0], (Rgb{}));          // colour 54 is not
    EXPECT_EQ(paletteFromPalBin({})[5], (Rgb{}));
}

TEST(Palette, GeneratedPalBinGivesRampsFromDarkToLight) {
    // Binary mode matters: in text mode some platforms translate line-end bytes, which would alter
    // both the colours and the size checked below.
    std::ifstream in(AURELON30_PAL_BIN, std::ios::binary);
    ASSERT_TRUE(in) << AURELON30_PAL_BIN;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fatal check, because a short file would leave black entries and the ramp comparisons would
    // then fail for a misleading reason.
    ASSERT_EQ(bytes.size(), kPalBinSize);
    const auto p = paletteFromPalBin(bytes);
    // Weighs green most and blue least, as the eye does. The integer sum is never scaled, because
    // only its order between neighbouring entries matters. Each ramp is compared within itself, so
    // the step from entry 6 to entry 7 may go either way, and entries 21 to 27 are not compared at
    // all.
    auto light = [&](int k) {
        const auto c = p[static_cast<std::size_t>(k)];
        return c.r * 3 + c.g * 6 + c.b;
    };
    // the bevel ramp and the three palette-button ramps each grow lighter entry by entry
    for (const auto& [first, last] : {std::pair{0, 6}, std::pair{7, 13}, std::pair{14, 20}, std::pair{28, 34}})
        for (int k = first; k < last; ++k) EXPECT_LT(light(k), light(k + 1)) << "entry " << k;
}

TEST(BevelFrame, TwoPixelRingsRunFromTheOuterEdgeInward) {
    const auto c = numberedColours();
    // Four rings of four bands each give 16, stored ring by ring, so a band's index is ring * 4 +
    // side, with side 0 the top, 2 the bottom and 3 the right. Ring r is inset by 2 * r pixels:
    // ring 3 starts at 6 and ends at 600 - 6 = 594. The lit side counts down from the given entry
    // (6, 5, 4, 3) while the shaded side counts up from 0, so both meet at entry 3.
    const auto bands = bevelFrame({0, 0, 600, 428}, BevelVariant::TwoPixel, 6, c);
    ASSERT_EQ(bands.size(), 16u);
    EXPECT_EQ(bands[0], (Band{{0, 0, 600, 2}, {6, 6, 6}}));       // ring 0 top: [6]
    EXPECT_EQ(bands[2], (Band{{0, 426, 600, 428}, {0, 0, 0}}));   // ring 0 bottom: [0]
    EXPECT_EQ(bands[12], (Band{{6, 6, 594, 8}, {3, 3, 3}}));      // ring 3 top: [3]
    EXPECT_EQ(bands[15], (Band{{592, 6, 594, 422}, {3, 3, 3}}));  // ring 3 right: [3]
    // The one-pixel variant starts both sides at entry 3 and lets them part: by ring 3 the lit
    // side has reached 3 - 3 = 0 and the shaded side 3 + 3 = 6. The inset is one pixel per ring,
    // hence 10 + 3 = 13.
    const auto thin = bevelFrame({10, 10, 50, 50}, BevelVariant::OnePixel, 6, c);
    EXPECT_EQ(thin[0].colour, (Rgb{3, 3, 3}));
    EXPECT_EQ(thin[12], (Band{{13, 13, 47, 14}, {0, 0, 0}}));  // ring 3 lit: [0]
    EXPECT_EQ(thin[14].colour, (Rgb{6, 6, 6}));                // ring 3 shaded: [6]
    // With two bands per ring the array holds 8, and ring 3 starts at index 6. Its colour is 13 -
    // 3 = 10, so the argument is the entry of the outermost ring and not a fixed ramp start.
    const auto topLeft = bevelFrame({0, 0, 40, 40}, BevelVariant::TopLeftOnly, 13, c);
    ASSERT_EQ(topLeft.size(), 8u);
    EXPECT_EQ(topLeft[6].colour, (Rgb{10, 10, 10}));
}

TEST(PaletteButton, OutlineFillAndRings) {
    const auto c = numberedColours();
    // The outline is one pixel larger than the button on the right and at the bottom: 406 + 36 =
    // 442 becomes 443. The fill is the middle of the ramp, 6 - 3 = 3, which is also the colour
    // that ring 3 reaches.
    const auto b = paletteButton(Rect::xywh(406, 314, 36, 36), 6, 2, c);
    EXPECT_EQ(b.outline, (Rect{406, 314, 443, 351}));
    EXPECT_EQ(b.outlineColour, (Rgb{0, 0, 0}));
    EXPECT_EQ(b.fill, (Rgb{3, 3, 3}));
    ASSERT_EQ(b.rings.size(), 16u);
    EXPECT_EQ(b.rings[0], (Band{{407, 315, 442, 317}, {6, 6, 6}}));  // 2-pixel top line centred on y 316
    EXPECT_EQ(b.rings[3], (Band{{440, 315, 442, 350}, {0, 0, 0}}));  // right line centred on x 441
    EXPECT_EQ(b.rings[12].colour, (Rgb{3, 3, 3}));
    const auto thin = paletteButton(Rect::xywh(365, 55, 150, 20), 20, 1, c);
    EXPECT_EQ(thin.rings[0], (Band{{367, 57, 515, 58}, {20, 20, 20}}));
    EXPECT_EQ(thin.rings[2], (Band{{367, 74, 515, 75}, {14, 14, 14}}));
}

TEST(ScreenLayout, LevelCellsStayInsideTheStripAndClient) {
    for (int level = 0; level < kLevelCount; ++level) {
        // Drawing and hit testing must agree on each cell, so the cell's own first and last rows
        // are fed back to levelAt. Bottom is exclusive, which makes bottom - 1 the last row that
        // still belongs to the level.
        const Rect cell = levelCell(level);
        EXPECT_GE(cell.top, kLevelStrip.top);
        EXPECT_LE(cell.bottom, kLevelStrip.bottom);
        EXPECT_LE(cell.bottom, kClientHeight);
        EXPECT_EQ(levelAt(40, cell.top), level);
        EXPECT_EQ(levelAt(40, cell.bottom - 1), level);
        EXPECT_EQ(levelNamePosition(level), (Point{52, cell.top + 12}));
    }
    // The last cell ends at 400 + 16 = 416, so row 416 already hits nothing. A level outside the
    // range yields an empty rectangle, which callers can pass on without indexing anything.
    EXPECT_EQ(levelCell(6), Rect::xywh(12, 400, 80, 16));
    EXPECT_FALSE(levelAt(40, 416));
    EXPECT_FALSE(levelAt(40, 303));
    EXPECT_EQ(levelCell(7), Rect{});
    EXPECT_EQ(levelCell(-1), Rect{});
}

TEST(ScreenLayout, LeftButtonsTabsAndIcons) {
    // A point and the button expected under it; nullopt stands for a gap or a place outside the
    // column.
    struct Case {
        int x, y;
        std::optional<LeftButton> button;
    };
    // The first button covers x 12 to 91 and y 12 to 103. The points at 11, 92 and 104 are the
    // nearest misses on the left, right and bottom.
    const Case buttons[] = {{12, 12, LeftButton::New},     {91, 103, LeftButton::New},  {50, 104, std::nullopt},
                            {50, 130, LeftButton::Repeat}, {50, 200, LeftButton::Test}, {50, 290, LeftButton::Show},
                            {11, 50, std::nullopt},        {92, 50, std::nullopt}};
    for (const auto& c : buttons) EXPECT_EQ(leftButtonAt(c.x, c.y), c.button) << c.x << "," << c.y;

    // The tabs are 120 pixels wide, starting at x 105. The column shared by two neighbours goes to
    // the right one: 345 is the exclusive right edge of Rhythm and the first column of Intervals.
    // Row 40 is already the notebook page, so it selects no tab.
    EXPECT_EQ(drillTabAt(105, 18), Drill::Melody);
    EXPECT_EQ(drillTabAt(345, 30), Drill::Intervals);
    EXPECT_EQ(drillTabAt(584, 39), Drill::Chords);
    EXPECT_FALSE(drillTabAt(585, 30));
    EXPECT_FALSE(drillTabAt(300, 40));
    EXPECT_EQ(drillTab(Drill::Rhythm, true), (Rect{225, 15, 345, 40}));
    EXPECT_EQ(notebookPage(), (Rect{105, 40, 592, 308}));

    // These sizes are fatal checks, since the positions below assume them. Icons are 36 wide and
    // 37 apart: icon 2 starts at 406 + 74 = 480, and icon 4 covers 554 to 589, where the probe at
    // 406 + 4 * 37 + 35 = 589 touches its last column.
    ASSERT_EQ(inputIcons(Drill::Melody).size(), 5u);
    ASSERT_EQ(inputIcons(Drill::Rhythm).size(), 3u);
    EXPECT_EQ(inputIconAt(Drill::Chords, 406, 314), InputMode::Piano);
    EXPECT_EQ(inputIconAt(Drill::Chords, 406 + 2 * 37 + 10, 330), InputMode::Microphone);
    EXPECT_EQ(inputIconAt(Drill::Chords, 406 + 4 * 37 + 35, 349), InputMode::Name);
    EXPECT_FALSE(inputIconAt(Drill::Chords, 406 + 36, 330));  // the gap between two icons
    EXPECT_FALSE(inputIconAt(Drill::Rhythm, 420, 330));       // the rhythm drill's row starts at 458
    EXPECT_EQ(inputIconAt(Drill::Rhythm, 460, 330), kDrum);
    EXPECT_EQ(inputIconAt(Drill::Rhythm, 460 + 74, 330), InputMode::Notation);
    for (const auto& icon : inputIcons(Drill::Melody)) EXPECT_LE(icon.rect.right, kClientWidth - 8);
}

TEST(ScreenLayout, StripTitleAnswerBoxAndEdges) {
    EXPECT_EQ(instructionStrip(), (Rect{108, 358, 590, 417}));
    EXPECT_EQ(answerNameBox(Drill::Melody), (Rect{164, 282, 530, 302}));
    EXPECT_EQ(answerNameBox(Drill::Intervals).right, 250);
    EXPECT_EQ(answerNameBox(Drill::Chords).right, 370);
    struct Case {
        int x, y;
        bool edge;
    };
    // The inner area runs from x 8 to x 592 and down to y 420; one pixel further on counts as the
    // edge. The limits are tested in pairs so that an off-by-one on either side shows up.
    const Case cases[] = {{7, 200, true}, {8, 200, false},   {592, 200, false}, {593, 200, true},
                          {300, 7, true}, {300, 420, false}, {300, 421, true}};
    for (const auto& c : cases) EXPECT_EQ(pointerAtEdge(kClientRect, c.x, c.y), c.edge) << c.x << "," << c.y;
}

TEST(Instruction, MessageFollowsDrillModeKindAndTest) {
    using M = InputMode;
    // One request, with the same four inputs that instructionMessage takes, and the message number
    // it must give.
    struct Case {
        Drill drill;
        M mode;
        bool create, test;
        int message;
    };
    // The order of the rules shows in the overlaps. In Melody the test flag beats the microphone
    // (5, not 6), while in Rhythm the drum keeps message 2 during the test. For Intervals and
    // Chords, name and microphone input are decided before the create flag, which then separates
    // 10 from 1 for the piano and the guitar.
    const Case cases[] = {
        {Drill::Melody, M::Piano, false, false, 1},
        {Drill::Melody, M::Guitar, false, false, 1},
        {Drill::Melody, M::Notation, false, false, 1},
        {Drill::Melody, M::Name, false, false, 1},
        {Drill::Melody, M::Microphone, false, false, 6},
        {Drill::Melody, M::Piano, false, true, 5},
        {Drill::Melody, M::Microphone, false, true, 5},
        {Drill::Rhythm, kDrum, false, false, 2},
        {Drill::Rhythm, M::Microphone, false, false, 8},
        {Drill::Rhythm, M::Notation, false, false, 9},
        {Drill::Rhythm, kDrum, false, true, 2},
        {Drill::Intervals, M::Name, true, false, 3},
        {Drill::Intervals, M::Microphone, true, false, 6},
        {Drill::Intervals, M::Piano, true, false, 10},
        {Drill::Intervals, M::Piano, false, false, 1},
        {Drill::Intervals, M::Notation, false, true, 1},
        {Drill::Chords, M::Name, false, false, 4},
        {Drill::Chords, M::Microphone, true, false, 6},
        {Drill::Chords, M::Guitar, true, false, 10},
        {Drill::Chords, M::Notation, false, false, 1},
    };
    // The enums are cast to int because scoped enums have no stream output of their own; a failing
    // row prints as drill/mode.
    for (const auto& c : cases)
        EXPECT_EQ(instructionMessage({c.drill, c.mode, c.create, c.test}), c.message)
            << static_cast<int>(c.drill) << "/" << static_cast<int>(c.mode);
}

TEST(Instruction, EveryLineIsSeventyTwoCharactersWithItsIndent) {
    // Number 7 is left out because no such message exists; its blank lines would fail the second
    // check below.
    for (int message : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        // The fixed length lets the slide count characters alike on each line. The leading spaces
        // are part of the text and place it, so trimming them would shift the line on screen.
        const auto lines = instructionLines(message);
        for (const auto& line : lines) {
            EXPECT_EQ(line.size(), 72u) << message;
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << message;
        }
    }
    const auto five = instructionLines(5);
    EXPECT_EQ(five[0].find_first_not_of(' '), 8u);
    EXPECT_EQ(five[2].find_first_not_of(' '), 13u);
    EXPECT_EQ(five[2].substr(13, 16), "To INTERRUPT thi");
    const auto six = instructionLines(6);
    EXPECT_EQ(six[0], " Sing each note of the drill while pressing 'Evaluate'(or the Space-Bar)");
    EXPECT_EQ(instructionLines(7)[0], std::string(72, ' '));  // no such message: blank
}

TEST(Instruction, AskingTwiceDrawsOnceUntilTheDrillAreaIsRedrawn) {
    InstructionMemory memory;
    // A true result means "draw it now". The number is remembered at that moment, which is why the
    // same request right afterwards returns false.
    EXPECT_TRUE(memory.request(1));
    EXPECT_FALSE(memory.request(1));
    EXPECT_TRUE(memory.request(6));
    EXPECT_EQ(memory.lastShown(), 6);
    // Once the drill area is redrawn the strip's text is gone, so the memory has to be cleared;
    // otherwise the repeated message 6 would be refused and the strip would stay empty.
    memory.forget();
    EXPECT_TRUE(memory.request(6));
    EXPECT_FALSE(memory.request(40));  // out of range: never drawn
}

TEST(Instruction, SlideFramesAndFinalPosition) {
    const Rect strip = instructionStrip();
    // The text enters 8 pixels inside the right edge, 590 - 8 = 582, with no characters yet. Each
    // frame moves it 32 pixels left and reveals 4 more characters, so frame 14 is at 582 - 14 * 32
    // = 134 with 56 characters.
    EXPECT_EQ(slideFrame(strip, 0).x, 582);
    EXPECT_EQ(slideFrame(strip, 0).characters, 0);
    EXPECT_EQ(slideFrame(strip, 14).x, 582 - 448);
    EXPECT_EQ(slideFrame(strip, 14).characters, 56);
    // The second argument is the summed width of the three lines. Their average, 432, is centred
    // in the 482-pixel strip, giving 108 + 25 = 133.
    EXPECT_EQ(finalTextX(strip, 3 * 432), 108 + (482 - 432) / 2);
}

TEST(ScorePanel, PercentageTruncatesAndShowsZeroWithoutCorrectAnswers) {
    struct Case {
        std::uint16_t correct, wrong;
        const char* text;
    };
    // Zero correct answers give 0% before any division, which also covers 0/0. The share is cut,
    // not rounded: 200 / 3 = 66.6 shows 66%. The two 65535 counts add up to 131070, more than 16
    // bits hold, so the sum needs a wider type to give 50%.
    const Case cases[] = {{0, 0, "0%"},   {0, 7, "0%"},          {2, 1, "66%"},     {1, 2, "33%"},
                          {5, 0, "100%"}, {65535, 65535, "50%"}, {65535, 0, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(scorePercentText(c.correct, c.wrong), c.text) << c.correct << "/" << c.wrong;
}

TEST(ScorePanel, OverallRatingRoundsTheAverageHalfUp) {
    using L = std::array<std::uint16_t, kScoreRows>;
    // An average of five whole numbers never ends in exactly .5, so the cases just below and just
    // above the half, 0.4 and 0.6, settle the rounding.
    EXPECT_EQ(overallRating(L{3, 3, 3, 3, 3}), 3);
    EXPECT_EQ(overallRating(L{0, 0, 0, 1, 1}), 0);  // 0.4
    EXPECT_EQ(overallRating(L{0, 0, 1, 1, 1}), 1);  // 0.6
    EXPECT_EQ(overallRating(L{6, 6, 6, 6, 6}), 6);
    EXPECT_EQ(overallRating(L{6, 6, 6, 6, 900}), 5);  // out of range counts as 3: 27 / 5 = 5.4
}

TEST(ScorePanel, LayoutInsideTheClient) {
    const auto l = scorePanelLayout();
    EXPECT_EQ(l.panel, (Rect{50, 70, 550, 358}));
    // The button is centred in the panel, both having their middle at x 300, and ends 10 pixels
    // above the panel's bottom.
    EXPECT_EQ(l.continueButton, (Rect{220, 318, 380, 348}));
    EXPECT_EQ(l.rowLabel(4), (Point{120, 290}));
    EXPECT_EQ(l.rowPercent(0), (Point{490, 210}));
    EXPECT_EQ(l.melodyName(9), (Point{340, 95}));
    EXPECT_LE(l.rhythmUnit(6).right, l.panel.right);
    EXPECT_STREQ(scoreRowLabel(3), "H. Intervals");
}

}  // namespace
}  // namespace trainer::display
