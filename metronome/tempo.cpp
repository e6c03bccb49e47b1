/*
 * Stateless arithmetic that turns a dial value into the numbers that drive the metronome.
 * tempoFor() scales the dial by the beat unit, subTicksFor() picks a tick count from the scaled
 * tempo, and clickRateFor() and periodFor() build on that in turn; dialFor() goes the other way.
 * The names and the tempo line take the unscaled dial. leadingNumber() does the parsing for
 * commandLineTempo().
 */
#include "metronome/tempo.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace metronome {

namespace {

constexpr std::array<std::string_view, kBeatUnitCount> kUnitLabels = {"2", "4", "8", "16", "32"};

struct NamedTempo {
    unsigned below;
    std::string_view name;
};

// Rows must stay in rising order of their bound, as tempoName() stops at the first match. The
// bound is exclusive: dial 60 is "Lento", not "Largo". The last bound, 361, takes in the top dial
// value of 360.
constexpr std::array<NamedTempo, 13> kTempoNames = {{
    {20, "Very Slow"},
    {40, "Larghissimo"},
    {60, "Largo"},
    {70, "Lento"},
    {80, "Adagio"},
    {108, "Andante"},
    {128, "Moderato"},
    {148, "Allegretto"},
    {170, "Allegro"},
    {190, "Vivace"},
    {210, "Presto"},
    {250, "Prestissimo"},
    {361, "Head Banging"},
}};

}  // namespace

std::string_view beatUnitLabel(unsigned unit) {
    return unit < kBeatUnitCount ? kUnitLabels[unit] : kUnitLabels[kQuarterUnit];
}

// Compares decimal text with the labels, so the table alone decides which denominators count: 16
// gives unit 3, 3 gives nothing.
std::optional<unsigned> unitForDenominator(unsigned denominator) {
    for (unsigned unit = 0; unit < kBeatUnitCount; ++unit)
        if (std::to_string(denominator) == kUnitLabels[unit]) return unit;
    return std::nullopt;
}

unsigned tempoFor(unsigned dial, unsigned unit) {
    if (unit >= kBeatUnitCount) unit = kQuarterUnit;
    // factor = 2^(unit - 1): the half note halves, every shorter unit doubles.
    unsigned tempo = unit == 0 ? dial / 2 : dial << (unit - 1);
    // Dial 1 in half notes truncates to 0; raising it to 1 keeps the tempo usable.
    return std::max(tempo, 1u);
}

unsigned dialFor(unsigned tempo, unsigned unit) {
    if (unit >= kBeatUnitCount) unit = kQuarterUnit;
    // The round trip can lose a step: dial 91 in half notes gives tempo 45, which comes back as
    // dial 90.
    unsigned dial = unit == 0 ? tempo * 2 : tempo >> (unit - 1);
    return std::clamp(dial, kMinDial, kMaxDial);
}

std::uint16_t subTicksFor(unsigned tempo) {
    if (tempo < 60) return 8;
    if (tempo < 120) return 6;
    if (tempo < 240) return 4;
    return 2;
}

unsigned clickRateFor(unsigned tempo) { return subTicksFor(tempo) * std::max(tempo, 1u); }

// Tempo 120 has 4 sub-ticks, so 480 ticks a minute and a period of 125 ms. The divisor is never 0,
// since clickRateFor() counts tempo 0 as 1.
unsigned periodFor(unsigned tempo) { return 60000u / clickRateFor(tempo); }

std::string_view tempoName(unsigned dial) {
    for (const auto& row : kTempoNames)
        if (dial < row.below) return row.name;
    return kTempoNames.back().name;
}

std::string tempoLine(unsigned dial) { return std::to_string(dial) + "  " + std::string(tempoName(dial)); }

std::optional<unsigned> leadingNumber(std::string_view text, std::size_t maxChars) {
    text = text.substr(0, std::min(maxChars, text.size()));
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    unsigned value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + unsigned(text[i] - '0');
    return value;
}

std::optional<unsigned> commandLineTempo(std::wstring_view commandLine) {
    std::string narrow;
    for (wchar_t c : commandLine.substr(0, std::min<std::size_t>(4, commandLine.size())))
        narrow.push_back(c >= L'0' && c <= L'9' ? static_cast<char>(c) : (c == L' ' ? ' ' : 'x'));
    // The four characters must hold a number and nothing but blanks after it ("120", " 90",
    // not "12ab"), so a file name or a switch is never taken for a tempo.
    auto value = leadingNumber(narrow, 4);
    if (!value) return std::nullopt;
    // leadingNumber() succeeded, so a digit exists and this search cannot come back empty-handed.
    std::size_t end = narrow.find_first_of("0123456789");
    while (end < narrow.size() && narrow[end] >= '0' && narrow[end] <= '9') ++end;
    for (std::size_t i = end; i < narrow.size(); ++i)
        if (narrow[i] != ' ') return std::nullopt;
    if (*value < kMinDial) return std::nullopt;
    return std::min(*value, kMaxDial);  // "400" and "12000" (read as 1200) play at 360
}

unsigned speakerPitch(unsigned key) {
    static constexpr std::array<double, 12> kPitches = {523.2511, 554.3653, 587.3295, 622.254, 659.2551, 698.4565,
                                                        739.9888, 783.9909, 830.6094, 880.0,   932.3275, 987.7666};
    // (key - 24) mod 12 == key mod 12, since 24 is a multiple of 12; this also holds below 24.
    return static_cast<unsigned>(kPitches[key % 12]);
}

}  // namespace metronome
