// The test label's blink: each timer tick changes its colour, the end of the test leaves it in
// its normal colour, and the next test's ticks carry on from the kept phase.
#include <gtest/gtest.h>

#include <vector>

#include "trainer/drills/test_blink.h"

using namespace trainer::drills;

namespace {

constexpr auto Tick = BlinkEvent::Tick;
constexpr auto Stop = BlinkEvent::Stop;
constexpr auto Red = BlinkColour::Red;
constexpr auto Normal = BlinkColour::Normal;

TEST(TestBlink, EachEventGivesTheLabelsColour) {
    struct Case {
        const char* what;
        std::vector<BlinkEvent> events;
        std::vector<BlinkColour> colours;
    };
    const std::vector<Case> cases = {
        {"ticks alternate, starting red", {Tick, Tick, Tick, Tick}, {Red, Normal, Red, Normal}},
        {"a stop while red leaves the normal colour", {Tick, Stop}, {Red, Normal}},
        {"a stop before any tick", {Stop, Tick}, {Normal, Red}},
        {"the phase is kept across a stop", {Tick, Stop, Tick, Tick}, {Red, Normal, Normal, Red}},
        {"two stops change nothing", {Tick, Tick, Stop, Stop, Tick}, {Red, Normal, Normal, Normal, Red}},
    };
    for (const Case& c : cases) {
        TestBlink blink;
        std::vector<BlinkColour> seen;
        for (BlinkEvent e : c.events) seen.push_back(testBlink(blink, e));
        EXPECT_EQ(seen, c.colours) << c.what;
    }
}

}  // namespace
