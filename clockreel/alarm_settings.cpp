/*
 * Reads and writes the alarm settings as text in which a setting is known only by its line
 * position. Reading lays the lines over an existing AlarmSettings, so a missing line keeps the
 * value already there, while numbers that are present are forced into range. Writing emits the
 * same order, so a line added or dropped in one direction must be matched in the other.
 */
#include "clockreel/alarm_settings.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace clockreel {

namespace {

// The views point into text, which must outlive them. Empty lines are kept because positions
// matter, but a final line end adds no extra line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

int clampInt(int value, int low, int high) { return std::clamp(value, low, high); }

// A text field never carries a line end into the file, which would move every later line.
std::string oneLine(const std::string& text, std::size_t maxChars) {
    // With no line end, find_first_of gives npos and maxChars decides.
    return text.substr(0, std::min(text.find_first_of("\r\n"), maxChars));
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Skips blanks, takes one optional sign and stops at the first non-digit; text without digits
// gives 0.
int leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 1'000'000'000) break;  // far outside every field's range; clamped later
    }
    return static_cast<int>(negative ? -value : value);
}

// Only A to Z are folded, so other bytes must match exactly. The size test comes first because
// std::equal reads as many characters from b as a has.
bool sameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

AlarmSettings defaultAlarmSettings(std::string_view windowsFolder) {
    AlarmSettings s;
    std::string media(windowsFolder);
    // A folder given with or without its closing backslash yields the same path.
    if (!media.empty() && media.back() == '\\') media.pop_back();
    media += "\\Media\\passport.mid";
    s.mediaPath = media.substr(0, kMediaPathMax);
    return s;
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        // Where char is signed, bytes from 0x80 up would be negative and be refused as control
        // characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || ch == '\\' || ch == '/' || ch == ':') return false;
    }
    return true;
}

void readAlarmCfg(std::string_view text, AlarmSettings& s) {
    const auto lines = splitLines(text);
    const auto has = [&](std::size_t i) { return i < lines.size(); };
    const auto number = [&](std::size_t i) { return leadingNumber(lines[i]); };
    if (has(0)) s.alarmOn = number(0) != 0;
    if (has(2)) s.snoozeMinutes = clampInt(number(2), 1, 60);
    if (has(3)) s.timerHours = clampInt(number(3), 0, 6);
    if (has(4)) s.alarmKind = number(4) == 1 ? 1 : 0;
    if (has(5)) {
        // The name is cut before it is checked, so the check sees exactly what is stored; an empty
        // line also falls back to the soft sound.
        s.soundName = std::string(lines[5].substr(0, kSoundNameMax));
        // The built-in sound is looked for in the installation folder: a name that would reach
        // outside it is not a built-in sound.
        if (!isPlainFileName(s.soundName)) s.soundName = std::string(kSoftSound);
    }
    if (has(6)) s.mediaPath = std::string(lines[6].substr(0, kMediaPathMax));
    for (std::size_t day = 0; day < 7; ++day) {
        const std::size_t i = 7 + day;
        if (!has(i)) continue;
        const std::string_view line = lines[i];
        // Two characters per field, with 0 for a field past the line's end: "0630" gives 06:30:00.
        // An empty line therefore sets midnight, while a missing one keeps the day's time.
        const auto pair = [&](std::size_t at) { return at < line.size() ? leadingNumber(line.substr(at, 2)) : 0; };
        s.days[day] = {clampInt(pair(0), 0, 23), clampInt(pair(2), 0, 59), clampInt(pair(4), 0, 59)};
    }
    if (has(14)) s.escalationMinutes = clampInt(number(14), 1, 60);
    if (has(15)) s.runOnTray = number(15) != 0;
    if (has(16)) s.autostart = number(16) != 0;
    if (has(17)) s.fullScreenVideo = number(17) != 0;
}

std::string writeAlarmCfg(const AlarmSettings& s) {
    std::string out;
    char buf[64];
    const auto line = [&](const char* format, int value) {
        std::snprintf(buf, sizeof buf, format, value);
        out += buf;
        out += "\r\n";
    };
    line("%d", s.alarmOn ? 1 : 0);
    line("%d", s.alarmKind);
    line("%d", s.snoozeMinutes);
    line("%d", s.timerHours);
    line("%d", s.alarmKind);
    out += oneLine(s.soundName, kSoundNameMax) + "\r\n";
    out += oneLine(s.mediaPath, kMediaPathMax) + "\r\n";
    for (const DayTime& d : s.days) {
        // Fixed two-digit fields let the reader cut the line at offsets 0, 2 and 4.
        std::snprintf(buf, sizeof buf, "%02d%02d%02d\r\n", d.hour, d.minute, d.second);
        out += buf;
    }
    line("%02d", s.escalationMinutes);
    line("%d", s.runOnTray ? 1 : 0);
    line("%d", s.autostart ? 1 : 0);
    line("%d", s.fullScreenVideo ? 1 : 0);
    return out;
}

bool alarmCfgSaysOn(std::string_view text) {
    // Looks at no more than nine characters of the first line. Only the number 1 means on here,
    // whereas readAlarmCfg accepts any nonzero number.
    const std::string_view first = text.substr(0, std::min(text.find('\n'), std::string_view::size_type{9}));
    return leadingNumber(first) == 1;
}

}  // namespace clockreel
