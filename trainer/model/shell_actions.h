// What the program does on request of the trainer's logic: devices, the screen and the drill
// engine. The Win32 program implements it around its window and devices; the tests record it.
// Every layer that must reach the running program's devices or screen is handed one.
#pragma once

#include <cstdint>
#include <string_view>

namespace trainer {

class ShellActions {
public:
    virtual ~ShellActions() = default;
    // Devices (MIDI out goes through state.noteOutput directly).
    virtual void closeMicrophone() = 0;
    virtual bool openMicrophone() = 0;  // true when the device is open
    virtual void requeueMicBuffer() = 0;
    virtual void closeMidiIn() = 0;
    virtual void openMidiIn() = 0;
    virtual void killBeatClockTimer(std::uint16_t timerId) = 0;
    // Screen.
    virtual void redrawScreen() = 0;  // background, whole screen, menu state
    virtual void redrawLevels() = 0;  // the level strip and what depends on the level
    virtual void setArrowCursor() = 0;
    virtual void refreshMenus() = 0;  // the menus follow the drill, the mode and the test
    virtual void information(std::string_view caption, std::string_view text) = 0;
    // Drill engine.
    virtual void newQuestion() = 0;
    virtual void repeatQuestion() = 0;
    virtual void evaluateAnswer() = 0;  // Enter (in the rhythm drill: the taps)
    virtual void answerInterval(int semitones) = 0;
    virtual void tap() = 0;  // rhythm drill: sound "My Drum" and record a tap
    virtual void evaluateSung() = 0;
    virtual void toggleRepeatSteadily() = 0;
    virtual void toggleMuted() = 0;
    virtual void eraseTaps() = 0;
};

}  // namespace trainer
