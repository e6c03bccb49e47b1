// What a press on the answer surfaces holds until its release: each release ends what the right
// button held once, and the left button's release leaves a right-button answer alone.
#include <gtest/gtest.h>

#include "trainer/drills/held_press.h"

using namespace trainer::drills;

namespace {

TEST(HeldPress, TheRightButtonAnswersOnceForTheQuestionOfThePress) {
    HeldPress held;
    holdAnswer(held, 64, 7);
    EXPECT_EQ(releaseHeldAnswer(held, false), std::nullopt) << "a left release must not answer";
    EXPECT_EQ(releaseHeldAnswer(held, true), (HeldAnswer{64, 7}));
    EXPECT_EQ(releaseHeldAnswer(held, true), std::nullopt) << "a second release must not answer again";
}

TEST(HeldPress, ANameIsReleasedWithItsExampleOnce) {
    HeldPress held;
    holdName(held, 4);
    holdExample(held, {60, 64, 67});
    EXPECT_EQ(releaseHeldName(held), (NameRelease{4, {60, 64, 67}}));
    EXPECT_EQ(releaseHeldName(held), NameRelease{}) << "nothing is left to draw or to stop";
}

TEST(HeldPress, ARhythmUnitIsLetGoByTheRightButtonOnly) {
    HeldPress held;
    EXPECT_FALSE(releaseHeldRhythmUnit(held, true)) << "nothing held";
    holdRhythmUnit(held);
    EXPECT_FALSE(releaseHeldRhythmUnit(held, false));
    EXPECT_TRUE(releaseHeldRhythmUnit(held, true));
    EXPECT_FALSE(releaseHeldRhythmUnit(held, true));
}

}  // namespace
