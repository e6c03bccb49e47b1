// What the user does: computer-key and MIDI hits, Escape and F1, the slider, the buttons, and the
// window gaining the focus. Every decision is made in tempotrue_core; this file carries it out.
#include "common/win/folders.h"
#include "common/win/help_opener.h"
#include "common/win/process_start.h"
#include "common/win/wide_text.h"
#include "resources/tempotrue/tempotrue_resource.h"
#include "tempotrue/hit_sounds.h"
#include "tempotrue/pitch_test.h"
#include "tempotrue/win/tempotrue_app.h"

namespace tempotrue::win {

namespace {
constexpr UINT_PTR kSliderTimer = 1;
constexpr UINT kSliderStepMs = 10;
}  // namespace

void TempotrueApp::hitAt(std::uint32_t now) {
    view_.introText = false;
    view_.lastHit = registerHit(stats_, now);
    view_.markerShown = true;
    view_.lampLit = true;
    redrawHitArea();
}

void TempotrueApp::sound(const std::vector<std::uint32_t>& messages, std::uint32_t noteForSpeaker) {
    if (click_.midiOutOk()) {
        for (const auto m : messages) click_.send(m);
    } else if (noteForSpeaker != 0) {
        Beep(speakerFrequency(noteForSpeaker), kBeepMs);
    }
}

void TempotrueApp::keyDown(WPARAM key) {
    // The time of the hit is the first thing taken.
    const std::uint32_t now = messageHitTime();
    if (key == VK_ESCAPE) {
        resetStatistics();
        return;
    }
    if (key == VK_F1) {
        showResults();
        return;
    }
    const bool buttonHeld = (SendMessageW(metronomeButton_, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    if (keyDown_ || buttonHeld) return;  // a held key repeats: only its first press is a hit
    keyDown_ = true;
    hitAt(now);
    sound(keyHitMessages(), kHitNote);
}

void TempotrueApp::keyUp(WPARAM key) {
    if (key == VK_ESCAPE || key == VK_F1) return;
    sound(keyReleaseMessages(), 0);
    view_.markerShown = false;
    view_.lampLit = false;
    keyDown_ = false;
    redrawHitArea();
}

void TempotrueApp::midiIn(std::uint32_t message) {
    const std::uint32_t now = messageHitTime();
    const MidiInEffects effects =
        decideMidiIn(message, now, stats_.prevHit, keyDown_, view_.introText, click_.midiOutOk());
    for (const auto m : effects.send) click_.send(m);
    if (effects.clearIntro) view_.introText = false;
    if (effects.hit) hitAt(now);  // the previous lamp goes dark as this one lights
    if (effects.darkenLamp) {
        view_.lampLit = false;
        redrawHitArea();
    }
    if (effects.beepHz) Beep(effects.beepHz, kBeepMs);
}

void TempotrueApp::showResults() {
    const std::string results = prepareResults(stats_, timeGetTime());
    MessageBoxW(window_, common::win::widenUtf8(results).c_str(), kResultsCaption, MB_OK | MB_ICONINFORMATION);
    finishResults(stats_, timeGetTime());
    InvalidateRect(window_, nullptr, FALSE);
}

void TempotrueApp::resetStatistics() {
    tempotrue::resetStatistics(stats_);
    InvalidateRect(window_, nullptr, FALSE);
}

// ---------------------------------------------------------------- slider

void TempotrueApp::mousePress(int x, int y) {
    switch (slider_.press(x, y)) {
    case TempoSlider::Press::Missed: return;
    case TempoSlider::Press::Drag: break;
    case TempoSlider::Press::Step: SetTimer(window_, kSliderTimer, kSliderStepMs, nullptr); break;
    }
    sliderHeld_ = true;
    SetCapture(window_);
}

void TempotrueApp::mouseMove(int x) {
    if (sliderHeld_ && slider_.drag(x)) {
        stats_.tempo = slider_.tempo();
        showTempo();
    }
}

void TempotrueApp::sliderTick() {
    const unsigned before = slider_.tempo();
    if (!slider_.step()) KillTimer(window_, kSliderTimer);
    if (slider_.tempo() != before) {
        stats_.tempo = slider_.tempo();
        showTempo();
    }
}

void TempotrueApp::mouseRelease() {
    if (!sliderHeld_) return;
    sliderHeld_ = false;
    KillTimer(window_, kSliderTimer);
    if (GetCapture() == window_) ReleaseCapture();
    if (slider_.release()) {
        stats_.tempo = slider_.tempo();
        click_.tempoChanged(stats_.tempo);
        showClickState();
    }
}

// ---------------------------------------------------------------- buttons and focus

void TempotrueApp::command(int id) {
    switch (id) {
    case IDC_METRONOME_BUTTON:
        click_.toggle(stats_.tempo);
        showClickState();
        break;
    case IDC_HELP_BUTTON: common::win::openHelp(window_, kHelpFile); break;
    case IDC_PITCH_TEST_BUTTON: startPitchTest(); return;
    default: return;
    }
    // Keys are hits: they go to the window, never to the button just pressed.
    SetFocus(window_);
}

void TempotrueApp::startPitchTest() {
    const std::wstring folder = common::win::programFolder();
    const std::wstring program = pitchTestPath(folder);
    if (common::win::startProgram(program, folder)) {
        DestroyWindow(window_);
        return;
    }
    MessageBoxW(window_, pitchTestFailure(program).c_str(), kWindowTitle, MB_OK | MB_ICONWARNING);
    SetFocus(window_);
}

void TempotrueApp::focusGained(HWND previous) {
    // Focus coming back from one of our own buttons is no return to the program.
    if (previous && IsChild(window_, previous)) return;
    click_.focusGained(stats_.tempo);
    showClickState();
}

}  // namespace tempotrue::win
