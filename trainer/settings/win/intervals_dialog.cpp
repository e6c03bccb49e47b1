// "Options - Intervals": the task and its answer device, and per level the direction, the first
// note and the melodic and harmonic interval sets (private copies, written on OK; the direction
// too, so that Cancel leaves every setting as it was).
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {
namespace {

enum : int {
    kRecognize = 244,
    kCreate = 246,
    kKind = 123,
    kHearDevice = 126,
    kCreateDevice = 127,
    kLevel = 125,
    kAscending = 101,
    kRandomDirection = 103,
    kFirstNote = 810,
    kFirstCheck = 106,
    kAll = 119,
    kNone = 120
};
constexpr int kIntervals = 12;
// The twelve low bits set, 2^12 - 1, one bit per interval check box.
constexpr std::uint16_t kAllIntervals = 4095;

// Edits per-level copies while the dialog is open. level_ and melodicShown_ name the entry the
// controls stand for; keepShown moves the controls into that entry, show loads an entry into the
// controls, and commit carries the copies into the trainer state.
class IntervalsDialog {
public:
    explicit IntervalsDialog(DialogTarget target)
        : t_(target),
          direction_(target.state.config.intervalDirection),
          firstNote_(target.state.config.intervalFirstNote),
          melodic_(target.state.config.melodicIntervalMask),
          harmonic_(target.state.config.harmonicIntervalMask) {}

    std::optional<DrillModeChoice> choice;

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        if (message == WM_INITDIALOG) {
            init(d);
            return TRUE;
        }
        if (message != WM_COMMAND) return FALSE;
        const int id = LOWORD(wParam);
        // The check boxes have the consecutive ids 106 to 117, so a click on one is caught by
        // range and stored at once.
        if (id >= kFirstCheck && id < kFirstCheck + kIntervals) {
            keepShown(d);
            return TRUE;
        }
        switch (id) {
        case kKind:
        case kLevel:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                // keepShown must run first: level_ and melodicShown_ still name the old entry,
                // although the combo boxes already show the new one. In the other order the edits
                // would be overwritten on screen before they were stored.
                keepShown(d);
                show(d);
            }
            return TRUE;
        case kAll:
            mask() = kAllIntervals;
            show(d);
            return TRUE;
        case kNone:
            mask() = 0;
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
    // Gives a reference, so an assignment changes the copy for the shown kind and level.
    std::uint16_t& mask() { return (melodicShown_ ? melodic_ : harmonic_)[level_]; }

    void init(HWND d) {
        common::win::centreOnScreen(d);
        const TrainerState& s = t_.state;
        // A task outside 1 to 3 counts as 1. The radio position is the task minus one, so task 3
        // checks the third button, id 246.
        const std::uint16_t task = s.config.intervalTask >= 1 && s.config.intervalTask <= 3 ? s.config.intervalTask : 1;
        checkRadio(d, kRecognize, kCreate, task - 1);
        const bool melodic = s.intervalKind == IntervalKind::Melodic;
        fillComboList(d, kKind, {"Harmonic", "Melodic"}, melodic ? 1 : 0);
        const int device = deviceIndexOf(s.config.modeOf(DrillType::Intervals));
        fillComboList(d, kHearDevice, {"Microphone", "Notation", "Piano", "Guitar"}, device);
        fillComboList(d, kCreateDevice, {"Microphone", "Notation", "Piano", "Guitar"}, device);
        // Melodic and harmonic intervals have separate level slots; the dialog opens at the level
        // of the current kind, or at the default when the stored one is out of range.
        const LevelSlot slot = melodic ? kSlotMelodicIntervals : kSlotHarmonicIntervals;
        const int level = s.levels[slot] < kLevelCount ? s.levels[slot] : kDefaultLevel;
        fillComboList(d, kLevel, levelNames(), level);
        fillComboList(d, kFirstNote, randomAndNoteNames(s.config), 0);
        show(d);
    }

    void show(HWND d) {
        const int level = comboIndex(d, kLevel);
        level_ = level >= 0 ? static_cast<std::size_t>(level) : kDefaultLevel;
        melodicShown_ = comboIndex(d, kKind) == 1;
        checkRadio(d, kAscending, kRandomDirection, direction_[level_] <= 2 ? direction_[level_] : 2);
        common::win::selectCombo(item(d, kFirstNote), firstNote_[level_] <= 12 ? firstNote_[level_] : 0);
        // Bit i belongs to check box 106 + i: a mask of 5 checks 106 and 108.
        for (int i = 0; i < kIntervals; ++i) setChecked(d, kFirstCheck + i, (mask() >> i) & 1u);
    }

    // The controls of the level and kind shown, into the copies.
    void keepShown(HWND d) {
        direction_[level_] = static_cast<std::uint16_t>(checkedRadio(d, kAscending, kRandomDirection, 2));
        const int note = comboIndex(d, kFirstNote);
        // A negative index means no selection, and the copy then keeps its value.
        if (note >= 0) firstNote_[level_] = static_cast<std::uint16_t>(note);
        std::uint16_t bits = 0;
        for (int i = 0; i < kIntervals; ++i)
            if (isChecked(d, kFirstCheck + i)) bits = static_cast<std::uint16_t>(bits | (1u << i));
        mask() = bits;
    }

    void commit(HWND d) {
        keepShown(d);
        TrainerState& s = t_.state;
        ConfigBlock& c = s.config;
        const auto task = static_cast<std::uint16_t>(checkedRadio(d, kRecognize, kCreate, 0) + 1);
        const IntervalChoice picked =
            intervalChoice(task, comboIndex(d, kKind) == 1, comboIndex(d, kHearDevice), comboIndex(d, kCreateDevice));
        const IntervalKind kind = picked.melodic ? IntervalKind::Melodic : IntervalKind::Harmonic;
        // Built before the lines below overwrite the task and kind, because the changed flag
        // compares the new values with the stored ones.
        choice = DrillModeChoice{DrillType::Intervals, picked.mode, task != c.intervalTask || kind != s.intervalKind};
        c.intervalTask = task;
        s.intervalKind = kind;
        c.intervalDirection = direction_;
        c.intervalFirstNote = firstNote_;
        c.melodicIntervalMask = melodic_;
        c.harmonicIntervalMask = harmonic_;
        // Comes last, as it works from the configuration just written.
        followConfiguredSelections(s.selections, c);
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDrillDialogColour};
    PerLevel16 direction_, firstNote_, melodic_, harmonic_;
    std::size_t level_ = kDefaultLevel;
    bool melodicShown_ = false;
};

}  // namespace

// Hands back the choice made in commit after OK; another ending gives nullopt and skips the
// repaint.
std::optional<DrillModeChoice> runIntervalsDialog(HWND owner, DialogTarget target) {
    IntervalsDialog dialog(target);
    if (common::win::runModalDialog(target.instance(), L"Intervals", owner, dialog) != IDOK) return std::nullopt;
    repaintMainWindow(target.state);
    return dialog.choice;
}

}  // namespace trainer::settings
