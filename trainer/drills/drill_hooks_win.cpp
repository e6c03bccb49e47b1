// The drill engine's side of the shell's hooks (trainer/shell/drill_hooks.h) on Win32. "N E W" and
// "REPEAT" run the question generators of questions.h through the program's NoteOutput, its
// window and microphone, and AUDLL's `metronom`. The answer side (grading, taps, MIDI in, sung
// notes) keeps the shell's stand-in behaviour until it is built.
#include <windows.h>

#include <string>

#include "beatclock/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"
#include "common/win/wide_text.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/questions.h"
#include "trainer/shell/drill_hooks.h"
#include "trainer/shell/trainer_program_win.h"
#include "trainer/sound/note_output.h"

#if defined(TRAINER_DRILLS_HAVE_DISPLAY)
#include "trainer/display/main_screen_paint.h"
#endif

namespace trainer::drills {

namespace {

DrillEngine g_engine;

class NoteOutputSound final : public QuestionSound {
public:
    explicit NoteOutputSound(sound::NoteOutput* output) : out_(output) {}
    void noteOn(std::uint8_t s, std::uint8_t n, std::uint8_t v) override { if (out_) out_->noteOn(s, n, v); }
    void noteOff(std::uint8_t s, std::uint8_t n, std::uint8_t v) override { if (out_) out_->noteOff(s, n, v); }
    void pause(std::uint32_t ms) override {
        if (out_) out_->pause(ms);
        else Sleep(ms);
    }
    void setCurrentNote(std::uint16_t note) override { if (out_) out_->currentNote = note; }

private:
    sound::NoteOutput* out_;
};

class WindowScreen final : public QuestionScreen {
public:
    explicit WindowScreen(TrainerState& state) : s_(state) {}
    HWND window() const { return reinterpret_cast<HWND>(s_.window); }

    void showPrompt(const std::string& text, bool melodicKind) override {
#if defined(TRAINER_DRILLS_HAVE_DISPLAY)
        if (!s_.display) return;
        HDC dc = GetDC(window());
        if (!dc) return;
        display::drawTitleLine(dc, *s_.display, text, melodicKind);
        ReleaseDC(window(), dc);
#else
        (void)text;
        (void)melodicKind;
#endif
    }
    void drawQuestionMark(bool white) override {
        HDC dc = GetDC(window());
        if (!dc) return;
        // Just under the prompt strip, centred on it.
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        SetTextColor(dc, white ? RGB(255, 255, 255) : GetPixel(dc, 150, 70));
        TextOutW(dc, 345, 70, L"?   ?   ?", 9);
        ReleaseDC(window(), dc);
        GdiFlush();
    }
    void clearWrittenAnswer() override {
#if defined(TRAINER_DRILLS_HAVE_DISPLAY)
        if (s_.display) s_.display->notation.reset();
#endif
    }
    void notice(std::string_view text) override {
        MessageBoxW(window(), common::win::widenUtf8(std::string(text)).c_str(), L"Aurelon", MB_OK | MB_ICONINFORMATION);
    }

private:
    TrainerState& s_;
};

class ProgramDevices final : public DrillDevices {
public:
    explicit ProgramDevices(TrainerState& state) : s_(state) {}
    void closeMicrophone() override { if (g_program) g_program->actions.closeMicrophone(); }
    void openMicrophone() override {
        if (g_program && g_program->actions.openMicrophone()) g_program->actions.requeueMicBuffer();
    }
    void killTapTimeout() override {
        KillTimer(reinterpret_cast<HWND>(s_.window), kTapTimeoutTimer);
        if (s_.uiTimerId == kTapTimeoutTimer) s_.uiTimerId = 0;
    }

private:
    TrainerState& s_;
};

template <class Run>
bool withContext(TrainerState& state, Run run) {
    if (!g_program) return false;
    NoteOutputSound sound(state.noteOutput);
    WindowScreen screen(state);
    ProgramDevices devices(state);
    beatclock::win::WinmmTimerService timers(metronom, &state.beatBlock);
    DrillContext context{state, g_engine, sound, screen, devices, timers, g_program->random};
    return run(context);
}

}  // namespace

DrillEngine& drillEngine() { return g_engine; }

void newQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return newQuestion(c); });
}
void repeatQuestion(TrainerState& state) {
    withContext(state, [](DrillContext& c) { return repeatQuestion(c); });
}

// ---- the answer side: stand-ins until it is built ----
void startOrStopTest(TrainerState&) {}
void showScore(TrainerState&) {}
void evaluateAnswer(TrainerState&) {}
void answerInterval(TrainerState&, int) {}
void tap(TrainerState& state) {
    if (state.noteOutput)
        state.noteOutput->noteOn(state.drumOnStatus, dataByte(state.config.myDrumNote), 127);
}
void evaluateSung(TrainerState&) {}
void toggleRepeatSteadily(TrainerState&) {}
void toggleMuted(TrainerState&) {}
void eraseTaps(TrainerState&) {}
void surfacePress(TrainerState&, int, int, bool) {}
void surfaceRelease(TrainerState&, int, int, bool) {}
void surfaceMove(TrainerState&, int, int, WPARAM) {}
void onTimer(TrainerState&, UINT_PTR) {}
void onBeatClockNote(TrainerState&, UINT, WPARAM) {}
void patternEnded(TrainerState&) {}
void onMidiIn(TrainerState&, DWORD) {}
bool onWaveData(TrainerState&, HWAVEIN, WAVEHDR*) { return false; }

}  // namespace trainer::drills
