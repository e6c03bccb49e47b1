// A hit's time taken back to when its message was queued, only where the tick count is fine.
#include <gtest/gtest.h>

#include "tempotrue/hit_clock.h"

namespace tempotrue {
namespace {

// The message time plus the offset gives the queued time on the handling clock: 888 + 4100 = 4988.
// It is believed from 1000 ms before the handling to 2 ms after it; outside that the handling time
// stands.
TEST(HitClock, TakesTheMessagesTimeOnlyWhereTicksAreFine) {
    const struct {
        const char* what;
        std::uint32_t handledAt, messageTime, offset;
        bool fine;
        std::uint32_t expected;
    } cases[] = {
        {"handled at once", 5000, 900, 4100, true, 5000},
        {"handled 12 ms late", 5000, 888, 4100, true, 4988},
        {"coarse ticks: the handling time", 5000, 884, 4100, false, 5000},
        {"the offset's rounding: queued a moment after handling", 5000, 902, 4100, true, 5002},
        {"a tick count that wrapped", 5000, 0xFFFFFFF6u, 5010, true, 5000},
        {"a multimedia clock that wrapped", 3, 1020, 0xFFFFFC00u, true, 0xFFFFFFFCu},
        {"a message time well after now: not believed", 5000, 903, 4100, true, 5000},
        {"an age of a second is believed", 5000, 0, 4000, true, 4000},
        {"an older message: not believed", 5000, 0, 3999, true, 5000},
    };
    // Sums and ages rely on unsigned 32-bit wrap-around: 1020 + 0xFFFFFC00 gives 0xFFFFFFFC, which
    // is 7 ms before a handling time of 3.
    for (const auto& c : cases) EXPECT_EQ(hitTime(c.handledAt, c.messageTime, c.offset, c.fine), c.expected) << c.what;
}

TEST(HitClock, OnlyMillisecondTickCountsAreFine) {
    EXPECT_TRUE(ticksAreFine(1));
    EXPECT_TRUE(ticksAreFine(2));
    EXPECT_FALSE(ticksAreFine(10));
    EXPECT_FALSE(ticksAreFine(16));
    // Zero needs its own check, as a plain upper limit would let it pass as the finest step.
    EXPECT_FALSE(ticksAreFine(0)) << "a clock never seen to move";
}

}  // namespace
}  // namespace tempotrue
