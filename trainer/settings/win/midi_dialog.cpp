// "MIDI settings": the MIDI-out and MIDI-in devices, the channel, the MIDI-in switch, how a MIDI
// keyboard's answers are evaluated and the three control keys. OK reopens both devices.
#include "trainer/settings/scroll_laws.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/scroll_action.h"
#include "trainer/sound/note_output.h"

namespace trainer::settings {
namespace {

// Edits the shared configuration through a modal window. Opening it fills the lists, boxes and
// labels from the configuration and the note output; scrolling changes private copies of the three
// control keys and rewrites their labels. OK copies the controls and those keys back, closing the
// MIDI devices before their numbers change and opening them again afterwards, and then the main
// window is repainted. Cancel ends the dialog without touching the configuration.
enum : int {
    kMidiOut = 110,
    kMidiIn = 102,
    kChannel = 105,
    kMidiInOn = 104,
    kEachNote = 125,
    kControlKeys = 127,
    kEvaluateBar = 423,
    kRepeatBar = 425,
    kEraseBar = 424,
    kEvaluateText = 567,
    kRepeatText = 569,
    kEraseText = 568
};

class MidiDialog {
public:
    explicit MidiDialog(DialogTarget target)
        : t_(target),
          evaluate_(target.state.config.evaluateKey),
          repeat_(target.state.config.repeatKey),
          erase_(target.state.config.eraseKey) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_VSCROLL: {
            const HWND bar = reinterpret_cast<HWND>(lParam);
            const ScrollAction action = scrollActionOf(wParam);
            // The three bars send the same message, so the sender's window handle in lParam tells
            // which key to move.
            if (bar == item(d, kEvaluateBar)) evaluate_ = controlKeyAfterScroll(evaluate_, action);
            else if (bar == item(d, kRepeatBar)) repeat_ = controlKeyAfterScroll(repeat_, action);
            else if (bar == item(d, kEraseBar)) erase_ = controlKeyAfterScroll(erase_, action);
            showKeys(d);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                commit(d);
                EndDialog(d, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(d, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        const TrainerState& s = t_.state;
        const ConfigBlock& c = s.config;
        std::vector<std::string> outputs{"PC Speaker", "Midi Mapper"};
        if (s.noteOutput) outputs = s.noteOutput->deviceList();
        // The device number is the list index less two, so the two fixed entries must exist even
        // when the reported list is shorter.
        if (outputs.size() < 2) outputs = {"PC Speaker", "Midi Mapper"};
        const bool speaker = s.noteOutput && !s.noteOutput->useMidi;
        // The speaker takes index 0 whatever device is stored. Otherwise device -1 gives index 1,
        // the mapper, and device 0 gives index 2.
        fillComboList(d, kMidiOut, outputs, speaker ? 0 : c.midiOutDevice + 2);
        std::vector<std::string> inputs = s.midiInDevices;
        inputs.emplace_back("None");
        // "None" is the last entry: with two inputs listed, a negative device number selects index
        // 2.
        fillComboList(d, kMidiIn, inputs, c.midiInDevice >= 0 ? c.midiInDevice : static_cast<int>(inputs.size()) - 1);
        // The mask keeps the index within 0 to 15; a stored channel 9 selects the tenth entry.
        fillComboList(d, kChannel, numberNames(1, 16), c.midiChannel & 15);
        setChecked(d, kMidiInOn, !s.noteOutput || s.noteOutput->midiInEnabled != 0);
        checkRadio(d, kEachNote, kControlKeys, c.evaluateEachNote ? 0 : 2);
        for (int bar : {kEvaluateBar, kRepeatBar, kEraseBar})
            SetScrollRange(item(d, bar), SB_CTL, 0, kHighestControlKey, FALSE);
        showKeys(d);
    }

    void showKeys(HWND d) {
        const bool sharps = t_.state.config.sharps != 0;
        SetWindowTextA(item(d, kEvaluateText), midiKeyLabel(evaluate_, sharps).c_str());
        SetWindowTextA(item(d, kRepeatText), midiKeyLabel(repeat_, sharps).c_str());
        SetWindowTextA(item(d, kEraseText), midiKeyLabel(erase_, sharps).c_str());
    }

    void commit(HWND d) {
        TrainerState& s = t_.state;
        ConfigBlock& c = s.config;
        const int out = comboIndex(d, kMidiOut);
        const int in = comboIndex(d, kMidiIn);
        // The order is close, change the number, open. Neither call takes a device number, so the
        // configuration must already hold the new one when the output is opened.
        if (s.noteOutput) s.noteOutput->closeMidiOut();
        // This reverses the offset used in init: index 0 stores -2, index 1 stores -1 and index 2
        // stores 0. With no selection the old device stays.
        if (out >= 0) c.midiOutDevice = out - 2;
        if (s.noteOutput) s.noteOutput->openMidiOut();
        t_.actions.closeMidiIn();
        if (in >= 0) c.midiInDevice = in;
        t_.actions.openMidiIn();
        if (comboIndex(d, kChannel) >= 0) c.midiChannel = static_cast<std::uint16_t>(comboIndex(d, kChannel));
        if (s.noteOutput) s.noteOutput->midiInEnabled = isChecked(d, kMidiInOn);
        c.evaluateEachNote = isChecked(d, kEachNote);
        c.evaluateKey = static_cast<std::uint16_t>(evaluate_);
        c.repeatKey = static_cast<std::uint16_t>(repeat_);
        c.eraseKey = static_cast<std::uint16_t>(erase_);
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDeviceDialogColour};
    // Working copies of the keys; they reach the configuration in commit, so Cancel simply drops
    // them.
    int evaluate_, repeat_, erase_;
};

}  // namespace

void runMidiDialog(HWND owner, DialogTarget target) {
    MidiDialog dialog(target);
    if (common::win::runModalDialog(target.instance(), L"MidiDlg", owner, dialog) == IDOK)
        repaintMainWindow(target.state);
}

}  // namespace trainer::settings
