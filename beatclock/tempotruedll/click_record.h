// ClickRecord: the record tempotrue shares with its beat clock tempotrue.dll, passed as the timer's
// user data to `metronom`. Its first field is the open MIDI-out handle, as the program's callers of
// the clock expect; the program clears it before it closes the device, so the timer thread never
// sends through a closed handle.
//
// Layout: a real struct, fixed in the 32-bit build (static_asserts below). Both fields are shared
// with the timer thread and accessed with single atomic loads and stores.
#pragma once

#include "common/midi_message.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace beatclock {

struct ClickRecord {
    std::atomic<void*> midiOut{nullptr};   // HMIDIOUT; null: no device, the clock stays silent
    std::atomic<std::uint32_t> clicks{0};  // clicks sounded since the program started
};

static_assert(std::atomic<void*>::is_always_lock_free);
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
static_assert(offsetof(ClickRecord, midiOut) == 0, "the handle is the record's first field");
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(ClickRecord) == 8);
static_assert(offsetof(ClickRecord, clicks) == 4);
#endif

// The click: percussion key 68 (channel 10), which the program silences with the same note-off.
inline constexpr std::uint32_t kClickKey = 68;
inline constexpr std::uint32_t kClickVelocity = 120;
inline constexpr std::uint32_t kClickOn =
    common::midi::noteOn(common::midi::kPercussionChannel, kClickKey, kClickVelocity);
inline constexpr std::uint32_t kClickOff =
    common::midi::noteOff(common::midi::kPercussionChannel, kClickKey, kClickVelocity);

}  // namespace beatclock
