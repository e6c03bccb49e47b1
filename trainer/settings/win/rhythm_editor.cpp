// "Custom Rhythm": patterns of up to seven rhythm units, entered by pressing the unit pictures,
// named and stored with SAVE; OK writes patterns.auc, Cancel puts the library back as it was when
// the editor opened. Play sounds the pattern on the computer drum, one unit a beat.
#include "common/midi_message.h"
#include "common/win/gdi_guard.h"
#include "common/win/help_opener.h"
#include "common/win/wide_text.h"
#include "common/win/window_text.h"
#include "trainer/display/rhythm_writer.h"
#include "trainer/model/help_topic.h"
#include "trainer/model/trainer_files.h"
#include "trainer/settings/library_files.h"
#include "trainer/settings/library_saves.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/unit_picture.h"
#include "trainer/sound/note_output.h"

namespace trainer::settings {
namespace {

// Builds a rhythm pattern from pressed pictures and stores it in the pattern library. The units
// being entered live in a working list, which the strip is painted from, Play sounds and SAVE
// hands to the library. A second list ties the positions in the name box to library indexes for
// the current level, and the two must stay in step. SAVE changes the library in memory only; OK
// writes it to disk, and Cancel restores the copy taken at the start. While the editor is open,
// the configuration is switched to the single custom pattern.
enum : int {
    kLevel = 120,
    kFirstPicture = 1000,
    kStrip = 967,
    kNames = 118,
    kPlay = 119,
    kEraseLast = 122,
    kEraseAll = 116,
    kSave = 121,
    kHelp = 998
};
constexpr int kUnits = 22;
// Units stand 35 pixels apart, the width plus a gap of 2, so seven of them take 245 pixels.
constexpr int kStripUnitWidth = 33, kStripUnitHeight = 30;
constexpr std::uint32_t kBeatMs = 600;  // the editor plays at 100 beats a minute
constexpr int kDrumChannel = common::midi::kPercussionChannel;

class RhythmEditor {
public:
    // The library is copied before the window opens, so the copy predates every SAVE made in it.
    explicit RhythmEditor(DialogTarget target) : t_(target), snapshot_(target.state.patterns) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_PAINT: paint(d); return TRUE;
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const int unit = static_cast<int>(draw->CtlID) - kFirstPicture;
            if (unit < 0 || unit >= kUnits) return FALSE;
            // The pictures here are buttons for entering units, not switches, so they are always
            // drawn in the off state.
            drawUnitPicture(draw->hDC, draw->rcItem, t_.instance(), unit, false);
            return TRUE;
        }
        case WM_COMMAND: return command(d, LOWORD(wParam), HIWORD(wParam));
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        const TrainerState& s = t_.state;
        level_ = s.levels[kSlotRhythm] < kLevelCount ? s.levels[kSlotRhythm] : kDefaultLevel;
        fillComboList(d, kLevel, levelNames(), static_cast<int>(level_));
        SendMessageW(item(d, kNames), CB_LIMITTEXT, kEditorNameChars, 0);
        fillNames(d);
    }

    // Rebuilds the name list and levelIndexes_ in the same order, so that position p in the list
    // is the pattern levelIndexes_[p]. The old selection would point into another list and is
    // therefore dropped.
    void fillNames(HWND d) {
        levelIndexes_ = indexesOfLevel(t_.state.patterns, static_cast<std::uint16_t>(level_));
        std::vector<std::string> names;
        for (int i : levelIndexes_) names.push_back(t_.state.patterns[static_cast<std::size_t>(i)].name);
        common::win::fillCombo(item(d, kNames), names);
        selected_ = -1;
    }

    RECT stripRect(HWND d) const {
        RECT r{};
        GetWindowRect(item(d, kStrip), &r);
        // The control's screen rectangle is treated as two points and converted to the dialog's
        // client coordinates, which painting and invalidating need.
        MapWindowPoints(HWND_DESKTOP, d, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    void paint(HWND d) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(d, &ps);
        RECT strip = stripRect(d);
        InflateRect(&strip, -1, -1);
        {
            common::win::GdiObject<HBRUSH> grey(CreateSolidBrush(RGB(192, 192, 192)));
            FillRect(dc, &strip, grey.get());
        }
        for (std::size_t k = 0; k < units_.size(); ++k) {
            const display::RhythmUnit* unit = display::rhythmUnit(units_[k]);
            // A unit that is not found is skipped but keeps its place, because the position comes
            // from k.
            if (!unit) continue;
            common::win::GdiObject<HBITMAP> bitmap(
                static_cast<HBITMAP>(LoadImageW(t_.instance(), unit->bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
            if (!bitmap) continue;
            BITMAP info{};
            GetObjectW(bitmap.get(), sizeof info, &info);
            HDC source = CreateCompatibleDC(dc);
            {
                // The inner block ends the bitmap's selection before the memory device context is
                // deleted.
                common::win::Selection use(source, bitmap.get());
                const int previous = SetStretchBltMode(dc, BLACKONWHITE);
                // The unit at k = 2 starts 72 pixels from the strip's left edge. SRCAND leaves the
                // grey where the bitmap is white and draws its black parts over it.
                StretchBlt(dc, strip.left + 2 + static_cast<int>(k) * (kStripUnitWidth + 2), strip.top + 2,
                           kStripUnitWidth, kStripUnitHeight, source, 0, 0, info.bmWidth,
                           info.bmHeight < 0 ? -info.bmHeight : info.bmHeight, SRCAND);
                SetStretchBltMode(dc, previous);
            }
            DeleteDC(source);
        }
        EndPaint(d, &ps);
    }

    void redrawStrip(HWND d) {
        const RECT strip = stripRect(d);
        // No erasing is asked for, since paint fills the whole inner strip with grey itself.
        InvalidateRect(d, &strip, FALSE);
    }

    // Plays the working list, saved or not. Without units or a note output it does nothing.
    void play() {
        sound::NoteOutput* out = t_.state.noteOutput;
        if (units_.empty() || !out) return;
        const auto note = static_cast<std::uint8_t>(t_.state.config.computerDrumNote & 127);
        const auto velocity = static_cast<std::uint8_t>(t_.state.config.volume & 127);
        for (std::uint16_t u : units_) {
            const display::RhythmUnit* unit = display::rhythmUnit(u);
            if (!unit) continue;
            // A beat is shared equally among the unit's slots: four slots last 150 ms each, three
            // last 200 ms. The division drops any remainder.
            const auto slotMs = kBeatMs / static_cast<std::uint32_t>(unit->slots.size());
            for (char slot : unit->slots) {
                // An 'L' slot sounds for its whole length. Other slots are silent but still wait,
                // which keeps the later notes in time.
                if (slot == 'L') out->noteOn(common::midi::noteOnStatus(kDrumChannel), note, velocity);
                out->pause(slotMs);
                if (slot == 'L') out->noteOff(common::midi::noteOffStatus(kDrumChannel), note, 0);
            }
        }
    }

    void save(HWND d) {
        const std::string name = common::win::windowTextAnsi(item(d, kNames), kEditorNameChars);
        // The position in the name box becomes a library index; -1 tells savePattern that no
        // existing pattern is chosen.
        const int selected = selected_ >= 0 && static_cast<std::size_t>(selected_) < levelIndexes_.size()
                                 ? levelIndexes_[static_cast<std::size_t>(selected_)]
                                 : -1;
        const SaveResult r = savePattern(t_.state.patterns, selected, static_cast<std::uint16_t>(level_), name, units_);
        switch (r.refusal) {
        case Refusal::EmptyName:
            MessageBoxW(d, L"Type a name for the pattern under \"Save As\".", L"Custom Rhythm", MB_OK);
            return;
        case Refusal::NothingEntered:
            MessageBoxW(d, L"Enter the units of the pattern first.", L"Custom Rhythm", MB_OK);
            return;
        case Refusal::LevelFull:
            MessageBoxW(d, L"This level holds 30 patterns: no more can be added.", L"Custom Rhythm", MB_OK);
            return;
        case Refusal::LibraryFull:
            MessageBoxW(d, L"The library holds 210 patterns: no more can be added.", L"Custom Rhythm", MB_OK);
            return;
        default: break;
        }
        // The record is looked up after savePattern has returned, because appending to the vector
        // may move its elements and would leave an earlier reference dangling.
        const std::string& stored = t_.state.patterns[static_cast<std::size_t>(r.index)].name;
        if (r.action == SaveAction::Appended) {
            // The index and the name are added together to keep the list and levelIndexes_
            // aligned. The new pattern then becomes the selected one, so a further SAVE refers to
            // it.
            levelIndexes_.push_back(r.index);
            SendMessageA(item(d, kNames), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(stored.c_str()));
            selected_ = static_cast<int>(levelIndexes_.size()) - 1;
        } else if (r.action == SaveAction::Renamed) {
            common::win::replaceComboEntry(item(d, kNames), selected_, stored);
        }
        SetWindowTextA(item(d, kNames), stored.c_str());
    }

    INT_PTR command(HWND d, int id, int code) {
        if (id >= kFirstPicture && id < kFirstPicture + kUnits) {
            // Clicks on a full pattern are ignored.
            if (code == STN_CLICKED && units_.size() < kPatternMaxUnits) {
                units_.push_back(static_cast<std::uint16_t>(id - kFirstPicture));
                redrawStrip(d);
            }
            return TRUE;
        }
        switch (id) {
        case kLevel:
            if (code == CBN_SELCHANGE && comboIndex(d, kLevel) >= 0) {
                level_ = static_cast<std::size_t>(comboIndex(d, kLevel));
                // Units entered but not saved are discarded when the level changes.
                units_.clear();
                redrawStrip(d);
                fillNames(d);
            }
            return TRUE;
        case kNames:
            // Typing in the box does not come through here, so selected_ still names the chosen
            // pattern when its name is edited; savePattern receives both.
            if (code == CBN_SELCHANGE) {
                selected_ = common::win::comboSelection(item(d, kNames));
                if (selected_ >= 0 && static_cast<std::size_t>(selected_) < levelIndexes_.size()) {
                    // The units are copied, so further editing leaves the library record alone
                    // until SAVE.
                    units_ =
                        t_.state.patterns[static_cast<std::size_t>(levelIndexes_[static_cast<std::size_t>(selected_)])]
                            .units;
                    redrawStrip(d);
                }
            }
            return TRUE;
        case kPlay: play(); return TRUE;
        case kEraseLast:
            if (!units_.empty()) units_.pop_back();
            redrawStrip(d);
            return TRUE;
        case kEraseAll:
            units_.clear();
            redrawStrip(d);
            return TRUE;
        case kSave: save(d); return TRUE;
        case kHelp: common::win::openHelp(d, kHelpFile, kRhythmEditorHelpKeyword); return TRUE;
        case IDOK:
            // If the file cannot be written the dialog stays open with the library unchanged in
            // memory, and the user can press OK again or cancel.
            if (writePatternLibrary(t_.state)) {
                EndDialog(d, IDOK);
            } else {
                MessageBoxW(d, common::win::widenAnsi(libraryWriteFailedText(kPatternsFile)).c_str(), L"Custom Rhythm",
                            MB_OK | MB_ICONWARNING);
            }
            return TRUE;
        case IDCANCEL:
            // This takes back all the saves made since the editor opened, not just the last one.
            t_.state.patterns = snapshot_;
            EndDialog(d, IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kEditorColour};
    std::vector<PatternRecord> snapshot_;
    std::vector<std::uint16_t> units_;
    std::vector<int> levelIndexes_;
    std::size_t level_ = kDefaultLevel;
    int selected_ = -1;
};

}  // namespace

void runRhythmEditor(HWND owner, DialogTarget target) {
    // Declared first, so it is destroyed last, after the configuration has been put back.
    MicrophonePause pause(target);
    // Questions asked meanwhile take the chosen custom pattern; the source comes back afterwards.
    ConfigBlock& c = target.state.config;
    const auto random = c.rhythmRandomPatterns, custom = c.rhythmCustomPatterns, one = c.rhythmOneCustomPattern;
    const std::int32_t chosen = target.state.customPatternSelected;
    // Exactly one of the three source flags is left set.
    c.rhythmRandomPatterns = 0;
    c.rhythmCustomPatterns = 0;
    c.rhythmOneCustomPattern = 1;
    RhythmEditor editor(target);
    common::win::runModalDialog(target.instance(), L"CustomRhythmDlg", owner, editor);
    // The values come back whatever the dialog returned. An early return added above would leave
    // the temporary source in force.
    c.rhythmRandomPatterns = random;
    c.rhythmCustomPatterns = custom;
    c.rhythmOneCustomPattern = one;
    target.state.customPatternSelected = chosen;
}

}  // namespace trainer::settings
