// What the question generators and players reach outside themselves. Everything they sound goes
// through QuestionSound (note on, note off, pause: the trainer's NoteOutput on Win32, a recorder in
// tests), everything they show through QuestionScreen, and the devices they must quieten first
// through DrillDevices. The beat clock is armed through beatclock::TimerService.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trainer/model/trainer_types.h"

namespace trainer::drills {

class QuestionSound {
public:
    virtual void noteOn(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) = 0;
    virtual void noteOff(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) = 0;
    // Blocks the calling (window) thread.
    virtual void pause(std::uint32_t milliseconds) = 0;
    // The note being played, as an internal number (MIDI - 35); the display and the speaker follow it.
    virtual void setCurrentNote(std::uint16_t internalNote) = 0;

protected:
    ~QuestionSound() = default;
};

class QuestionScreen {
public:
    // The prompt above the staff; an empty text clears the strip.
    virtual void showPrompt(const std::string& text, bool melodicKind) = 0;
    // "?   ?   ?" at the answer line, in white (true) or in the background colour (false).
    virtual void drawQuestionMark(bool white) = 0;
    // Notation input: the student's written answer and its ten answer slots are cleared.
    virtual void clearWrittenAnswer() = 0;
    // Tells the student why no question could be made (a setting must change).
    virtual void notice(std::string_view text) = 0;
    // A new question begins: what the screen shows of the last answer goes.
    virtual void forgetAnswer() {}
    // The question was made and played; a rhythm's taps are now timed against its pattern.
    virtual void questionReady(DrillType) {}

protected:
    ~QuestionScreen() = default;
};

class DrillDevices {
public:
    virtual void closeMicrophone() = 0;
    virtual void openMicrophone() = 0;
    virtual void killTapTimeout() = 0;  // window timer 129

protected:
    ~DrillDevices() = default;
};

}  // namespace trainer::drills
