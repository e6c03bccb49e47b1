// Lyrics as the window shows them: the text split into lines, each with an optional time mark
// "[mm:ss]" at its start that says when it is sung, and the current line, which follows the play
// position or the user's keys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace voxstrip {

struct LyricsLine {
    std::string text;  // UTF-8, without its time mark
    int seconds = 0;   // when the line is sung; 0 for none
};

// The display cuts a line to this many characters.
inline constexpr std::size_t kShownLineCharacters = 46;

class LyricsLines {
public:
    LyricsLines() = default;
    // Splits at each CR (a following LF belongs to it) or lone LF; a line that begins with
    // "[mm:ss]" gets mm × 60 + ss as its time mark and loses the mark. Lines of more than two
    // characters are kept, the rest (empty lines, stray marks) are not lyrics.
    explicit LyricsLines(std::string_view text);

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    const LyricsLine& line(std::size_t i) const { return lines_.at(i); }
    std::size_t current() const { return current_; }
    // The current line as shown: cut to kShownLineCharacters; empty without lyrics.
    std::string shownLine() const;

    void previous();
    void next();  // not past the last line
    // While the song plays: the first line whose mark is not earlier than the position (in whole
    // seconds); the line stays when no mark is that late.
    void follow(int positionSeconds);
    // While recording: the current line is sung now.
    void markCurrent(int positionSeconds);

private:
    std::vector<LyricsLine> lines_;
    std::size_t current_ = 0;
};

}  // namespace voxstrip
