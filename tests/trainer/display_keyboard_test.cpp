// The piano keyboard: layout, the hit test at every kind of key boundary, press, drag and release
// with the notes they sound, markers, hint dots and the echo on the pitch picker.
#include "trainer/display/keyboard.h"
#include "trainer/display/surface_input.h"

#include "display_test_sounder.h"

#include <gtest/gtest.h>

namespace trainer::display {
namespace {

using Strings = std::vector<std::string>;

TEST(KeyboardLayout, KeysFromC3WithBlackKeysCentredOnTheirBoundaries) {
    const auto v = makeKeyboardView(kKeyboardMelody);
    EXPECT_EQ(v.keyCount, 29);
    EXPECT_EQ(v.keyX[0], 144);             // C3
    EXPECT_EQ(v.keyX[1], 168 - 7);         // C sharp 3
    EXPECT_EQ(v.keyX[4], 192);             // E3
    EXPECT_EQ(v.keyX[5], 216);             // F3
    EXPECT_EQ(v.keyX[28], 144 + 16 * 24);  // E5, the last white key
    EXPECT_EQ(v.whiteToKey[16], 28);
    EXPECT_EQ(whiteIndexOfKey(v, 12), 7);
    EXPECT_FALSE(whiteIndexOfKey(v, 13));
    EXPECT_FALSE(whiteIndexOfKey(v, 29));
    const auto mic = makeKeyboardView(kKeyboardMicrophone);
    EXPECT_EQ(mic.keyCount, 12);
    // each configuration's key bed ends where its white keys end
    for (const auto& c : {kKeyboardAtStart, kKeyboardMelody, kKeyboardOtherDrills, kKeyboardEditor, kKeyboardMicrophone,
                          kKeyboardIntroFirst, kKeyboardIntroSecond})
        EXPECT_EQ(c.left + c.whiteCount * c.whiteWidth, c.right);
}

TEST(KeyboardHitTest, BoundariesBlackAndWhite) {
    const auto v = makeKeyboardView(kKeyboardMelody);  // 144..552 x 170..260, black keys to y 240
    struct Case {
        int x, y;
        std::optional<int> key;
        KeyKind kind;
    };
    const Case cases[] = {
        // the key bed's border is outside
        {144, 200, std::nullopt, {}},
        {552, 200, std::nullopt, {}},
        {300, 170, std::nullopt, {}},
        {300, 260, std::nullopt, {}},
        {150, 250, 0, KeyKind::WhiteBlackRight},  // C3, below the black keys
        {161, 200, 0, KeyKind::WhiteBlackRight},  // C3 just left of C sharp
        {162, 200, 1, KeyKind::Black},
        {168, 200, 1, KeyKind::Black},
        {174, 200, 1, KeyKind::Black},
        {175, 200, 2, KeyKind::WhiteBothSides},  // D3 just right of C sharp
        {168, 239, 1, KeyKind::Black},
        {168, 240, 2, KeyKind::WhiteBothSides},  // the black key's end
        // E-F and B-C have no black key: the upper part belongs to the white keys
        {215, 180, 4, KeyKind::WhiteBlackLeft},
        {216, 180, 5, KeyKind::WhiteBlackRight},
        {311, 180, 11, KeyKind::WhiteBlackLeft},
        {312, 180, 12, KeyKind::WhiteBlackRight},
        {551, 180, 28, KeyKind::WhiteBlackLeft},  // E5: nothing above it
        {145, 175, 0, KeyKind::WhiteBlackRight},  // C3: nothing below it
        {530, 180, 27, KeyKind::Black},           // D sharp 5 (boundary x 528)
    };
    for (const auto& c : cases) {
        const auto hit = keyAt(v, c.x, c.y);
        ASSERT_EQ(hit.has_value(), c.key.has_value()) << c.x << "," << c.y;
        if (!hit) continue;
        EXPECT_EQ(hit->key, *c.key) << c.x << "," << c.y;
        EXPECT_EQ(hit->kind, c.kind) << c.x << "," << c.y;
    }
}

TEST(KeyboardInput, DragSoundsEachNewKeyOnceAndLeavingReleases) {
    auto v = pianoModeKeyboard(Drill::Melody);
    RecordingSounder s;
    const auto press = keyboardPress(v, 150, 250, MouseButton::Left, s);
    EXPECT_EQ(press.change.pressed, 0);
    EXPECT_FALSE(press.submitPitch);
    EXPECT_EQ(s.take(), (Strings{"on 48"}));
    EXPECT_EQ(keyboardDrag(v, 155, 250, s), KeyChange{});  // still on C3
    EXPECT_TRUE(s.take().empty());
    EXPECT_EQ(keyboardDrag(v, 180, 250, s), (KeyChange{0, 2}));
    EXPECT_EQ(s.take(), (Strings{"off 48", "on 50"}));
    EXPECT_EQ(keyboardDrag(v, 180, 300, s), (KeyChange{2, std::nullopt}));  // off the key bed
    EXPECT_EQ(s.take(), (Strings{"off 50"}));
    EXPECT_EQ(keyboardDrag(v, 180, 250, s), (KeyChange{std::nullopt, 2}));  // back on it, button held
    EXPECT_EQ(s.take(), (Strings{"on 50"}));
    EXPECT_EQ(keyboardRelease(v, s), (KeyChange{2, std::nullopt}));
    EXPECT_EQ(s.take(), (Strings{"off 50"}));
    EXPECT_EQ(keyboardDrag(v, 200, 250, s), KeyChange{});  // no button: moves do nothing
}

TEST(KeyboardInput, RightPressAnswersAndBlocksLeftPresses) {
    auto v = pianoModeKeyboard(Drill::Chords);
    RecordingSounder s;
    const auto right = keyboardPress(v, 168, 200, MouseButton::Right, s);
    EXPECT_EQ(right.submitPitch, 49);
    EXPECT_EQ(keyboardPress(v, 250, 250, MouseButton::Left, s).change, KeyChange{});
    EXPECT_EQ(s.take(), (Strings{"on 49"}));
}

TEST(KeyboardNotes, OutOfRangeNotesHaveNoKeyMarkerOrDot) {
    auto v = makeKeyboardView(kKeyboardOtherDrills);
    for (int pitch : {47, 77, -5, 200}) {
        EXPECT_FALSE(keyForPitch(v, pitch)) << pitch;
        EXPECT_FALSE(keyMarker(v, pitch)) << pitch;
        EXPECT_FALSE(keyHintDot(v, pitch)) << pitch;
        EXPECT_FALSE(pressKeyForNote(v, pitch)) << pitch;
    }
    const auto white = keyMarker(v, 48);
    EXPECT_EQ(white->shape, (Rect{152, 249, 162, 259}));
    EXPECT_EQ(white->erase, (Rect{151, 248, 163, 260}));
    const auto black = keyMarker(v, 49);
    EXPECT_TRUE(black->black);
    EXPECT_EQ(black->shape, Rect::xywh(161 + 6, 194, 4, 30));
    EXPECT_EQ(keyHintDot(v, 49), Rect::xywh(166, 204, 6, 6));
}

TEST(KeyboardNotes, PressForNoteFindsWhiteAndBlackKeys) {
    auto v = makeKeyboardView(kKeyboardEditor);
    EXPECT_EQ(pressKeyForNote(v, 60)->pressed, 12);
    releaseKey(v);
    EXPECT_EQ(pressKeyForNote(v, 61)->pressed, 13);
    releaseKey(v);
    EXPECT_EQ(pressKeyForNote(v, 76)->pressed, 28);
}

TEST(KeyboardEcho, BlackKeysUseTheWhiteKeyBelowOrAbove) {
    const auto v = makeKeyboardView(kKeyboardMelody);
    const PickerBox box{46, 130};
    const auto c3 = keyEcho(v, box, 0, Accidentals::Sharps);
    EXPECT_EQ(c3->noteY, 46 - 21 + 80);                      // C3 lands on the C3 position
    const auto eb = keyEcho(v, box, 3, Accidentals::Flats);  // the key between D and E
    EXPECT_EQ(eb->name, "Eb");
    EXPECT_EQ(eb->noteY, 46 - 3 * 9 + 80);  // on E
    EXPECT_EQ(eb->signAt, (Point{388, eb->noteY - 2}));
    const auto ds = keyEcho(v, box, 3, Accidentals::Sharps);
    EXPECT_EQ(ds->name, "D#");
    EXPECT_EQ(ds->noteY, 46 - 3 * 8 + 80);  // on D
    EXPECT_FALSE(keyEcho(v, box, 29, Accidentals::Sharps));
}

}  // namespace
}  // namespace trainer::display
