/*
 * Splits lyrics text into lines with optional times and keeps one of them current. The current
 * index moves by hand through previous and next or by playback position through follow, and
 * markCurrent stores a time that later follow calls use. The lines are fixed after construction,
 * so the index stays valid whenever there are any.
 */
#include "voxstrip/lyrics_lines.h"

#include "voxstrip/tag_text.h"

namespace voxstrip {

namespace {

constexpr std::size_t kMaxLines = 2000;

bool digit(char c) { return c >= '0' && c <= '9'; }

// "[mm:ss]" at the front of the line: the seconds, or -1.
int timeMark(std::string_view line) {
    if (line.size() < 7 || line[0] != '[' || line[3] != ':' || line[6] != ']') return -1;
    if (!digit(line[1]) || !digit(line[2]) || !digit(line[4]) || !digit(line[5])) return -1;
    // "[01:23]" gives 83. The seconds are not held below 60, so "[00:75]" gives 75.
    return ((line[1] - '0') * 10 + (line[2] - '0')) * 60 + (line[4] - '0') * 10 + (line[5] - '0');
}

}  // namespace

LyricsLines::LyricsLines(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && lines_.size() < kMaxLines) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        at = end;
        // Taking "\r" and then "\n" makes a CRLF pair one break, while either alone also ends a
        // line.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        LyricsLine line;
        if (const int mark = timeMark(raw); mark >= 0) {
            line.seconds = mark;
            raw.remove_prefix(7);
        }
        line.text = std::string(raw);
        // Text of two bytes or fewer is dropped together with its time mark, which also removes
        // blank lines.
        if (line.text.size() > 2) lines_.push_back(std::move(line));
    }
}

std::string LyricsLines::shownLine() const {
    if (lines_.empty()) return {};
    return firstCharacters(lines_[current_].text, kShownLineCharacters);
}

void LyricsLines::previous() {
    if (current_ > 0) --current_;
}

void LyricsLines::next() {
    // Adding on the left avoids the unsigned wrap that size() - 1 would give for an empty list.
    if (current_ + 1 < lines_.size()) ++current_;
}

void LyricsLines::follow(int positionSeconds) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Takes the first line, in text order, timed at or after the position: with marks 10 and
        // 20, position 12 selects 20. Past the last mark the current line stays.
        if (lines_[i].seconds >= positionSeconds) {
            current_ = i;
            return;
        }
    }
}

void LyricsLines::markCurrent(int positionSeconds) {
    if (!lines_.empty()) lines_[current_].seconds = positionSeconds;
}

}  // namespace voxstrip
