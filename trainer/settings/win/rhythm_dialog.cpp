// "Options - Rhythm": the task, per level the set of rhythm units questions may use (a private
// copy, written on OK), the pattern source and the drum and metronome sounds with their Test
// buttons. The metronome clicks stop while the dialog is open and go on after it.
#include "common/midi_message.h"
#include "trainer/settings/library_saves.h"
#include "trainer/settings/name_lists.h"
#include "trainer/settings/task_modes.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/unit_picture.h"

#include "common/random_source.h"

namespace trainer::settings {
namespace {

// Lets the user choose the rhythm task, the units per level, the pattern source and the drum
// sounds. Check boxes and the two mask buttons edit a private copy of the masks for the shown
// level, and the owner-drawn pictures are painted from that copy. OK copies masks and controls
// into the configuration and leaves the new drill mode in a result, which the caller applies after
// the window has closed. Both ways out pass through one closing step, which turns the metronome on
// again if it was on before.
enum : int {
    kImitate = 345,
    kRepeat = 348,
    kMuted = 144,
    kLevel = 110,
    kFirstPicture = 1000,
    kFirstCheck = 117,
    kAll = 107,
    kOne = 108,
    kRandomPatterns = 194,
    kOnePattern = 196,
    kPatternList = 145,
    kDrumFixed = 142,
    kDrumRandom = 143,
    kComputerDrum = 111,
    kMyDrum = 1022,
    kFirstBeat = 105,
    kOtherBeat = 106,
    kTestComputer = 146,
    kTestFirst = 147,
    kTestOther = 148,
    kTestMine = 149
};
// Unit u has mask bit u, picture 1000 + u and check box 117 + u. The pictures end at 1021,
// directly below the My Drum list at 1022, so one more unit would make the ids collide.
constexpr int kUnits = 22;
constexpr int kDrumChannel = common::midi::kPercussionChannel;
// The computer drum's random picks when "Random" is chosen.
constexpr std::uint8_t kRandomDrums[] = {35, 37, 38, 39, 40, 48, 50, 54, 60, 61, 64, 65};

// Turns a stored note into a position in the drum lists. A note outside the percussion range gives
// 0, the first entry, so the list is never handed an index outside that range. drumNote goes the
// other way.
int percussionIndex(std::uint16_t note) {
    return note >= kFirstPercussionNote && note < kFirstPercussionNote + static_cast<int>(kPercussionCount)
               ? note - kFirstPercussionNote
               : 0;
}

class RhythmDialog {
public:
    explicit RhythmDialog(DialogTarget target) : t_(target), masks_(target.state.config.rhythmUnitMask) {}

    // Set by commit; it stays empty when the dialog is cancelled.
    std::optional<DrillModeChoice> choice;

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const int unit = static_cast<int>(draw->CtlID) - kFirstPicture;
            if (unit < 0 || unit >= kUnits) return FALSE;
            // The picture's look depends on the mask bit, so code that changes a mask must also
            // invalidate the picture.
            drawUnitPicture(draw->hDC, draw->rcItem, t_.instance(), unit, unitOn(unit));
            return TRUE;
        }
        case WM_COMMAND: return command(d, LOWORD(wParam), HIWORD(wParam));
        default: return FALSE;
        }
    }

private:
    bool unitOn(int unit) const { return (static_cast<std::uint32_t>(masks_[shown_]) >> unit) & 1u; }

    void init(HWND d) {
        common::win::centreOnScreen(d);
        const ConfigBlock& c = t_.state.config;
        const RhythmTask task =
            rhythmTaskView(c.modeOf(DrillType::Rhythm), c.rhythmRead != 0, c.rhythmRepeatSteadily != 0);
        // Task values start at 1 and radio positions at 0; commit adds the 1 again.
        checkRadio(d, kImitate, kRepeat, static_cast<int>(task) - 1);
        setChecked(d, kMuted, c.rhythmMuted != 0);
        fillComboList(d, kLevel, levelNames(), 0);
        // A stored level outside the range falls back to the default, because it is used as an
        // index into the masks.
        const std::size_t level =
            t_.state.levels[kSlotRhythm] < kLevelCount ? t_.state.levels[kSlotRhythm] : kDefaultLevel;
        common::win::selectCombo(item(d, kLevel), static_cast<int>(level));
        // The two custom flags become one position: the single pattern wins over the custom
        // patterns, and with neither set the random patterns are checked.
        checkRadio(d, kRandomPatterns, kOnePattern, c.rhythmOneCustomPattern ? 2 : c.rhythmCustomPatterns ? 1 : 0);
        checkRadio(d, kDrumFixed, kDrumRandom, c.computerDrumRandom ? 1 : 0);
        const std::vector<std::string> drums = readNameList(t_.state, false);
        fillComboList(d, kComputerDrum, drums, percussionIndex(c.computerDrumNote));
        fillComboList(d, kMyDrum, drums, percussionIndex(c.myDrumNote));
        fillComboList(d, kFirstBeat, drums, percussionIndex(c.firstBeatNote));
        fillComboList(d, kOtherBeat, drums, percussionIndex(c.otherBeatNote));
        showLevel(d, level);
        // This must follow showLevel, which refills the pattern list and selects its first entry.
        common::win::selectCombo(item(d, kPatternList), t_.state.customPatternSelected);
        // The metronome's clicks would sound over the Test buttons: they stop while the dialog is open.
        beatClockWasOn_ = t_.state.beatBlock.metronomeOn.load() != 0;
        if (beatClockWasOn_) t_.state.beatBlock.metronomeOn.store(0);
    }

    // Makes a level the current one, then brings its boxes, pictures and pattern names up to date.
    // shown_ has to change first, since unitOn reads the mask through it. Edits to the level left
    // behind are already in masks_ and are kept.
    void showLevel(HWND d, std::size_t level) {
        shown_ = level;
        for (int u = 0; u < kUnits; ++u) {
            setChecked(d, kFirstCheck + u, unitOn(u));
            InvalidateRect(item(d, kFirstPicture + u), nullptr, FALSE);
        }
        std::vector<std::string> names;
        for (int i : indexesOfLevel(t_.state.patterns, static_cast<std::uint16_t>(level)))
            names.push_back(t_.state.patterns[static_cast<std::size_t>(i)].name);
        // A level without patterns gets an empty list and no selection.
        fillComboList(d, kPatternList, names, names.empty() ? -1 : 0);
    }

    void setMask(HWND d, std::int32_t mask) {
        masks_[shown_] = mask;
        showLevel(d, shown_);
    }

    int drumNote(HWND d, int combo) const {
        const int index = comboIndex(d, combo);
        // With nothing selected the first percussion note is used.
        return kFirstPercussionNote + (index < 0 ? 0 : index);
    }

    void testDrum(HWND, int note) {
        soundTestNote(t_.state, kDrumChannel, -1, static_cast<std::uint8_t>(note),
                      static_cast<std::uint8_t>(t_.state.config.volume & 127), 400);
    }

    INT_PTR command(HWND d, int id, int code) {
        if (id >= kFirstCheck && id < kFirstCheck + kUnits) {
            const int unit = id - kFirstCheck;
            std::uint32_t mask = static_cast<std::uint32_t>(masks_[shown_]);
            // Sets or clears just this unit's bit. From mask 5, checking unit 1 gives 7, while
            // clearing unit 2 gives 1.
            mask = isChecked(d, id) ? mask | (1u << unit) : mask & ~(1u << unit);
            masks_[shown_] = static_cast<std::int32_t>(mask);
            InvalidateRect(item(d, kFirstPicture + unit), nullptr, FALSE);
            return TRUE;
        }
        switch (id) {
        case kLevel:
            if (code == CBN_SELCHANGE && comboIndex(d, kLevel) >= 0)
                showLevel(d, static_cast<std::size_t>(comboIndex(d, kLevel)));
            return TRUE;
        // The low 22 bits set, 0x3FFFFF, turn on all the units.
        case kAll: setMask(d, static_cast<std::int32_t>((1u << kUnits) - 1)); return TRUE;
        // Mask 1 leaves unit 0 as the sole choice.
        case kOne: setMask(d, 1); return TRUE;
        case kTestComputer: {
            int note = drumNote(d, kComputerDrum);
            // With "Random" checked the list's selection is ignored, and each press of Test draws
            // a new drum from the table.
            if (isChecked(d, kDrumRandom))
                note = kRandomDrums[random_.below(static_cast<std::uint32_t>(std::size(kRandomDrums)))];
            testDrum(d, note);
            return TRUE;
        }
        case kTestFirst: testDrum(d, drumNote(d, kFirstBeat)); return TRUE;
        case kTestOther: testDrum(d, drumNote(d, kOtherBeat)); return TRUE;
        case kTestMine: testDrum(d, drumNote(d, kMyDrum)); return TRUE;
        case IDOK:
            // commit runs before finish, so the new click sounds are in place when the metronome
            // is turned on again.
            commit(d);
            finish(d, IDOK);
            return TRUE;
        case IDCANCEL: finish(d, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    }

    // Every exit must come through here: a direct EndDialog would leave a metronome that had been
    // running silent. One that was off before stays off.
    void finish(HWND d, INT_PTR result) {
        if (beatClockWasOn_) t_.state.beatBlock.metronomeOn.store(1);
        EndDialog(d, result);
    }

    void commit(HWND d) {
        TrainerState& s = t_.state;
        ConfigBlock& c = s.config;
        const auto task = static_cast<RhythmTask>(checkedRadio(d, kImitate, kRepeat, 0) + 1);
        // The old task has to be worked out before the fields below are overwritten, or the
        // comparison with the new one would be meaningless.
        const RhythmTask before =
            rhythmTaskView(c.modeOf(DrillType::Rhythm), c.rhythmRead != 0, c.rhythmRepeatSteadily != 0);
        const RhythmChoice r = rhythmChoice(task, c.modeOf(DrillType::Rhythm), isChecked(d, kMuted));
        c.rhythmTask = static_cast<std::uint16_t>(task);
        c.rhythmRead = r.read;
        c.rhythmRepeatSteadily = r.repeatSteadily;
        c.rhythmMuted = r.muted;
        // The new mode is not written to the configuration here; it travels in this result
        // together with whether the task has changed.
        choice = DrillModeChoice{DrillType::Rhythm, r.mode, task != before};
        c.rhythmUnitMask = masks_;
        const int source = checkedRadio(d, kRandomPatterns, kOnePattern, 0);
        c.rhythmRandomPatterns = source == 0;
        c.rhythmCustomPatterns = source == 1;
        c.rhythmOneCustomPattern = source == 2;
        // The number kept is the position in the shown level's list, not an index into the whole
        // pattern library. It changes only when the single-pattern source is chosen and an entry
        // is selected.
        if (source == 2 && comboIndex(d, kPatternList) >= 0) s.customPatternSelected = comboIndex(d, kPatternList);
        c.computerDrumFixed = !isChecked(d, kDrumRandom);
        c.computerDrumRandom = isChecked(d, kDrumRandom);
        c.computerDrumNote = static_cast<std::uint16_t>(drumNote(d, kComputerDrum));
        c.myDrumNote = static_cast<std::uint16_t>(drumNote(d, kMyDrum));
        c.firstBeatNote = static_cast<std::uint16_t>(drumNote(d, kFirstBeat));
        c.otherBeatNote = static_cast<std::uint16_t>(drumNote(d, kOtherBeat));
        // The beat clock plays the metronome notes on channel 10.
        s.beatBlock.accentNote.store(static_cast<std::uint16_t>(c.firstBeatNote));
        s.beatBlock.beatNote.store(static_cast<std::uint16_t>(c.otherBeatNote));
        s.beatBlock.clickStatus.store(kDrumNoteOn);
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDrillDialogColour};
    PerLevel32 masks_;
    std::size_t shown_ = kDefaultLevel;
    bool beatClockWasOn_ = false;
    common::SeededRandom random_{GetTickCount()};
};

}  // namespace

std::optional<DrillModeChoice> runRhythmDialog(HWND owner, DialogTarget target) {
    RhythmDialog dialog(target);
    // Any result but OK returns no choice, so the caller applies no mode.
    if (common::win::runModalDialog(target.instance(), L"Rhythm", owner, dialog) != IDOK) return std::nullopt;
    repaintMainWindow(target.state);
    return dialog.choice;
}

}  // namespace trainer::settings
