// The ear trainer's start-up intro and greeting as a sequence of drawings, notes and waits.
//
// The sequence decides what happens and when; an IntroStage carries it out: the Win32 side draws
// on the window, sounds through NoteOutput and waits on the multimedia clock while it watches the
// message queue; the tests record every call and script the waits. The intro:
//   1. the stage goes black, a low note sounds, the keyboard picture appears; 1200 ms;
//   2. the picture slides down;
//   3. a chord, the small and then the large keyboard; the stage is cleared and the chord let go;
//   4. the drill area with "- Click Mouse To Continue -";
//   5. the tune: 48 steps a run, up to 14 runs, with bass and timpani from the second run (MIDI
//      only), while the ticker runs through the instruction strip;
//   6. finish: two notes, the ellipse and the blinking greeting.
// A click ends the tune (during steps 1 to 3 too, so a click is never ignored), as does a repaint
// request during the tune; both go on with the finish. Closing the window or ending the program ends everything
// at once. Either way no note is left sounding: every note started here is let go before the
// sequence returns (the timpani rings until then).
#pragma once

#include <string>

namespace trainer::display {

// How a wait ended.
enum class IntroWait {
    Elapsed,  // the time went by
    Clicked,  // a left-button press (taken: it does nothing else)
    Repaint,  // the window must be painted again
    Closing,  // the window is being closed or the program ended
};

enum class IntroKeyboards { Small, Large };

class IntroStage {
public:
    virtual ~IntroStage() = default;
    // Sound: channels 0 ... 15, notes and programs 0 ... 127.
    virtual void programChange(int channel, int program) = 0;
    virtual void noteOn(int channel, int note, int velocity) = 0;
    virtual void noteOff(int channel, int note) = 0;
    // Pictures.
    virtual void clearStage() = 0;          // black rectangle (110, 10)-(591, 296)
    virtual void showPicture(int top) = 0;  // the keyboard picture at (240, top)
    virtual void showKeyboards(IntroKeyboards which) = 0;
    virtual void showDrillArea() = 0;                      // with "- Click Mouse To Continue -"
    virtual void showKey(int midiNote, bool pressed) = 0;  // on the drill area's keyboard
    virtual void showTicker(const std::string& window) = 0;
    virtual void showEllipse() = 0;
    virtual void showGreeting(bool highlighted) = 0;  // "Let's begin the drills!"
    // Time: waits that long unless something ends the wait first. paintEnds: a paint request ends
    // the wait (in the tune); otherwise it waits on (in the opening, whose own drawing a window
    // system may ask to repaint while it appears).
    virtual IntroWait wait(int milliseconds, bool paintEnds = true) = 0;
};

struct IntroSettings {
    int channel = 0;       // the configured MIDI channel, 0 ... 15
    bool midi = true;      // false: the PC speaker (melody only, 30 ms a step)
    int tickerWidth = 60;  // characters that fit into the instruction strip
};

enum class IntroEnd {
    TuneOver,  // 14 runs
    Clicked,
    Repainted,
    Closed,  // nothing after: no finish, no greeting
};

struct IntroOutcome {
    IntroEnd end = IntroEnd::TuneOver;
    int runsCompleted = 0;
};

// The whole intro, ending with the greeting unless the window closed.
IntroOutcome runIntro(IntroStage& stage, const IntroSettings& settings);

// The greeting alone: shown highlighted, dark, highlighted, dark, highlighted with pauses of 300,
// 200, 300, 200 ms. Returns false when closing cut it short.
bool runGreeting(IntroStage& stage);

}  // namespace trainer::display
