// When a hit happened: the moment its key or MIDI message was queued, where the system can say.
//
// The window thread handles a message some time after it was queued, later still on a busy
// machine, and a hit timed at handling carries that delay. Each message also carries the tick count
// at which it was queued: moved onto the multimedia clock by a fixed offset (measured once at
// start-up, so its rounding is the same for every hit and cancels out of every interval), that time
// is the hit's. That is only worth doing where the tick count moves every millisecond (Wine); where
// it moves in 10 to 16 ms steps (Windows) it is no finer than the delay it would take out, and the
// handling time stands.
#pragma once

#include <cstdint>

namespace tempotrue {

// An age beyond this is not believed (a message time from another clock, or a stale message).
inline constexpr std::uint32_t kMaxMessageAgeMs = 1000;

// The slack for the offset's rounding: a message may seem queued this much after it was handled.
inline constexpr std::uint32_t kOffsetSlackMs = 2;

// handledAt: the multimedia clock when the message is handled; messageTime: the message's tick
// count; tickOffset: multimedia clock minus tick count; fineTicks: the tick count moves in steps
// of 1 or 2 ms.
std::uint32_t hitTime(std::uint32_t handledAt, std::uint32_t messageTime, std::uint32_t tickOffset, bool fineTicks);

// Whether a tick count whose smallest step was seen to be this (ms; 0: never seen to move) is fine
// enough for hitTime. The smallest step, because a watcher held up by the machine sees larger ones.
bool ticksAreFine(std::uint32_t smallestStepMs);

}  // namespace tempotrue
