// "Custom - Melody": melodic lines entered on the small keyboard or fretboard (a right press adds
// the note), named and stored with SAVE; OK writes melodies.auc, Cancel puts the library back as
// it was when the editor opened.
#include <windowsx.h>

#include "common/note_names.h"
#include "common/win/gdi_guard.h"
#include "common/win/help_opener.h"
#include "common/win/wide_text.h"
#include "common/win/window_text.h"
#include "trainer/model/help_topic.h"
#include "trainer/model/trainer_files.h"
#include "trainer/settings/library_files.h"
#include "trainer/settings/library_saves.h"
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/editor_surface.h"
#include "trainer/sound/note_output.h"

namespace trainer::settings {
namespace {

enum : int {
    kLevel = 120,
    kPiano = 1001,
    kGuitar = 1002,
    kPicture = 1000,
    kStrip = 967,
    kNames = 118,
    kPlay = 119,
    kEraseLast = 122,
    kEraseAll = 116,
    kSave = 121,
    kHelp = 1456
};

// Collects notes in notes_ and works directly on the library in the trainer state. A press on the
// surface sounds a note and may append it, SAVE stores notes_ as a record through saveMelody, and
// OK writes the library to its file. Because the state changes while the dialog is open, Cancel
// has to restore the library and the two instrument programs from copies taken in the constructor.
class MelodyEditor {
public:
    explicit MelodyEditor(DialogTarget target)
        : t_(target),
          snapshot_(target.state.melodies),
          instruments_{target.state.config.computerProgram, target.state.config.myProgram} {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_PAINT: paint(d); return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            press(d, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_RBUTTONDOWN);
            return TRUE;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: release(d); return TRUE;
        case WM_COMMAND: return command(d, LOWORD(wParam), HIWORD(wParam));
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        const TrainerState& s = t_.state;
        level_ = s.levels[kSlotMelody] < kLevelCount ? s.levels[kSlotMelody] : kDefaultLevel;
        fillComboList(d, kLevel, levelNames(), static_cast<int>(level_));
        // The editor opens on the fretboard if the melody drill uses the guitar, and on the
        // keyboard for other input modes.
        guitar_ = s.config.modeOf(DrillType::Melody) == InputMode::Guitar;
        checkRadio(d, kPiano, kGuitar, guitar_ ? 1 : 0);
        SendMessageW(item(d, kNames), CB_LIMITTEXT, kEditorNameChars, 0);
        fillNames(d);
    }

    // Rebuilds levelIndexes_ and the name list together, so that position k in the list is library
    // index levelIndexes_[k]. The selection is cleared because it referred to the previous list;
    // notes_ stays, so a line already entered can be saved at another level.
    void fillNames(HWND d) {
        levelIndexes_ = indexesOfLevel(t_.state.melodies, static_cast<std::uint16_t>(level_));
        std::vector<std::string> names;
        for (int i : levelIndexes_) names.push_back(t_.state.melodies[static_cast<std::size_t>(i)].name);
        common::win::fillCombo(item(d, kNames), names);
        selected_ = -1;
    }

    POINT origin(HWND d) const { return surfaceOrigin(d, kPicture); }

    RECT stripRect(HWND d) const {
        // Dialog units, 148 wide and 21 high, turned into pixels by MapDialogRect so that the
        // strip follows the dialog font.
        RECT r{15, 81, 15 + 148, 81 + 21};
        MapDialogRect(d, &r);
        return r;
    }

    void paint(HWND d) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(d, &ps);
        SurfaceLook look;
        if (held_ && !guitar_) look.keysDown = 1u << *held_;
        if (heldCell_) look.held = heldCell_;
        if (guitar_) drawSmallFretboard(dc, origin(d), look);
        else drawSmallKeyboard(dc, origin(d), look);
        paintStrip(d, dc);
        EndPaint(d, &ps);
    }

    void paintStrip(HWND d, HDC dc) {
        const RECT strip = stripRect(d);
        common::win::GdiObject<HBRUSH> grey(CreateSolidBrush(RGB(192, 192, 192)));
        FillRect(dc, &strip, grey.get());
        // The font belongs to the dialog, so it is selected but not wrapped for deletion.
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(d, WM_GETFONT, 0, 0));
        common::win::Selection useFont(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        const auto& names = t_.state.config.sharps ? common::kSharpNoteNames : common::kFlatNoteNames;
        for (std::size_t k = 0; k < notes_.size(); ++k) {
            // Names stand 14 dialog units apart from x 22, so the third is at 50. MapDialogRect
            // needs a rectangle, but just the corner is used.
            RECT at{22 + 14 * static_cast<int>(k), 87, 0, 0};
            MapDialogRect(d, &at);
            // The remainder drops the octave: notes 60 and 72 both take entry 0.
            const std::string_view name = names[notes_[k] % 12];
            TextOutA(dc, at.left, at.top, name.data(), static_cast<int>(name.size()));
        }
    }

    void redrawStrip(HWND d) {
        const RECT strip = stripRect(d);
        // No background erase is asked for, as paintStrip fills the whole strip itself.
        InvalidateRect(d, &strip, FALSE);
    }

    void redrawSurface(HWND d) {
        // Both areas are joined because a switch between piano and guitar must also clear what the
        // other, differently sized surface left behind; TRUE erases the background for that.
        const RECT r = surfaceRect(origin(d), true);
        const RECT k = surfaceRect(origin(d), false);
        RECT both;
        UnionRect(&both, &r, &k);
        InvalidateRect(d, &both, TRUE);
    }

    void press(HWND d, int x, int y, bool right) {
        const POINT o = origin(d);
        std::optional<int> note;
        if (guitar_) {
            // The hit test is relative to the origin the drawing uses, so clicks match the
            // picture; a press outside it gives no note.
            heldCell_ = smallFretAt(x - o.x, y - o.y);
            if (heldCell_) note = smallFretMidi(*heldCell_);
        } else {
            held_ = smallKeyAt(x - o.x, y - o.y);
            if (held_) note = kSmallKeyboardLowest + *held_;
        }
        if (!note) return;
        // With the mouse captured, the button-up message arrives even if the pointer has left the
        // dialog; without it the note could go on sounding.
        SetCapture(d);
        sounding_ = static_cast<std::uint8_t>(*note);
        if (sound::NoteOutput* out = t_.state.noteOutput) {
            // The program change comes before the note so that it sounds with myProgram; play uses
            // computerProgram instead. The & 127 keeps the values within the 7 bits of a MIDI data
            // byte.
            out->noteOn(programChangeStatus(t_.state), static_cast<std::uint8_t>(t_.state.config.myProgram & 127), 0);
            out->noteOn(noteOnStatus(t_.state), *sounding_, static_cast<std::uint8_t>(t_.state.config.volume & 127));
        }
        // Once the limit is reached, a right press still sounds the note but adds nothing.
        if (right && notes_.size() < kMelodyMaxNotes) {
            notes_.push_back(static_cast<std::uint16_t>(*note));
            redrawStrip(d);
        }
        redrawSurface(d);
    }

    // Silences the note remembered in sounding_, not the one under the pointer, which may have
    // moved since the press.
    void release(HWND d) {
        if (sounding_ && t_.state.noteOutput) t_.state.noteOutput->noteOff(noteOffStatus(t_.state), *sounding_, 0);
        sounding_.reset();
        held_.reset();
        heldCell_.reset();
        ReleaseCapture();
        redrawSurface(d);
    }

    void play() {
        sound::NoteOutput* out = t_.state.noteOutput;
        if (notes_.empty() || !out) return;
        const ConfigBlock& c = t_.state.config;
        // The stored duration is an index: 0 gives 100 ms, 4 gives 500 and 9 gives 1000. The
        // remainder keeps larger values in that range, so 12 plays like 2.
        const std::uint32_t ms = (c.noteDuration[level_] % 10 + 1) * 100u;
        out->noteOn(programChangeStatus(t_.state), static_cast<std::uint8_t>(c.computerProgram & 127), 0);
        for (std::uint16_t note : notes_) {
            out->noteOn(noteOnStatus(t_.state), static_cast<std::uint8_t>(note),
                        static_cast<std::uint8_t>(c.volume & 127));
            out->pause(ms);
            out->noteOff(noteOffStatus(t_.state), static_cast<std::uint8_t>(note), 0);
        }
    }

    void save(HWND d) {
        const std::string name = common::win::windowTextAnsi(item(d, kNames), kEditorNameChars);
        // Turns the list position into a library index; -1 stands for no listed melody selected.
        const int selected = selected_ >= 0 && static_cast<std::size_t>(selected_) < levelIndexes_.size()
                                 ? levelIndexes_[static_cast<std::size_t>(selected_)]
                                 : -1;
        const SaveResult r = saveMelody(t_.state.melodies, selected, static_cast<std::uint16_t>(level_), name, notes_);
        switch (r.refusal) {
        case Refusal::EmptyName:
            MessageBoxW(d, L"Type a name for the melody under \"Save As\".", L"Custom - Melody", MB_OK);
            return;
        case Refusal::NothingEntered:
            MessageBoxW(d, L"Enter the notes of the melody first.", L"Custom - Melody", MB_OK);
            return;
        case Refusal::LevelFull:
            MessageBoxW(d, L"This level holds 30 melodies: no more can be added.", L"Custom - Melody", MB_OK);
            return;
        case Refusal::LibraryFull:
            MessageBoxW(d, L"The library holds 210 melodies: no more can be added.", L"Custom - Melody", MB_OK);
            return;
        default: break;
        }
        // The reference is taken after saveMelody, because adding a record can move the vector's
        // elements.
        const std::string& stored = t_.state.melodies[static_cast<std::size_t>(r.index)].name;
        // A new record is added to both the index list and the combo box to keep their positions
        // in step: with 4 names already there, selected_ becomes 4.
        if (r.action == SaveAction::Appended) {
            levelIndexes_.push_back(r.index);
            SendMessageA(item(d, kNames), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(stored.c_str()));
            selected_ = static_cast<int>(levelIndexes_.size()) - 1;
        } else if (r.action == SaveAction::Renamed) {
            common::win::replaceComboEntry(item(d, kNames), selected_, stored);
        }
        SetWindowTextA(item(d, kNames), stored.c_str());
    }

    // A failed write returns false and leaves the dialog open, so the saved melodies are still in
    // memory for another OK.
    bool finishOk(HWND d) {
        if (writeMelodyLibrary(t_.state)) return true;
        MessageBoxW(d, common::win::widenAnsi(libraryWriteFailedText(kMelodiesFile)).c_str(), L"Custom - Melody",
                    MB_OK | MB_ICONWARNING);
        return false;
    }

    INT_PTR command(HWND d, int id, int code) {
        switch (id) {
        case kLevel:
            if (code == CBN_SELCHANGE && comboIndex(d, kLevel) >= 0) {
                level_ = static_cast<std::size_t>(comboIndex(d, kLevel));
                fillNames(d);
            }
            return TRUE;
        case kPiano:
        case kGuitar: {
            guitar_ = isChecked(d, kGuitar);
            ConfigBlock& c = t_.state.config;
            // The programs are changed in the live configuration so that the next press or play
            // already uses them; OK keeps them and Cancel restores the former pair.
            const Instruments swapped = instrumentsForSurface({c.computerProgram, c.myProgram}, guitar_);
            c.computerProgram = swapped.question;
            c.myProgram = swapped.answer;
            redrawSurface(d);
            return TRUE;
        }
        case kNames:
            if (code == CBN_SELCHANGE) {
                selected_ = common::win::comboSelection(item(d, kNames));
                if (selected_ >= 0 && static_cast<std::size_t>(selected_) < levelIndexes_.size()) {
                    // A copy: adding or erasing notes changes notes_ but not the record until
                    // SAVE.
                    notes_ =
                        t_.state.melodies[static_cast<std::size_t>(levelIndexes_[static_cast<std::size_t>(selected_)])]
                            .notes;
                    redrawStrip(d);
                }
            }
            return TRUE;
        case kPlay: play(); return TRUE;
        case kEraseLast:
            if (!notes_.empty()) notes_.pop_back();
            redrawStrip(d);
            return TRUE;
        case kEraseAll:
            notes_.clear();
            redrawStrip(d);
            return TRUE;
        case kSave: save(d); return TRUE;
        case kHelp: common::win::openHelp(d, kHelpFile, kMelodyEditorHelpKeyword); return TRUE;
        case IDOK:
            if (finishOk(d)) EndDialog(d, IDOK);
            return TRUE;
        case IDCANCEL:
            // Undoes the saves and instrument changes made in memory since the editor opened.
            t_.state.melodies = snapshot_;
            t_.state.config.computerProgram = instruments_.question;
            t_.state.config.myProgram = instruments_.answer;
            EndDialog(d, IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kEditorColour};
    std::vector<MelodyRecord> snapshot_;
    Instruments instruments_;
    std::vector<std::uint16_t> notes_;
    std::vector<int> levelIndexes_;
    std::size_t level_ = kDefaultLevel;
    int selected_ = -1;
    bool guitar_ = false;
    std::optional<int> held_;
    std::optional<FretCell> heldCell_;
    std::optional<std::uint8_t> sounding_;
};

}  // namespace

void runMelodyEditor(HWND owner, DialogTarget target) {
    // Declared first, so it lasts through the whole dialog and is destroyed after the settings
    // below are put back.
    MicrophonePause pause(target);
    // Questions asked meanwhile play the chosen custom melody; the source comes back afterwards.
    ConfigBlock& c = target.state.config;
    const std::uint16_t source = c.melodySource;
    const std::int32_t chosen = target.state.customMelodySelected;
    c.melodySource = 3;
    MelodyEditor editor(target);
    common::win::runModalDialog(target.instance(), L"CustomMeloDlg", owner, editor);
    // Put back after OK and Cancel alike, so source 3 lasts no longer than the dialog.
    c.melodySource = source;
    target.state.customMelodySelected = chosen;
}

}  // namespace trainer::settings
