// The drill engine's ports on Win32, built around the running program: sound through its
// NoteOutput, prompts drawn on its window, the microphone and the tap time-out of its devices, the
// beat clock through AUDLL's `metronom`. withContext builds them for one call from the shell.
#pragma once

#include <windows.h>

#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"
#include "common/random_source.h"
#include "common/win/gdi_guard.h"
#include "trainer/display/display_state.h"
#include "trainer/drills/drill_session.h"
#include "trainer/drills/questions.h"
#include "trainer/model/shell_actions.h"

namespace trainer::drills {

inline HWND mainWindow(const TrainerState& state) { return reinterpret_cast<HWND>(state.window); }

inline display::Accidentals accidentalsOf(const TrainerState& state) {
    return state.config.flats ? display::Accidentals::Flats : display::Accidentals::Sharps;
}

// One drawing operation on the main window, `draw(HDC, display::DisplayState&)`; nothing while the
// program has no display.
template <class Draw>
void drawOnWindow(TrainerState& state, Draw draw) {
    if (!state.display) return;
    common::win::ClientDC dc(mainWindow(state));
    if (!dc.get()) return;
    draw(dc.get(), *state.display);
    GdiFlush();
}

class NoteOutputSound final : public QuestionSound {
public:
    explicit NoteOutputSound(sound::NoteOutput* output) : out_(output) {}
    void noteOn(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) override;
    void noteOff(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) override;
    void pause(std::uint32_t milliseconds) override;
    void setCurrentNote(std::uint16_t internalNote) override;

private:
    sound::NoteOutput* out_;
};

class WindowScreen final : public QuestionScreen {
public:
    explicit WindowScreen(TrainerState& state) : s_(state) {}
    HWND window() const { return reinterpret_cast<HWND>(s_.window); }
    void showPrompt(const std::string& text, bool melodicKind) override;
    void drawQuestionMark(bool white) override;
    void clearWrittenAnswer() override;
    void notice(std::string_view text) override;
    void forgetAnswer() override;
    void questionReady(DrillType drill) override;

private:
    TrainerState& s_;
};

class ProgramDevices final : public DrillDevices {
public:
    explicit ProgramDevices(TrainerState& state) : s_(state) {}
    void closeMicrophone() override;
    void openMicrophone() override;
    void killTapTimeout() override;

private:
    TrainerState& s_;
};

// Runs `run(DrillContext&)` with the program's ports; false when no program runs.
template <class Run>
bool withContext(TrainerState& state, Run run) {
    if (!state.actions || !state.random) return false;
    NoteOutputSound sound(state.noteOutput);
    WindowScreen screen(state);
    ProgramDevices devices(state);
    beatclock::win::WinmmTimerService timers(metronom, &state.beatBlock);
    DrillContext context{state, drillEngine(state), sound, screen, devices, timers, *state.random};
    return run(context);
}

}  // namespace trainer::drills
