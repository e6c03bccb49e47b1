// The start-up intro's material: the 48-step tune with its bass and timpani, the three channels it
// plays on, and the text that runs through the instruction strip while it plays.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace trainer::display {

inline constexpr int kIntroSteps = 48;  // steps of one run of the tune
inline constexpr int kIntroRuns = 14;   // runs before the tune ends by itself
inline constexpr int kIntroBassNotes = 8;

// Melody, as internal pitch numbers (MIDI = value + 35).
inline constexpr std::array<int, kIntroSteps> kIntroMelody{
    27, 30, 34, 30, 27, 30, 26, 29, 34, 29, 26, 29, 27, 30, 34, 30, 27, 30, 29, 32, 37, 32, 29, 32,
    30, 34, 37, 34, 30, 34, 29, 32, 37, 32, 29, 32, 27, 30, 34, 30, 27, 30, 26, 29, 34, 29, 26, 29};
inline constexpr int kInternalToMidi = 35;
// MIDI notes; the timpani follows the bass position.
inline constexpr std::array<int, kIntroBassNotes> kIntroBass{50, 52, 53, 55, 57, 48, 50, 52};
inline constexpr std::array<int, kIntroBassNotes> kIntroTimpani{33, 32, 33, 35, 36, 31, 33, 35};

// The intro plays on the configured channel c and the two after it. Those wrap round within the
// sixteen MIDI channels: channel 15's neighbours are 0 and 1, not the 16 and 17 no device has.
struct IntroChannels {
    int melody;  // c
    int bass;    // c + 1
    int drums;   // c + 2
};
IntroChannels introChannels(int configuredChannel);

// The text of the ticker, 1,404 characters.
const std::string& introText();

// The part of the text shown at step `step` of run `run` when `width` characters fit into the
// strip: it starts at character 96 * run + 2 * step; places past the end of the text are blanks.
std::string introTickerWindow(int run, int step, int width);

}  // namespace trainer::display
