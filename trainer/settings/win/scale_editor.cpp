// "Custom Scales": twelve note buttons of one octave, the library's scales in an editable list,
// Play Scale, and Save, which stores the scale (replace, rename or append) and closes. The scale
// library is written at once as well as at the end of the program, so a saved scale is never lost.
#include "common/note_names.h"
#include "trainer/model/trainer_files.h"
#include "trainer/settings/library_files.h"
#include "trainer/settings/library_saves.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/sound/note_output.h"

#include "common/win/gdi_guard.h"
#include "common/win/window_text.h"

namespace trainer::settings {
namespace {

// Edits a scale as a mask of twelve bits, one for each note button. Pressing a button flips its
// bit and sounds the note; choosing a name loads that scale's mask; and the buttons take their
// text colour from the mask. Playing runs inside the button's own command handler, so the code
// repaints the buttons itself and looks in the message queue for a click that stops it. A
// successful save updates the library in memory, tries to write the file and closes the window.
enum : int { kFirstNote = 1000, kNames = 440, kPlay = 107, kCancel = 108 };
constexpr int kNotes = 12;
// Button k sounds MIDI note 60 + k, from middle C up to the B at 71.
constexpr std::uint8_t kTonic = 60;
constexpr std::uint8_t kNoteVelocity = 120;

class ScaleEditor {
public:
    explicit ScaleEditor(DialogTarget target) : t_(target) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_DRAWITEM: return drawNote(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_COMMAND: return command(d, LOWORD(wParam), HIWORD(wParam));
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        std::vector<std::string> names;
        // Names are listed in library order, so a list position is used directly as an index into
        // scales.
        for (const ScaleRecord& s : t_.state.scales) names.push_back(s.name);
        HWND combo = item(d, kNames);
        common::win::fillCombo(combo, names);
        SendMessageW(combo, CB_LIMITTEXT, kEditorNameChars, 0);
    }

    // Bit k stands for button k: a major scale on C is 0x0AB5, with bits 0, 2, 4, 5, 7, 9 and 11
    // set.
    bool inScale(int k) const { return (mask_ >> k) & 1u; }

    INT_PTR drawNote(const DRAWITEMSTRUCT& draw) {
        const int k = static_cast<int>(draw.CtlID) - kFirstNote;
        if (k < 0 || k >= kNotes) return FALSE;
        RECT r = draw.rcItem;
        {
            common::win::GdiObject<HBRUSH> face(CreateSolidBrush(RGB(128, 128, 128)));
            FillRect(draw.hDC, &r, face.get());
        }
        // The button also looks pressed while its note sounds, which shows the progress of Play
        // Scale.
        const bool pressed = (draw.itemState & ODS_SELECTED) != 0 || k == sounding_;
        DrawEdge(draw.hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // The font is declared before the selection, so it is destroyed after it; GDI must not
        // delete a font that is still selected.
        common::win::GdiObject<HFONT> font(CreateFontW(8, 6, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                       DEFAULT_PITCH | FF_SWISS, L"Helv"));
        common::win::Selection useFont(draw.hDC, font.get());
        SetBkMode(draw.hDC, TRANSPARENT);
        SetTextColor(draw.hDC, inScale(k) ? RGB(255, 255, 255) : RGB(0, 0, 0));
        const std::wstring label(common::kSharpNoteNames[static_cast<std::size_t>(k)].begin(),
                                 common::kSharpNoteNames[static_cast<std::size_t>(k)].end());
        DrawTextW(draw.hDC, label.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    }

    void redrawNotes(HWND d) {
        for (int k = 0; k < kNotes; ++k) InvalidateRect(item(d, kFirstNote + k), nullptr, FALSE);
    }

    // Sounds one note and shows its button sunken meanwhile. With k = -1 no button is touched, and
    // without a note output just the drawing is done.
    void sound(HWND d, int k, std::uint8_t note, std::uint32_t holdMs) {
        sound::NoteOutput* out = t_.state.noteOutput;
        sounding_ = k;
        if (k >= 0) {
            InvalidateRect(item(d, kFirstNote + k), nullptr, FALSE);
            // UpdateWindow paints at once; an invalidated button would otherwise wait for the
            // message loop, which does not run until the handler returns.
            UpdateWindow(item(d, kFirstNote + k));
        }
        if (out) {
            out->noteOn(noteOnStatus(t_.state), note, kNoteVelocity);
            out->pause(holdMs);
            out->noteOff(noteOffStatus(t_.state), note, 0);
        }
        // Reset before the second repaint, or the button would be drawn sunken again.
        sounding_ = -1;
        if (k >= 0) {
            InvalidateRect(item(d, kFirstNote + k), nullptr, FALSE);
            UpdateWindow(item(d, kFirstNote + k));
        }
    }

    // A left-button press in the dialog while the scale plays stops it.
    bool stopAsked(HWND d) {
        MSG msg;
        bool stop = false;
        // The loop takes all waiting left-button presses off the queue, so they never reach the
        // control they were meant for. A press on the Stop button therefore ends the playing
        // without starting it anew.
        while (PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE))
            if (msg.hwnd == d || IsChild(d, msg.hwnd)) stop = true;
        return stop;
    }

    void play(HWND d) {
        // A nested call while the scale is playing returns at once.
        if (playing_) return;
        playing_ = true;
        SetWindowTextW(item(d, kPlay), L"Stop");
        std::vector<int> order;
        for (int k = 0; k < kNotes; ++k)
            if (inScale(k)) order.push_back(k);
        if (!order.empty()) {
            std::vector<std::pair<int, int>> steps;  // button, MIDI note
            for (int k : order) steps.emplace_back(k, kTonic + k);
            // The octave above the lowest chosen note crowns the scale and has no button. Notes 0,
            // 4 and 7 play as 60, 64, 67, 72, 67, 64, 60.
            steps.emplace_back(-1, kTonic + 12 + order.front());
            for (auto it = order.rbegin(); it != order.rend(); ++it) steps.emplace_back(*it, kTonic + *it);
            for (const auto& [button, note] : steps) {
                sound(d, button, static_cast<std::uint8_t>(note), 350);
                if (t_.state.noteOutput) t_.state.noteOutput->pause(50);
                // Asked after each note, so the one that is sounding is finished first.
                if (stopAsked(d)) break;
            }
        }
        SetWindowTextW(item(d, kPlay), L"Play Scale");
        playing_ = false;
    }

    void save(HWND d) {
        const std::string name = common::win::windowTextAnsi(item(d, kNames), kEditorNameChars);
        const SaveResult r = saveScale(t_.state.scales, selected_, name, mask_);
        switch (r.refusal) {
        case Refusal::EmptyName:
            MessageBoxW(d, L"Type a name for the scale under \"Save As\".", L"Custom Scales", MB_OK);
            return;
        case Refusal::NothingEntered:
            MessageBoxW(d, L"Choose at least one note of the scale.", L"Custom Scales", MB_OK);
            return;
        case Refusal::LibraryFull:
            MessageBoxW(d,
                        L"The library holds 49 scales: no more can be added.\nChoose a scale to change or rename it.",
                        L"Custom Scales", MB_OK);
            return;
        default: break;
        }
        // A failed write brings a warning but still closes with OK, because the scale is already
        // in the library in memory.
        if (!writeScaleLibrary(t_.state))
            MessageBoxW(d,
                        L"The scale is kept, but \"scales.auc\" could not be written now;\nit is written again when "
                        L"the program ends.",
                        L"Custom Scales", MB_OK | MB_ICONWARNING);
        EndDialog(d, IDOK);
    }

    INT_PTR command(HWND d, int id, int code) {
        if (id >= kFirstNote && id < kFirstNote + kNotes) {
            const int k = id - kFirstNote;
            // The bit is flipped before the note sounds, so the repaint in sound already shows the
            // new text colour.
            mask_ = static_cast<std::uint16_t>(mask_ ^ (1u << k));
            sound(d, k, static_cast<std::uint8_t>(kTonic + k), 250);
            return TRUE;
        }
        switch (id) {
        case kNames:
            if (code == CBN_SELCHANGE) {
                selected_ = common::win::comboSelection(item(d, kNames));
                // Without a valid selection the notes chosen so far stay.
                if (selected_ >= 0 && static_cast<std::size_t>(selected_) < t_.state.scales.size())
                    mask_ = static_cast<std::uint16_t>(
                        t_.state.scales[static_cast<std::size_t>(selected_)].pitchClasses & 0x0FFF);
                redrawNotes(d);
            }
            return TRUE;
        case kPlay: play(d); return TRUE;
        case IDOK: save(d); return TRUE;
        case kCancel:
        // Nothing needs undoing: a save that succeeds closes the dialog, so the library has not
        // changed when Cancel is pressed.
        case IDCANCEL: EndDialog(d, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kEditorColour};
    std::uint16_t mask_ = 0;  // the scale starts empty
    int selected_ = -1;
    int sounding_ = -1;
    bool playing_ = false;
};

}  // namespace

void runScaleEditor(HWND owner, DialogTarget target) {
    // Declared before the editor, it lasts until the dialog has closed and the editor is
    // destroyed.
    MicrophonePause pause(target);
    ScaleEditor editor(target);
    common::win::runModalDialog(target.instance(), L"Scales", owner, editor);
}

}  // namespace trainer::settings
