// The main window of the ear trainer: message dispatch, menu commands, the press handler of the
// main screen, the close confirmation, the first paint's device set-up and the shut-down.
#include <windowsx.h>

#include <utility>

#include "common/file_io.h"

#include "common/win/help_opener.h"
#include "common/win/wide_text.h"
#include "trainer/display/win/display_hooks.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/model/help_topic.h"
#include "trainer/settings/win/option_dialogs.h"
#include "trainer/shell/menu_ids.h"
#include "trainer/shell/menu_model.h"
#include "trainer/shell/win/trainer_program.h"

#include "trainer/display/display_state.h"
#include "trainer/display/name_buttons.h"
#include "trainer/display/score_panel.h"
#include "trainer/display/screen_layout.h"

namespace trainer {

// ---- actions ----------------------------------------------------------------------------------

void ProgramActions::closeMicrophone() {
    // With the device already closed only the flag is brought into line. MIDI is left alone,
    // because this call did not interrupt it.
    if (!p_.microphone.isOpen()) {
        p_.state.micOpen = false;
        return;
    }
    p_.microphone.close();
    p_.state.micOpen = false;
    // The microphone settings may have turned MIDI off while it was open.
    if (p_.state.config.micTurnsOffMidi) {
        p_.noteOutput.openMidiOut();
        // openMidiIn refuses while usesMicrophone() holds and the setting is on, so MIDI in comes
        // back here only if the caller has already switched the input mode.
        openMidiIn();
    }
}

bool ProgramActions::openMicrophone() {
    TrainerState& s = p_.state;
    // Nothing has been changed yet, so this return needs no clean-up. The buffers exist once
    // finishDeviceSetup has allocated them.
    if (!s.waveInPresent || !p_.microphone.buffersAllocated()) return false;
    // Read once, so that the failure paths below reopen MIDI exactly when this call has closed it.
    const bool midiOff = s.config.micTurnsOffMidi != 0;
    if (midiOff) {
        closeMidiIn();
        p_.noteOutput.closeMidiOut();
    }
    if (!p_.microphone.openDevice(p_.window())) {
        s.micOpen = false;
        MessageBeep(MB_OK);
        if (midiOff) {
            p_.noteOutput.openMidiOut();
            openMidiIn();
        }
        return false;
    }
    // The mode changes after the device has opened, so a failed open above has no mode to restore.
    s.setCurrentMode(InputMode::Microphone);
    // The buffer is queued before recording starts, so the first samples have somewhere to go. If
    // queueing fails, start() is not tried.
    if (!p_.microphone.queue(p_.micBufferBytes()) || !p_.microphone.start()) {
        p_.microphone.close();
        s.micOpen = false;
        // The mode must leave Microphone before openMidiIn is called below, or that call would
        // return without opening anything.
        if (s.drillType == DrillType::Rhythm) s.setCurrentMode(kDrum);
        else s.setCurrentMode(s.guitarPreference ? InputMode::Guitar : InputMode::Piano);
        if (midiOff) {
            p_.noteOutput.openMidiOut();
            openMidiIn();
        }
        return false;
    }
    // Set last, because requeueMicBuffer and the MM_WIM_DATA handler take this flag to mean that
    // the device is recording.
    s.micOpen = true;
    s.bufferHeld = false;
    // A note or syllable from before the device was closed does not carry over.
    s.pitch.holdCount = 0;
    s.onsets = {};
    return true;
}

void ProgramActions::requeueMicBuffer() {
    // Callers need not check the microphone first: when it is closed, or another input is in use,
    // this does nothing and bufferHeld keeps its value.
    if (!p_.state.micOpen || !p_.state.usesMicrophone()) return;
    p_.microphone.queue(p_.micBufferBytes());
    p_.state.bufferHeld = false;
}

void ProgramActions::closeMidiIn() {
    p_.midiIn.close();
    // The state holds a copy of the handle, which must not outlive the device.
    p_.state.midiInHandle = 0;
}

void ProgramActions::openMidiIn() {
    TrainerState& s = p_.state;
    if (!p_.noteOutput.midiInEnabled) return;
    // With this setting MIDI in and the microphone exclude each other, so callers must set the
    // input mode before calling.
    if (s.usesMicrophone() && s.config.micTurnsOffMidi) return;
    // The last entry of the list is "None".
    if (s.midiInDevices.size() < 2 || static_cast<std::size_t>(s.config.midiInDevice) + 1 >= s.midiInDevices.size())
        return;
    // With two devices and "None" the list has three entries: 0 and 1 get here, 2 has returned
    // above because 2 + 1 >= 3. A failed open clears midiInEnabled, so later calls return at the
    // top instead of trying again.
    if (p_.midiIn.open(p_.window(), static_cast<unsigned>(s.config.midiInDevice)))
        s.midiInHandle = reinterpret_cast<std::uintptr_t>(p_.midiIn.handle());
    else p_.noteOutput.midiInEnabled = 0;
}

void ProgramActions::killBeatClockTimer(std::uint16_t timerId) { p_.killBeatTimer(timerId); }

void ProgramActions::redrawScreen() {
    // The flag is up just for the paint that RDW_UPDATENOW forces inside the next call; later
    // paints find it cleared.
    p_.state.redrawAll = true;
    RedrawWindow(p_.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    p_.state.redrawAll = false;
    applyMenuState(p_.window(), p_.state);
}

void ProgramActions::redrawLevels() {
    // The drill hears of the new level before the repaint, so the paint shows the state it leaves
    // behind. Unlike redrawScreen, this does not raise redrawAll.
    drills::levelChanged(p_.state);
    RedrawWindow(p_.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ProgramActions::setArrowCursor() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }
void ProgramActions::refreshMenus() { applyMenuState(p_.window(), p_.state); }

void ProgramActions::information(std::string_view caption, std::string_view text) {
    MessageBoxW(p_.window(), common::win::widenUtf8(text).c_str(), common::win::widenUtf8(caption).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

void ProgramActions::newQuestion() { drills::newQuestion(p_.state); }
void ProgramActions::repeatQuestion() { drills::repeatQuestion(p_.state); }
void ProgramActions::evaluateAnswer() { drills::evaluateAnswer(p_.state); }
void ProgramActions::answerInterval(int semitones) { drills::answerInterval(p_.state, semitones); }
void ProgramActions::tap() { drills::tap(p_.state); }
void ProgramActions::evaluateSung() { drills::evaluateSung(p_.state); }
void ProgramActions::toggleRepeatSteadily() { drills::toggleRepeatSteadily(p_.state); }
void ProgramActions::toggleMuted() { drills::toggleMuted(p_.state); }
void ProgramActions::eraseTaps() { drills::eraseTaps(p_.state); }

namespace {

// ---- first paint: the devices that need the window ----------------------------------------------

void finishDeviceSetup(TrainerProgram& p) {
    TrainerState& s = p.state;
    HWND window = p.window();
    // Microphone: buffers, then one trial open with MIDI closed around it.
    if (s.waveInPresent) {
        // Without buffers the microphone counts as absent from here on, and openMicrophone returns
        // false at once.
        if (!p.microphone.allocateBuffers()) {
            s.waveInPresent = false;
            MessageBoxW(window, L"The microphone is not available!", L"Aurelon", MB_OK | MB_ICONEXCLAMATION);
        } else {
            p.actions.closeMidiIn();
            p.noteOutput.closeMidiOut();
            // A failed trial shows the message but leaves waveInPresent set, so the user can still
            // try the microphone later.
            if (!p.microphone.openDevice(window)) {
                MessageBoxW(window, L"The microphone is not available!", L"Aurelon", MB_OK | MB_ICONEXCLAMATION);
            } else {
                p.microphone.close();
            }
            // MIDI out returns whether or not the trial succeeded; MIDI in waits until its device
            // list exists.
            p.noteOutput.openMidiOut();
        }
    }
    // MIDI in: the device list, then the configured device.
    s.midiInDevices = p.midiIn.buildList();
    // The list always ends with "None", so size() - 1 cannot wrap below zero and is the index of
    // "None": 2 when there are two devices.
    s.config.midiInDevice = sound::clampedMidiInDevice(s.config.midiInDevice, s.midiInDevices.size() - 1);
    p.actions.openMidiIn();
    if (s.usesMicrophone()) p.actions.openMicrophone();
    s.firstPaintDone = true;
}

void paint(TrainerProgram& p) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(p.window(), &ps);
    paintMainScreen(dc, p.state);
    EndPaint(p.window(), &ps);
    // Painting has ended by now, so the boxes and the show that may follow run with no paint in
    // progress.
    applyMenuState(p.window(), p.state);
    if (!p.state.firstPaintDone) {
        // The intro or the greeting; a window being closed meanwhile gets no first question.
        const bool open = playFirstPaintShow(p.window(), p.state);
        // The devices are set up even when the window is being closed; just the first question
        // depends on the show's result.
        finishDeviceSetup(p);
        // The first question, unless the display's first paint (intro, greeting) set one up.
        if (open && !p.state.questionPending) drills::newQuestion(p.state);
    } else if (p.state.usesMicrophone() && p.state.bufferHeld) {
        // A buffer that arrived while the program was busy was held back; this paint puts it into
        // the queue again.
        p.actions.requeueMicBuffer();
    }
}

// ---- close confirmation and shut-down -----------------------------------------------------------

void closeConfirmation(TrainerProgram& p) {
    TrainerState& s = p.state;
    auto file = common::readFileBytes(s.configPath, 1u << 16);
    if (!settingsChangedAtClose(s, file)) {
        DestroyWindow(p.window());
        return;
    }
    int answer = MessageBoxW(p.window(), L"Some settings have changed.\nSave the new configuration?",
                             L"Aurelon - before quitting", MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel, a cancelled save dialog and a failed save all keep the window open, so changed
    // settings are not lost by accident. DestroyWindow sends WM_DESTROY, which leads to shutDown.
    if (answer == IDNO || (answer == IDYES && runSaveDialog(p))) DestroyWindow(p.window());
}

void shutDown(TrainerProgram& p) {
    TrainerState& s = p.state;
    // The files are written first, while the state is still as the user left it.
    writeShutdownFiles(s);
    KillTimer(p.window(), kTapTimeoutTimer);
    KillTimer(p.window(), kTestBlinkTimer);
    // An id of 0 means that no timer is armed. The beat clock holds a pointer to the MIDI out
    // handle, so it has to stop before closeMidiOut.
    if (std::uint16_t id = s.beatBlock.timerId.load()) {
        p.killBeatTimer(id);
        s.beatBlock.timerId.store(0);
    }
    p.noteOutput.closeMidiOut();
    p.actions.closeMidiIn();
    // Stop, reset, unprepare, close, then free the buffers.
    p.microphone.freeBuffers();
    s.micOpen = false;
}

// ---- the press handler of the main screen -------------------------------------------------------

void pressContinue(TrainerProgram& p, int x, int y) {
    const display::Rect button = display::scorePanelLayout().continueButton;
    if (!button.contains(x, y)) return;
    TrainerState& s = p.state;
    // Cleared before the buffer is queued again, because MM_WIM_DATA holds back buffers that
    // arrive while busy is set.
    s.busy = 0;
    InvalidateRect(p.window(), nullptr, FALSE);
    if (s.usesMicrophone()) p.actions.requeueMicBuffer();
    if (s.noteOutput && s.noteOutput->testMode) SetTimer(p.window(), kTestBlinkTimer, 300, nullptr);
}

// The areas are tried in a fixed order and the first hit takes the press; what is left goes to the
// drill's own surface. While busy is set, the Continue button alone responds.
void leftButtonDown(TrainerProgram& p, int x, int y) {
    TrainerState& s = p.state;
    if (s.busy) {
        pressContinue(p, x, y);
        return;
    }
    // The cast relies on both enums numbering the drills alike; the tabs, levels and input icons
    // below are converted in the same way.
    const auto drill = static_cast<display::Drill>(s.drillType);
    if (auto button = display::leftButtonAt(x, y)) {
        // A press just marks the button, and leftButtonUp runs its action. The index is kept here
        // for the release and in the display state, when there is one, for drawing.
        p.pressedButton = static_cast<int>(*button);
        if (s.display) s.display->pressedButton = *button;
        InvalidateRect(p.window(), nullptr, FALSE);
        return;
    }
    if (auto tab = display::drillTabAt(x, y)) {
        selectDrill(s, static_cast<DrillType>(*tab), p.actions);
        return;
    }
    if (auto level = display::levelAt(x, y)) {
        selectLevel(s, static_cast<std::uint16_t>(*level), p.actions);
        return;
    }
    if (auto mode = display::inputIconAt(drill, x, y)) {
        switchInputMode(s, static_cast<InputMode>(*mode), p.actions);
        return;
    }
    // The kind buttons of the intervals screen and the style buttons of the chords screen
    // (0 melodic / arpeggio, 1 harmonic).
    if (auto kind = display::kindSelectorAt(drill, s.currentMode() == InputMode::Name, x, y)) {
        if (s.drillType == DrillType::Intervals)
            selectIntervalKind(s, *kind == 0 ? IntervalKind::Melodic : IntervalKind::Harmonic, p.actions);
        else selectChordStyle(s, *kind == 0, p.actions);
        return;
    }
    // The last argument tells the mouse buttons apart: false for left, true for right.
    drills::surfacePress(s, x, y, false);
}

void leftButtonUp(TrainerProgram& p, int x, int y) {
    TrainerState& s = p.state;
    // The mark is taken and cleared in one step, so each press is used once, wherever the release
    // happens.
    const int pressed = std::exchange(p.pressedButton, -1);
    if (pressed >= 0) {
        if (s.display) s.display->pressedButton.reset();
        InvalidateRect(p.window(), nullptr, FALSE);
        // Paints the button as released before its action runs, which may take a while.
        UpdateWindow(p.window());
        auto still = display::leftButtonAt(x, y);
        // Sliding off the button before letting go cancels the press: pressed on New and released
        // on Repeat, neither runs.
        if (!still || static_cast<int>(*still) != pressed || s.busy) return;
        switch (static_cast<display::LeftButton>(pressed)) {
        case display::LeftButton::New:
            if (s.drillType == DrillType::Rhythm) moveBarToLastBeat(s.beatBlock);
            drills::newQuestion(s);
            break;
        case display::LeftButton::Repeat: drills::repeatQuestion(s); break;
        case display::LeftButton::Test: drills::startOrStopTest(s); break;
        case display::LeftButton::Show: drills::showScore(s); break;
        }
        return;
    }
    drills::surfaceRelease(s, x, y, false);
}

// ---- menu commands ------------------------------------------------------------------------------

void command(TrainerProgram& p, int id) {
    TrainerState& s = p.state;
    InputMode mode{};
    // Input modes are looked up first, since the same id is judged by the current drill. Ids that
    // are neither a mode nor an option dialog reach the switch below.
    if (inputModeForCommand(s.drillType, id, mode)) {
        switchInputMode(s, mode, p.actions);
        return;
    }
    if (auto dialog = optionDialogForCommand(id)) {
        settings::runOptionDialog(p.window(), s, *dialog, p.actions);
        if (s.drillSettingsChanged) {
            // The dialog reports changes through this flag. It is cleared before the redraw so
            // that one change brings one new question.
            s.drillSettingsChanged = false;
            p.actions.redrawScreen();
            drills::newQuestion(s);
        }
        applyMenuState(p.window(), s);
        return;
    }
    switch (id) {
    case IDM_OPEN_CONFIGURATION: runOpenConfiguration(p); break;
    case IDM_SAVE_CONFIGURATION: runSaveDialog(p); break;
    case IDM_EXIT: closeConfirmation(p); break;
    case IDM_HELP:
        if (s.busy) break;
        common::win::openHelp(p.window(), kHelpFile, helpMenuKeyword(s));
        // A buffer may have been held back in the meantime, so recording is resumed; with the
        // microphone closed this has no effect.
        p.actions.requeueMicBuffer();
        break;
    case IDM_ABOUT:
        MessageBoxW(p.window(), L"AURELON 3.0\nEar trainer\nVersion 3.0", L"About Aurelon", MB_OK | MB_ICONINFORMATION);
        p.actions.requeueMicBuffer();
        break;
    default: break;  // other ids are ignored
    }
}

}  // namespace

LRESULT TrainerProgram::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrainerProgram* p = this;
    // Until CreateWindowEx has returned and the handle is kept, the window is left to the system.
    if (!p->state.window) return DefWindowProcW(window, message, wParam, lParam);
    TrainerState& s = p->state;
    switch (message) {
    case WM_PAINT: paint(*p); return 0;
    case WM_SIZE: return 0;
    case WM_CLOSE:
        // A close sent while the intro plays waits in the queue, where the intro sees it and ends.
        if (s.introPlaying) PostMessageW(window, WM_CLOSE, 0, 0);
        else closeConfirmation(*p);
        return 0;
    case WM_DESTROY: {
        // The parting comment's setting is read before anything is freed.
        const bool parting = s.config.voiceComments != 0;
        shutDown(*p);
        // The parting comment plays after shutDown has closed MIDI and the microphone.
        if (parting) p->noteOutput.playParting();
        PostQuitMessage(0);
        return 0;
    }
    case WM_KEYDOWN:
        // Bit 30 of lParam is set when the key was already down, which marks auto-repeat. A
        // negative GetKeyState means that Shift is held.
        onKeyDown(s, static_cast<unsigned>(wParam), (lParam & (1L << 30)) != 0, GetKeyState(VK_SHIFT) < 0, p->actions);
        return 0;
    case WM_KEYUP: onKeyUp(s, static_cast<unsigned>(wParam), p->actions); return 0;
    case WM_COMMAND: command(*p, LOWORD(wParam)); return 0;
    case WM_TIMER: drills::onTimer(s, wParam); return 0;
    // These macros keep the sign, so positions left of or above the client area arrive as negative
    // numbers.
    case WM_MOUSEMOVE: drills::surfaceMove(s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam); return 0;
    case WM_LBUTTONDOWN: leftButtonDown(*p, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: leftButtonUp(*p, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_RBUTTONDOWN:
        if (!s.busy) drills::surfacePress(s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), true);
        return 0;
    case WM_RBUTTONUP:
        if (!s.busy) drills::surfaceRelease(s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), true);
        return 0;
    case MM_WIM_DATA: {
        auto* buffer = reinterpret_cast<WAVEHDR*>(lParam);
        auto device = reinterpret_cast<HWAVEIN>(wParam);
        // Until the detectors take a buffer, it goes straight back into the queue.
        // A buffer handed back by a reset or a close, or a message from an earlier opening, is
        // dropped: only the buffer in flight, filled, is analysed and queued again.
        const auto samples = p->microphone.takeFilled(device, buffer);
        // A true result leaves the buffer to the drill hooks. When busy is set, the first test
        // fails and the buffer is marked as held; the next paint or the Continue button queues it
        // again.
        if (!drills::onWaveData(s, samples) && s.micOpen && !s.busy) p->actions.requeueMicBuffer();
        else if (s.busy) s.bufferHeld = true;
        return 0;
    }
    case MM_MIM_DATA: drills::onMidiIn(s, static_cast<DWORD>(lParam)); return 0;
    case kMsgBeatNoteOn:
    case kMsgBeatNoteOff: drills::onBeatClockNote(s, message, wParam); return 0;
    case kMsgPatternEnd: {
        // The rhythm drill's own mode is read, not the current one, because the user may have
        // changed drills before this message arrived.
        const InputMode rhythmMode = s.config.modeOf(DrillType::Rhythm);
        if (rhythmMode != InputMode::Notation) drills::patternEnded(s);
        // The microphone opens after the pattern has ended, and not at all if another drill has
        // been chosen by then.
        if (rhythmMode == InputMode::Microphone && s.drillType == DrillType::Rhythm && !s.micOpen)
            p->actions.openMicrophone();
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace trainer
