/*
 * Converts between an alarm note and the six digits that open a file's text. Both directions work
 * on bytes in memory, so reading and saving the file is the caller's job.
 */
#include "clockreel/alarm_note.h"

#include <algorithm>
#include <cstdio>

namespace clockreel {

std::string firstLine(std::string_view fileText, std::size_t maxChars) {
    // Without a line end this is npos, and the minimum below falls back to maxChars.
    const auto end = fileText.find_first_of("\r\n");
    return std::string(fileText.substr(0, std::min(end, maxChars)));
}

std::optional<AlarmNote> parseAlarmNote(std::string_view fileText) {
    const std::string line = firstLine(fileText, 7);
    if (line.size() < 6) return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i)
        if (line[i] < '0' || line[i] > '9') return std::nullopt;
    const auto pair = [&](std::size_t at) { return (line[at] - '0') * 10 + (line[at + 1] - '0'); };
    // "0630159" gives 6, 30 and 15; the seventh character is ignored.
    AlarmNote note{pair(0), pair(2), pair(4)};
    if (note.hour > 23 || note.minute > 59 || note.day < 1 || note.day > 31) return std::nullopt;
    return note;
}

std::string formatAlarmNote(const AlarmNote& note) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", note.hour, note.minute, note.day);
    return std::string(buf).substr(0, 6);
}

std::vector<std::uint8_t> withNote(std::span<const std::uint8_t> file, const AlarmNote& note) {
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    // Padding first guarantees room for the copy below.
    if (bytes.size() < 6) bytes.resize(6, ' ');
    const std::string text = formatAlarmNote(note);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

}  // namespace clockreel
