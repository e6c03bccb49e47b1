// "Custom - Chords": the thirty piano and thirty guitar chords of chords.auc in three lists of ten.
// A chord is built on the small keyboard (up to six keys) or with finger dots on the fretboard,
// saved into the chosen slot under the name typed in its list, and OK writes chords.auc.
#include <windowsx.h>

#include "common/win/help_opener.h"
#include "common/win/wide_text.h"
#include "common/win/window_text.h"
#include "trainer/model/help_topic.h"
#include "trainer/model/trainer_files.h"
#include "trainer/settings/chord_building.h"
#include "trainer/settings/library_files.h"
#include "trainer/settings/library_saves.h"
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/editor_surface.h"
#include "trainer/sound/note_output.h"

namespace trainer::settings {
namespace {

enum : int {
    kPiano = 1001,
    kGuitar = 1002,
    kPicture = 1000,
    kFirstList = 440,
    kPlayChord = 1003,
    kSave = 121,
    kHelp = 1457
};
// A slot number is list * 10 + entry, so slot 17 is entry 7 of list 1.
constexpr int kLists = 3, kPerList = 10;

// Edits a private copy of the library: save() changes that copy and OK writes it out. The two
// instruments are the exception, since setInstrument() changes them in the configuration at once
// and Cancel has to put them back.
class ChordEditor {
public:
    // Loads the custom library even when the drill uses the built-in chords, and notes the
    // instruments before anything can change them.
    explicit ChordEditor(DialogTarget target)
        : t_(target),
          library_(readChordLibrary(target.state, false)),
          instruments_{target.state.config.computerProgram, target.state.config.myProgram} {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        // Colour messages are answered with a brush, which must be returned as the result itself,
        // so this comes before the switch.
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_PAINT: paint(d); return TRUE;
        case WM_LBUTTONDOWN: press(d, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
        case WM_COMMAND: return command(d, LOWORD(wParam), HIWORD(wParam));
        default: return FALSE;
        }
    }

private:
    // Follows guitar_, so the same slot number means another chord once the surface changes. Set
    // guitar_ before filling the lists.
    auto& list() { return guitar_ ? library_.guitar : library_.piano; }

    void init(HWND d) {
        common::win::centreOnScreen(d);
        guitar_ = t_.state.guitarPreference;
        checkRadio(d, kPiano, kGuitar, guitar_ ? 1 : 0);
        for (int l = 0; l < kLists; ++l) SendMessageW(item(d, kFirstList + l), CB_LIMITTEXT, kChordNameChars, 0);
        fillLists(d);
    }

    // Reloads the three lists for the current surface. The slot and the chord being built belong
    // to the previous contents, so they are cleared too; otherwise a save could put them into the
    // wrong chord.
    void fillLists(HWND d) {
        for (int l = 0; l < kLists; ++l) {
            std::vector<std::string> names;
            for (int i = 0; i < kPerList; ++i) names.push_back(list()[static_cast<std::size_t>(l * kPerList + i)].name);
            common::win::fillCombo(item(d, kFirstList + l), names);
        }
        slot_ = -1;
        keys_ = 0;
        frets_ = kNoFrets;
        redrawSurface(d);
    }

    POINT origin(HWND d) const { return surfaceOrigin(d, kPicture); }

    void paint(HWND d) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(d, &ps);
        SurfaceLook look;
        look.keysDown = keys_;
        // The drawing takes -1 for a string that is not played, so the record's own marker is
        // translated here.
        for (std::size_t s = 0; s < 6; ++s) look.fingers[s] = frets_[s] == kStringNotPlayed ? -1 : frets_[s];
        if (guitar_) drawSmallFretboard(dc, origin(d), look);
        else drawSmallKeyboard(dc, origin(d), look);
        EndPaint(d, &ps);
    }

    void redrawSurface(HWND d) {
        // Covers the areas of both surfaces, because after a switch the picture drawn before may
        // reach beyond the new one and has to be erased as well.
        const RECT r = surfaceRect(origin(d), true);
        const RECT k = surfaceRect(origin(d), false);
        RECT both;
        UnionRect(&both, &r, &k);
        InvalidateRect(d, &both, TRUE);
    }

    // A MIDI data byte has seven bits; the mask keeps the top bit clear.
    std::uint8_t velocity() const { return static_cast<std::uint8_t>(t_.state.config.volume & 127); }

    // Without a note output the editor still works, only silently; noteOff() and pause() check in
    // the same way.
    void noteOn(int note, std::uint8_t v) {
        if (t_.state.noteOutput)
            t_.state.noteOutput->noteOn(noteOnStatus(t_.state), static_cast<std::uint8_t>(note), v);
    }
    void noteOff(int note) {
        if (t_.state.noteOutput)
            t_.state.noteOutput->noteOff(noteOffStatus(t_.state), static_cast<std::uint8_t>(note), 0);
    }
    void pause(std::uint32_t ms) {
        if (t_.state.noteOutput) t_.state.noteOutput->pause(ms);
    }

    // Turns a click into a change of the chord and lets it be heard. Clicks outside the surface
    // change nothing. A fretboard note is ended after 300 ms, while a key added to the chord is
    // left sounding.
    void press(HWND d, int x, int y) {
        const POINT o = origin(d);
        if (guitar_) {
            const auto cell = smallFretAt(x - o.x, y - o.y);
            if (!cell) return;
            frets_ = pressChordString(frets_, cell->string, cell->fret);
            noteOn(smallFretMidi(*cell), velocity());
            pause(300);
            noteOff(smallFretMidi(*cell));
        } else {
            const auto key = smallKeyAt(x - o.x, y - o.y);
            if (!key) return;
            const KeyPress p = pressChordKey(keys_, *key);
            keys_ = p.keys;
            const int note = kSmallKeyboardLowest + *key;
            if (p.effect == KeyEffect::Removed) {
                noteOff(note);
            } else {
                noteOn(note, velocity());
                // Only a key that was merely played gets its note-off here. Any other started note
                // lasts until its key is removed or sound() ends it with the chord.
                if (p.effect == KeyEffect::OnlyPlayed) {
                    pause(300);
                    noteOff(note);
                }
            }
        }
        redrawSurface(d);
    }

    std::vector<int> chordNotes() const { return guitar_ ? guitarChordNotes(frets_) : pianoChordNotes(keys_); }

    // The notes are collected once, so that each one started is also stopped.
    void sound(std::uint32_t ms, std::uint8_t v) {
        const std::vector<int> notes = chordNotes();
        for (int n : notes) noteOn(n, v);
        pause(ms);
        for (int n : notes) noteOff(n);
    }

    // Makes the chosen entry the slot to be replaced, loads its keys or frets and plays it.
    void choose(HWND d, int listIndex) {
        const int entry = common::win::comboSelection(item(d, kFirstList + listIndex));
        if (entry < 0) return;
        // Clears the other two lists so that one slot at a time is visibly chosen. Setting a
        // selection by message sends no CBN_SELCHANGE, so this does not call choose() again.
        for (int l = 0; l < kLists; ++l)
            if (l != listIndex) SendMessageW(item(d, kFirstList + l), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        slot_ = listIndex * kPerList + entry;
        const ChordRecord& r = list()[static_cast<std::size_t>(slot_)];
        if (guitar_) frets_ = guitarChordFrets(r);
        else keys_ = pianoChordKeys(r);
        redrawSurface(d);
        // Invalidating only queues the painting. Without this call the new picture would appear
        // after the half second of sound.
        UpdateWindow(d);
        sound(500, velocity());
    }

    // Stores the built chord and the typed name in the chosen slot of the private copy; the file
    // is not touched until OK.
    void save(HWND d) {
        if (slot_ < 0) {
            MessageBoxW(d, L"Choose the chord to be replaced in one of the lists first.", L"Custom - Chords", MB_OK);
            return;
        }
        const int listIndex = slot_ / kPerList;
        const std::string name = common::win::windowTextAnsi(item(d, kFirstList + listIndex), kChordNameChars);
        ChordRecord record;
        if (guitar_) {
            record = guitarChordRecord(frets_, name);
        } else {
            // No record comes back when there is no chord to store, and the slot then keeps its
            // old one.
            const auto piano = pianoChordRecord(keys_, name);
            if (!piano) {
                MessageBoxW(d, L"Press the keys of the chord first.", L"Custom - Chords", MB_OK);
                return;
            }
            record = *piano;
        }
        list()[static_cast<std::size_t>(slot_)] = record;
        // Shows the name from the record, so that the list agrees with what was stored.
        common::win::replaceComboEntry(item(d, kFirstList + listIndex), slot_ % kPerList, record.name);
        SendMessageW(item(d, kFirstList + listIndex), CB_SETCURSEL, static_cast<WPARAM>(slot_ % kPerList), 0);
    }

    void setInstrument(HWND d, bool guitar) {
        // Clicking the surface already shown must not reach fillLists(), which would discard the
        // chord being built.
        if (guitar == guitar_) return;
        guitar_ = guitar;
        ConfigBlock& c = t_.state.config;
        // Goes straight into the live configuration; instruments_ holds the values for Cancel.
        const Instruments swapped = instrumentsForSurface({c.computerProgram, c.myProgram}, guitar_);
        c.computerProgram = swapped.question;
        c.myProgram = swapped.answer;
        fillLists(d);
    }

    INT_PTR command(HWND d, int id, int code) {
        if (id >= kFirstList && id < kFirstList + kLists) {
            if (code == CBN_SELCHANGE) choose(d, id - kFirstList);
            return TRUE;
        }
        switch (id) {
        case kPiano: setInstrument(d, false); return TRUE;
        case kGuitar: setInstrument(d, true); return TRUE;
        // Plays at three quarters of the volume: 100 gives 75. The product is formed as an int, so
        // 300 does not overflow before the division.
        case kPlayChord: sound(1000, static_cast<std::uint8_t>(velocity() * 3 / 4)); return TRUE;
        case kSave: save(d); return TRUE;
        case kHelp: common::win::openHelp(d, kHelpFile, kChordEditorHelpKeyword); return TRUE;
        case IDOK:
            // The file is written first. If that fails the dialog stays open with the edits intact
            // and the state's chords and preference unchanged.
            if (!writeCustomChordLibrary(t_.state, library_)) {
                MessageBoxW(d, common::win::widenAnsi(libraryWriteFailedText(kChordsFile)).c_str(), L"Custom - Chords",
                            MB_OK | MB_ICONWARNING);
                return TRUE;
            }
            t_.state.guitarPreference = guitar_;
            // The drill's chords are replaced only when it uses the custom library; with the
            // built-in one they stay.
            if (!t_.state.config.builtInChords) t_.state.chords = library_;
            EndDialog(d, IDOK);
            return TRUE;
        case IDCANCEL:
            t_.state.config.computerProgram = instruments_.question;
            t_.state.config.myProgram = instruments_.answer;
            EndDialog(d, IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kEditorColour};
    ChordLibrary library_;
    Instruments instruments_;
    bool guitar_ = false;
    // Remembered here because typing a name can clear the combo's own selection; -1 means no chord
    // is chosen.
    int slot_ = -1;
    std::uint32_t keys_ = 0;
    GuitarFrets frets_ = kNoFrets;
};

}  // namespace

void runChordEditor(HWND owner, DialogTarget target) {
    // Declared before the editor so that it spans the whole dialog. Its destructor reopens the
    // microphone on return, after the redraw.
    MicrophonePause pause(target);
    ChordEditor editor(target);
    common::win::runModalDialog(target.instance(), MAKEINTRESOURCEW(2001), owner, editor);
    target.actions.redrawScreen();
}

}  // namespace trainer::settings
