// "Options - Chords": the task and its answer device, piano or guitar chords, original or custom
// chord library, per level the chords to drill (a private copy, written on OK) and the root. The
// check boxes are labelled with the chords of the list shown.
#include "trainer/model/trainer_files.h"
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {
namespace {

enum : int {
    kRecognize = 244,
    kCreate = 246,
    kStyle = 121,
    kHearDevice = 122,
    kVoice = 123,
    kCreateDevice = 124,
    kPiano = 205,
    kGuitar = 206,
    kOriginal = 239,
    kCustom = 240,
    kLevel = 238,
    kFirstCheck = 207,
    kAll = 241,
    kNone = 242,
    kFixedRoot = 248,
    kRandomRoot = 249
};
// One bit per chord, from bit 0 up: a count of 3 would give binary 111. The count must stay below
// 31 to fit the signed mask.
constexpr std::int32_t kAllChords = (1 << kChordCount) - 1;

// Collects the picks in the controls, masks_ and library_, and moves them into the state only in
// commit(), so Cancel has nothing to undo.
class ChordsDialog {
public:
    explicit ChordsDialog(DialogTarget target) : t_(target), masks_(target.state.config.chordMask) {}

    // Stays empty until commit() fills it.
    std::optional<DrillModeChoice> choice;

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        if (message == WM_INITDIALOG) {
            init(d);
            return TRUE;
        }
        if (message != WM_COMMAND) return FALSE;
        const int id = LOWORD(wParam);
        if (id >= kFirstCheck && id < kFirstCheck + kChordCount) {
            keepShown(d);
            return TRUE;
        }
        switch (id) {
        case kLevel:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                // Order matters: the combo already shows the new level while level_ still names
                // the old one. The boxes are saved under the old level before show() moves on.
                keepShown(d);
                show(d);
            }
            return TRUE;
        case kPiano:
        // Only the labels change with the surface; the checks stay, since both surfaces share one
        // mask per level.
        case kGuitar: label(d); return TRUE;
        case kOriginal:
        case kCustom:
            // Replaces the dialog's copy only; the drill keeps its chords until OK.
            library_ = readChordLibrary(t_.state, isChecked(d, kOriginal));
            label(d);
            return TRUE;
        case kAll:
            masks_[level_] = kAllChords;
            show(d);
            return TRUE;
        case kNone:
            masks_[level_] = 0;
            show(d);
            return TRUE;
        case IDOK:
            commit(d);
            EndDialog(d, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(d, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        const TrainerState& s = t_.state;
        const ConfigBlock& c = s.config;
        // A stored task outside 1..3 is shown as task 1, the first radio.
        const std::uint16_t task = c.chordTask >= 1 && c.chordTask <= 3 ? c.chordTask : 1;
        checkRadio(d, kRecognize, kCreate, task - 1);
        const int device = deviceIndexOf(c.modeOf(DrillType::Chords));
        fillComboList(d, kStyle, {"Harmonic", "Arpeggio"}, s.chordArpeggio ? 1 : 0);
        fillComboList(d, kHearDevice, {"Microphone", "Notation", "Piano", "Guitar"}, device);
        fillComboList(d, kVoice, {"Soprano", "Bass"}, c.chordMelodyVoice ? 1 : 0);
        fillComboList(d, kCreateDevice, {"Microphone", "Notation", "Piano", "Guitar"}, device);
        checkRadio(d, kPiano, kGuitar, s.guitarPreference ? 1 : 0);
        checkRadio(d, kOriginal, kCustom, c.builtInChords ? 0 : 1);
        checkRadio(d, kFixedRoot, kRandomRoot, c.chordRootFixed ? 0 : 1);
        library_ = s.chords;
        // An out-of-range level falls back to the default. The combo must be filled before show()
        // reads it below.
        const int level = s.levels[kSlotChords] < kLevelCount ? s.levels[kSlotChords] : kDefaultLevel;
        fillComboList(d, kLevel, levelNames(), level);
        label(d);
        show(d);
    }

    void label(HWND d) {
        const auto& list = isChecked(d, kGuitar) ? library_.guitar : library_.piano;
        for (int i = 0; i < kChordCount; ++i)
            SetWindowTextA(item(d, kFirstCheck + i), list[static_cast<std::size_t>(i)].name.c_str());
    }

    // Makes the combo's level the current one and sets the boxes from its mask: a mask of 5 checks
    // boxes 0 and 2.
    void show(HWND d) {
        const int level = comboIndex(d, kLevel);
        level_ = level >= 0 ? static_cast<std::size_t>(level) : kDefaultLevel;
        const auto bits = static_cast<std::uint32_t>(masks_[level_]);
        for (int i = 0; i < kChordCount; ++i) setChecked(d, kFirstCheck + i, (bits >> i) & 1u);
    }

    // The reverse of show(): rebuilds the mask of level_, not of the combo's level, from the
    // boxes.
    void keepShown(HWND d) {
        std::uint32_t bits = 0;
        for (int i = 0; i < kChordCount; ++i)
            if (isChecked(d, kFirstCheck + i)) bits |= 1u << i;
        masks_[level_] = static_cast<std::int32_t>(bits);
    }

    void commit(HWND d) {
        keepShown(d);
        TrainerState& s = t_.state;
        ConfigBlock& c = s.config;
        const auto task = static_cast<std::uint16_t>(checkedRadio(d, kRecognize, kCreate, 0) + 1);
        const bool guitar = isChecked(d, kGuitar);
        const ChordChoice picked = chordChoice(task, comboIndex(d, kStyle) == 1, comboIndex(d, kHearDevice),
                                               comboIndex(d, kCreateDevice), s.guitarPreference, guitar);
        // Must run before the assignments below, as it compares the picks with the old task, style
        // and surface. Moving it down would make every comparison come out equal.
        choice =
            DrillModeChoice{DrillType::Chords, picked.mode,
                            task != c.chordTask || picked.arpeggio != s.chordArpeggio || guitar != s.guitarPreference};
        c.chordTask = task;
        s.chordArpeggio = picked.arpeggio;
        c.chordMelodyVoice = comboIndex(d, kVoice) == 1;
        // Instruments are swapped only on a real change of surface, so pressing OK with the
        // surface unchanged leaves the student's instruments alone. The old preference is needed
        // for this test and is overwritten just after.
        if (guitar != s.guitarPreference) {
            const Instruments swapped = instrumentsForSurface({c.computerProgram, c.myProgram}, guitar);
            c.computerProgram = swapped.question;
            c.myProgram = swapped.answer;
        }
        s.guitarPreference = guitar;
        c.builtInChords = isChecked(d, kOriginal);
        s.chords = library_;
        c.chordRootFixed = isChecked(d, kFixedRoot);
        c.chordMask = masks_;
        // Comes last because it works from the configuration, which has to hold the new values by
        // then.
        followConfiguredSelections(s.selections, c);
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDrillDialogColour};
    PerLevel32 masks_;
    ChordLibrary library_;
    // The level whose checks are on screen; it indexes masks_, so show() never stores a negative
    // value in it.
    std::size_t level_ = kDefaultLevel;
};

}  // namespace

std::optional<DrillModeChoice> runChordsDialog(HWND owner, DialogTarget target) {
    ChordsDialog dialog(target);
    // Anything but OK leaves the main window unpainted and gives the caller no mode to apply.
    if (common::win::runModalDialog(target.instance(), L"Chords", owner, dialog) != IDOK) return std::nullopt;
    repaintMainWindow(target.state);
    return dialog.choice;
}

}  // namespace trainer::settings
