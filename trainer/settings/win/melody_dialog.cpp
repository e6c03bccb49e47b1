// "Options - Melody": the task and its answer device, the melody source, and per level the key,
// scale, note count and note duration (a private copy of the seven entries, written on OK).
#include "trainer/settings/library_saves.h"
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {
namespace {

enum : int {
    kRecognize = 132,
    kImitate = 133,
    kWrite = 134,
    kImitateDevice = 135,
    kRandomMelodies = 194,
    kOneMelody = 196,
    kMelodyList = 145,
    kLevel = 125,
    kKey = 122,
    kScale = 121,
    kCustom = 123,
    kNoteCount = 126,
    kDuration = 127
};
// An end code apart from IDOK (1) and IDCANCEL (2), so the caller can tell the request for the
// scale editor from both.
enum : INT_PTR { kEndedForScaleEditor = 100 };

// Holds per-level copies of key, scale, note count and duration. shown_ names the level in the
// controls; showLevel loads it and keepShownLevel stores it back, so edits at several levels
// survive until commit writes them together.
class MelodyDialog {
public:
    explicit MelodyDialog(DialogTarget target)
        : t_(target),
          key_(target.state.config.melodyKey),
          scale_(target.state.config.melodyScale),
          noteCount_(target.state.config.melodyNoteCount),
          duration_(target.state.config.noteDuration) {}

    std::optional<DrillModeChoice> choice;

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        if (message == WM_INITDIALOG) {
            init(d);
            return TRUE;
        }
        if (message != WM_COMMAND) return FALSE;
        switch (LOWORD(wParam)) {
        case kLevel:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                // Stores the controls under the old shown_ before showLevel changes it; otherwise
                // the old level's edits would be lost.
                keepShownLevel(d);
                const int level = comboIndex(d, kLevel);
                if (level >= 0) showLevel(d, static_cast<std::size_t>(level));
            }
            return TRUE;
        // Ends without commit, so edits made in this dialog are dropped.
        case kCustom: EndDialog(d, kEndedForScaleEditor); return TRUE;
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
        // The task and device are worked out from the drill's input mode, not from melodyTask.
        const MelodyTaskView view = melodyTaskView(s.config.modeOf(DrillType::Melody));
        checkRadio(d, kRecognize, kWrite, static_cast<int>(view.task) - 1);
        fillComboList(d, kImitateDevice, {"Microphone", "Piano", "Guitar"}, view.imitateDevice);
        const int source = s.config.melodySource >= 1 && s.config.melodySource <= 3 ? s.config.melodySource : 1;
        checkRadio(d, kRandomMelodies, kOneMelody, source - 1);
        fillComboList(d, kLevel, levelNames(), 0);
        std::vector<std::string> scales;
        // List positions equal indexes into the scale library, which is what scale_ stores.
        for (const ScaleRecord& r : s.scales) scales.push_back(r.name);
        fillComboList(d, kScale, scales, -1);
        fillComboList(d, kKey, randomAndNoteNames(s.config), 0);
        fillComboList(d, kNoteCount, numberNames(1, 10), 0);
        fillComboList(d, kDuration, {"1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "9/10", "1"}, 0);
        const std::size_t level = s.levels[kSlotMelody] < kLevelCount ? s.levels[kSlotMelody] : kDefaultLevel;
        common::win::selectCombo(item(d, kLevel), static_cast<int>(level));
        // The other lists must be filled by now, since showLevel selects entries in them. It also
        // refills the melody list with entry 0 selected, so the stored melody has to be selected
        // after it.
        showLevel(d, level);
        common::win::selectCombo(item(d, kMelodyList), s.customMelodySelected);
    }

    void showLevel(HWND d, std::size_t level) {
        shown_ = level;
        common::win::selectCombo(item(d, kKey), key_[level] <= 12 ? key_[level] : 0);
        // A scale index past the end of the library shows as no selection, and keepShownLevel then
        // leaves the stored index as it is.
        common::win::selectCombo(item(d, kScale), scale_[level] < t_.state.scales.size() ? scale_[level] : -1);
        // Counts are stored from 1 but listed from 0: a count of 4 selects entry 3, and
        // keepShownLevel adds the 1 again.
        common::win::selectCombo(item(d, kNoteCount), noteCount_[level] >= 1 ? noteCount_[level] - 1 : 0);
        common::win::selectCombo(item(d, kDuration), duration_[level]);
        std::vector<std::string> names;
        // Just the melodies of this level are listed, so a position here is not an index into the
        // whole library.
        for (int i : indexesOfLevel(t_.state.melodies, static_cast<std::uint16_t>(level)))
            names.push_back(t_.state.melodies[static_cast<std::size_t>(i)].name);
        fillComboList(d, kMelodyList, names, names.empty() ? -1 : 0);
    }

    // A list without a selection gives a negative index and leaves its copy unchanged.
    void keepShownLevel(HWND d) {
        const int key = comboIndex(d, kKey), scale = comboIndex(d, kScale);
        const int count = comboIndex(d, kNoteCount), duration = comboIndex(d, kDuration);
        if (key >= 0) key_[shown_] = static_cast<std::uint16_t>(key);
        if (scale >= 0) scale_[shown_] = static_cast<std::uint16_t>(scale);
        if (count >= 0) noteCount_[shown_] = static_cast<std::uint16_t>(count + 1);
        if (duration >= 0) duration_[shown_] = static_cast<std::uint16_t>(duration);
    }

    void commit(HWND d) {
        keepShownLevel(d);
        TrainerState& s = t_.state;
        ConfigBlock& c = s.config;
        const auto task = static_cast<MelodyTask>(checkedRadio(d, kRecognize, kWrite, 1) + 1);
        const int device = comboIndex(d, kImitateDevice);
        // Compared before melodyTask is overwritten; afterwards the two would be equal.
        const bool taskChanged = c.melodyTask != static_cast<std::uint16_t>(task);
        c.melodyTask = static_cast<std::uint16_t>(task);
        // Without a selected device, entry 1 of the list, Piano, is used.
        choice = DrillModeChoice{DrillType::Melody, melodyModeOf(task, device < 0 ? 1 : device), taskChanged};
        c.melodySource = static_cast<std::uint16_t>(checkedRadio(d, kRandomMelodies, kOneMelody, 0) + 1);
        // Source 3 is the third radio button, kOneMelody; for the other sources the earlier chosen
        // melody is kept.
        if (c.melodySource == 3) {
            const int chosen = comboIndex(d, kMelodyList);
            if (chosen >= 0) s.customMelodySelected = chosen;
        }
        c.melodyKey = key_;
        c.melodyScale = scale_;
        c.melodyNoteCount = noteCount_;
        c.noteDuration = duration_;
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDrillDialogColour};
    PerLevel16 key_, scale_, noteCount_, duration_;
    std::size_t shown_ = kDefaultLevel;
};

}  // namespace

// OK returns the choice and repaints, the scale editor ending sets its flag without a choice, and
// Cancel returns the default outcome.
MelodyDialogOutcome runMelodyDialog(HWND owner, DialogTarget target) {
    MelodyDialog dialog(target);
    const INT_PTR result = common::win::runModalDialog(target.instance(), L"Melody", owner, dialog);
    MelodyDialogOutcome outcome;
    if (result == kEndedForScaleEditor) outcome.openScaleEditor = true;
    if (result == IDOK) {
        outcome.choice = dialog.choice;
        repaintMainWindow(target.state);
    }
    return outcome;
}

}  // namespace trainer::settings
