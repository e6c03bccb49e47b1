// The scroll bars of the sound and MIDI dialogs: how each scroll action moves the value, and how a
// MIDI key is labelled.
#pragma once

#include <cstdint>
#include <string>

namespace trainer::settings {

enum class ScrollAction { LineLeft, LineRight, PageLeft, PageRight, FarLeft, FarRight, Thumb, Other };

// The volume bar (0..127): lines of 2 that stop short of the ends, pages of 16 clamped to the
// ends, the ends themselves, and the thumb's position taken as it is (clamped).
int volumeAfterScroll(int volume, ScrollAction action, int thumbPosition);

// The key bars (0..119): the up arrow (LineLeft of a vertical bar is "up") raises the key by one,
// the down arrow lowers it by one; every other action leaves it.
inline constexpr int kHighestControlKey = 119;
int controlKeyAfterScroll(int key, ScrollAction action);

// A MIDI key as its note name and octave number key / 12: 60 is "C5", 95 "B7".
std::string midiKeyLabel(int key, bool sharps);

}  // namespace trainer::settings
