/*
 * Chooses the instruction message for a drill and input mode, lays its text out as three
 * fixed-width lines and computes where those lines slide and settle. The message number links the
 * steps: it selects the table entry and is what the memory compares to skip a needless redraw.
 * Nothing is drawn here; callers get numbers, strings and positions.
 */
#include "trainer/display/instruction_strip.h"

namespace trainer::display {
namespace {

struct Message {
    int number;
    int indent[3];
    const char* words[3];
};

constexpr Message kMessages[] = {
    {1,
     {10, 10, 10},
     {"Identify each of the sounds played by the computer", "with the left mouse button and then press the right",
      "mouse button (or the 'Enter' key) to confirm."}},
    {2,
     {4, 4, 4},
     {"Play this rhythmic pattern on the space-bar. Then wait 1 second,",
      "or press 'Enter' to confirm. To cancel a bad start press 'Delete'",
      "Change speed, if you like, and press 'Repeat' or CTRL key."}},
    {3,
     {8, 8, 8},
     {"Identify the interval you heard with the RIGHT mouse (or",
      "LEFT mouse and press Enter). With the left mouse you can",
      "hear the intervals (below the Average rating only)."}},
    {4,
     {7, 7, 7},
     {"Identify the chord with the RIGHT button (or the LEFT and",
      "press Enter).For lower levels use left mouse to hear them.",
      "You may select whichever chords you want to practice."}},
    {5,
     {8, 8, 13},
     {"Your musical abilities are being measured now. This will",
      "determine and save the difficulty levels for next use.", "To INTERRUPT this test click 'TEST' again."}},
    {6,
     {1, 1, 1},
     {"Sing each note of the drill while pressing 'Evaluate'(or the Space-Bar)",
      "for each note.   You may also try the Options-Microphone and select",
      "'evaluate by holding'.  Accuracy depends on the microphone and voice."}},
    {8,
     {2, 2, 2},
     {"Sing this rhythm in front of the microphone. Use very short syllables",
      "with strong attack consonants (as 'ta-ta' or 'da-da') and make sure",
      "the graphic column goes up above the slider button for each syllable."}},
    {9,
     {20, 20, 20},
     {"Write down this rhythm pattern by", "clicking the right mouse button on", "the selected rhythm units."}},
    {10,
     {10, 10, 10},
     {"Identify each of the sounds required on this drill", "with the left mouse button and then press the right",
      "mouse button (or the 'Enter' key) to confirm."}},
};

}  // namespace

int instructionMessage(const InstructionContext& c) {
    switch (c.drill) {
    case Drill::Melody:
        // A running test matters only in this drill, where it wins over the input mode.
        if (c.testRunning) return 5;
        return c.mode == InputMode::Microphone ? 6 : 1;
    case Drill::Rhythm:
        if (c.mode == kDrum) return 2;
        return c.mode == InputMode::Microphone ? 8 : 9;
    case Drill::Intervals:
    case Drill::Chords:
        if (c.mode == InputMode::Name) return c.drill == Drill::Intervals ? 3 : 4;
        if (c.mode == InputMode::Microphone) return 6;
        return c.createTask ? 10 : 1;
    }
    return 1;
}

std::array<std::string, 3> instructionLines(int message) {
    std::array<std::string, 3> lines;
    for (auto& line : lines) line.assign(kInstructionLineLength, ' ');
    for (const auto& m : kMessages) {
        // The search is by number, not position, since the table has no entry 7; a number without
        // an entry leaves the lines blank.
        if (m.number != message) continue;
        for (int i = 0; i < 3; ++i) {
            std::string line(static_cast<std::size_t>(m.indent[i]), ' ');
            line += m.words[i];
            line.resize(kInstructionLineLength, ' ');  // pads; no text here is longer
            lines[static_cast<std::size_t>(i)] = line;
        }
    }
    return lines;
}

bool InstructionMemory::request(int message) {
    // Shifting a 32-bit value by 32 or more is undefined, so the range is checked first.
    if (message < 0 || message > 31) return false;
    const std::uint32_t bit = std::uint32_t{1} << message;
    if (shownMask_ == bit) return false;
    // Assigned, not or-ed, so a single message is remembered: after 3 and then 4, asking for 3
    // draws again.
    shownMask_ = bit;
    lastShown_ = message;
    return true;
}

// The text enters from the right, moving 32 pixels and gaining four characters a frame: k = 0 is
// empty at right - 8, k = 14 shows 56 characters from right - 456.
SlideFrame slideFrame(const Rect& strip, int k) { return {strip.right - 8 - 32 * k, 4 * k}; }

// Centres the average line width and gives all three lines one x: with a strip from 0 to 600 and a
// sum of 1200, the average of 400 starts at 100.
int finalTextX(const Rect& strip, int summedWidth) { return strip.left + (strip.width() - summedWidth / 3) / 2; }

}  // namespace trainer::display
