// What the answer side reaches outside itself, besides the question side's DrillContext: the
// answer line and the marks of found notes (AnswerScreen), the spoken comments (AnswerVoice) and
// the main window's test controls (TestScreen). The Win32 side implements them with GDI, the
// program's NoteOutput and window timer 128; the tests record them.
#pragma once

#include <cstdint>
#include <string_view>

#include "trainer/drills/questions.h"

namespace trainer::drills {

struct VerdictColour {
    std::uint8_t red, green, blue;
    bool operator==(const VerdictColour&) const = default;
};
inline constexpr VerdictColour kVerdictWhite{255, 255, 255};
inline constexpr VerdictColour kVerdictTeal{0, 128, 128};
inline constexpr VerdictColour kVerdictDarkRed{192, 0, 0};
inline constexpr std::string_view kCorrectText = "Correct!";
inline constexpr std::string_view kWrongText = "WRONG!";

// Where a found note is shown.
enum class NoteMark {
    Staff,       // Notation input: the staff's answer slot
    AnswerLine,  // the note's name on the answer line, in the slot given
    Surface,     // the keyboard's or fretboard's marker
};

class AnswerScreen {
public:
    virtual void clearAnswerLine() = 0;
    // Bold 20-point text centred on the answer line (x = 217).
    virtual void drawVerdict(std::string_view text, VerdictColour colour) = 0;
    virtual void markNote(NoteMark where, int slot, int midi) = 0;
    // Written rhythm: the unit drawn in the answer row at its beat (48 pixels a beat).
    virtual void markRhythmUnit(int beat, int unit) = 0;

protected:
    ~AnswerScreen() = default;
};

// The spoken comments; MIDI input is closed while one plays and opened again after.
class AnswerVoice {
public:
    virtual void praise() = 0;
    virtual void reproach() = 0;

protected:
    ~AnswerVoice() = default;
};

class TestScreen {
public:
    // The File, Input and Options menus are greyed while the test runs.
    virtual void setTestMenus(bool testRunning) = 0;
    // Window timer 128: the "T E S T" label blinks; off draws it in its normal colour.
    virtual void setTestBlink(bool on) = 0;
    // Background, the whole screen for the current drill and the menu state.
    virtual void redrawForDrill() = 0;
    virtual void setArrowCursor() = 0;
    // The score panel ("SHOW"); it sets busy.
    virtual void showScorePanel() = 0;

protected:
    ~TestScreen() = default;
};

// Everything an answer needs: the question side (state, engine, sound for pauses, random,
// devices) and the answer side's own ports.
struct AnswerContext {
    DrillContext& drill;
    AnswerScreen& screen;
    AnswerVoice& voice;
    TestScreen& test;
};

}  // namespace trainer::drills
