// The metronome's tempo arithmetic: the dial in quarter notes per minute, the beat unit that scales
// it into clicks, the sub-ticks per beat and the timer period that follow, and the tempo names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace metronome {

inline constexpr unsigned kMinDial = 1;
inline constexpr unsigned kMaxDial = 360;
inline constexpr unsigned kBeatUnitCount = 5;
inline constexpr unsigned kQuarterUnit = 1;

// The beat units by index: "2" (half) .. "32" (thirty-second); the label is also the signature
// denominator that selects the unit.
std::string_view beatUnitLabel(unsigned unit);
// The unit whose label is this denominator (2, 4, 8, 16, 32), or nothing.
std::optional<unsigned> unitForDenominator(unsigned denominator);

// Clicks per minute for a dial value: dial x factor (0.5, 1, 2, 4, 8) truncated, at least 1.
// A unit past the table counts as the quarter note.
unsigned tempoFor(unsigned dial, unsigned unit);
// The dial that shows a tempo in a unit (tempo / factor, truncated), kept within 1..360.
unsigned dialFor(unsigned tempo, unsigned unit);

// Timer ticks per beat: 8 below 60, 6 below 120, 4 below 240, else 2.
std::uint16_t subTicksFor(unsigned tempo);
// Ticks per minute (sub-ticks x tempo) and the timer period 60000 / that, in whole milliseconds.
unsigned clickRateFor(unsigned tempo);
unsigned periodFor(unsigned tempo);

// "Largo", "Allegro", ...: the first row whose bound exceeds the dial.
std::string_view tempoName(unsigned dial);
// The tempo line: "%u  %s".
std::string tempoLine(unsigned dial);

// The start tempo of the command line: its first four characters as a decimal number, capped at
// 360. Anything that is not a number of at least 1 there (empty, letters, 0, "12ab") gives nothing.
std::optional<unsigned> commandLineTempo(std::wstring_view commandLine);

// The PC-speaker pitch of a group accent for a MIDI key: C5..B5 by pitch class, whole hertz.
unsigned speakerPitch(unsigned key);

// The leading decimal number of a text field, reading at most maxChars characters (leading
// blanks skipped); nothing when there is no digit there.
std::optional<unsigned> leadingNumber(std::string_view text, std::size_t maxChars);

}  // namespace metronome
