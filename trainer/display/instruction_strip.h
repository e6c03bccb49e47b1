// The three-line instruction strip under the drill area: which message it shows, the texts, the
// memory of what is on it, and the positions of the sliding text.
#pragma once

#include "trainer/display/geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace trainer::display {

inline constexpr int kInstructionLineLength = 72;

// The situation the message follows.
struct InstructionContext {
    Drill drill = Drill::Melody;
    InputMode mode = InputMode::Piano;
    bool createTask = false;  // intervals of the melodic kind, or chords in arpeggio style
    bool testRunning = false;
};

// Message number 1 ... 10 (7 is not used).
int instructionMessage(const InstructionContext& context);

// The three lines of a message, each exactly 72 characters; blank lines for an unknown number.
std::array<std::string, 3> instructionLines(int message);

// Remembers the message on the strip. request() answers whether the message must be drawn:
// asking for the message that is already shown draws nothing; forget() (every redraw of the
// drill area) makes the next request draw again.
class InstructionMemory {
public:
    bool request(int message);
    void forget() { shownMask_ = 0; }
    int lastShown() const { return lastShown_; }

private:
    std::uint32_t shownMask_ = 0;
    int lastShown_ = 0;
};

// The slide: frame k = 0 ... 14 shows the first 4k characters of each line from x.
inline constexpr int kSlideFrames = 15;
struct SlideFrame {
    int x;
    int characters;
};
SlideFrame slideFrame(const Rect& strip, int k);
inline constexpr int kSlideLineOffsets[3] = {8, 22, 36};  // y of each line below the strip's top
// Where the whole lines are finally drawn, left-aligned: the three lines' summed drawn width.
int finalTextX(const Rect& strip, int summedWidth);
// Pause after each slide frame.
inline int slidePauseMs(bool pcSpeaker) { return pcSpeaker ? 1 : 10; }

}  // namespace trainer::display
