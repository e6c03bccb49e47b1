// "Metronome - Settings": two pages, "Sound" and "Irregular Meters", chosen by two tabs the dialog
// paints along its top edge. Every change but "quiet" reaches the running metronome at once; Cancel
// puts back what the dialog found when it opened, the meter list included, exactly as it was.
#include "common/win/dialog_binding.h"
#include "common/win/gdi_guard.h"
#include "common/win/plain_drawing.h"
#include "metronome/drum_names.h"
#include "metronome/stereo_volume.h"
#include "metronome/win/dialogs.h"
#include "metronome/win/metronome_app.h"
#include "resources/metronome/metronome_resource.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

namespace metronome::win {

namespace {

constexpr wchar_t kCaption[] = L"Metronome - Settings";

// The controls that showPage shows and hides together. The four beat lists (IDC_DOWN_MIDI,
// IDC_UP_MIDI, IDC_DOWN_WAVE, IDC_UP_WAVE) are left out because they depend on the sound mode too,
// and showSoundMode handles them. A new control must be added to the list of its page, or it will
// not follow the tabs.
constexpr int kSoundPage[] = {IDC_SOUND_BOX, IDC_MIDI,           IDC_WAVE,       IDC_SPEAKER,    IDC_DOWN_LABEL,
                              IDC_UP_LABEL,  IDC_GROUP_LABEL,    IDC_GROUP_LIST, IDC_WAVE_ERROR, IDC_VOLUME_BOX,
                              IDC_PAN_LABEL, IDC_VOL_DOWN_LABEL, IDC_VOL_DOWN,   IDC_PAN_DOWN,   IDC_VOL_UP_LABEL,
                              IDC_VOL_UP,    IDC_PAN_UP,         IDC_PAN_CENTER, IDC_QUIET,      IDC_COUNTING};
constexpr int kMeterPage[] = {IDC_CHOOSE_BOX,   IDC_TOTALS_LABEL, IDC_TOTALS,    IDC_METERS_LABEL, IDC_METERS,
                              IDC_DELETE_METER, IDC_CREATE_BOX,   IDC_ADD_1,     IDC_ADD_2,        IDC_ADD_3,
                              IDC_ADD_4,        IDC_ERASE_LAST,   IDC_ERASE_ALL, IDC_EDITOR_LINE,  IDC_SAVE_METER};

struct SavedWave {
    std::string name;
};

// Serves one opening of the dialog. onMessage passes control notifications to command, which
// changes the engine or the record at once and then refills the affected controls from them, so
// the screen shows what was really accepted. saved_ and savedWaves_ hold the state that cancel
// puts back.
class SettingsDialog {
public:
    explicit SettingsDialog(MetronomeApp& app) : app_(app), engine_(app.engine()), record_(app.record()) {}

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void init();
    void showPage(int page);
    void paintTabs();
    void fillSoundLists();
    void showSoundMode();
    void showSliders();
    void applyVolume(BeatKind kind);
    void fillTotals();
    void fillMeters();
    void showEditor();
    void command(int id, int code);
    void cancel();
    RECT tabRect(int page) const;

    HWND get(int id) const { return GetDlgItem(dialog_, id); }
    bool checked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }
    // Gives -1 (LB_ERR) when no row is selected, so callers must test for >= 0 before converting
    // the result to an unsigned index.
    int selection(int id) const { return static_cast<int>(SendDlgItemMessageW(dialog_, id, LB_GETCURSEL, 0, 0)); }
    // LB_SETCURSEL sends no LBN_SELCHANGE, so filling a list from code does not come back through
    // command as a user's choice.
    void select(int id, int index) { SendDlgItemMessageW(dialog_, id, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    static bool isPan(int id) { return id == IDC_PAN_DOWN || id == IDC_PAN_UP; }
    // Callers use pan values from -kMaxPan to kMaxPan, and only the trackbar holds the shifted
    // position. With kMaxPan at 127, pan -27 is stored as 100, and sliderAt turns 100 back into
    // -27. Volume positions pass through unchanged.
    void slider(int id, int position) {
        if (isPan(id)) position += kMaxPan;
        SendDlgItemMessageW(dialog_, id, TBM_SETPOS, TRUE, static_cast<LPARAM>(position));
    }
    int sliderAt(int id) const {
        const int position = static_cast<int>(SendDlgItemMessageW(dialog_, id, TBM_GETPOS, 0, 0));
        return isPan(id) ? position - kMaxPan : position;
    }

    MetronomeApp& app_;
    Engine& engine_;
    beatclock::BeatClockRecord& record_;
    HWND dialog_ = nullptr;
    int page_ = 0;
    SettingsSnapshot saved_;
    // Names in the order down, up, group, which cancel's two arrays must match. Names are kept
    // rather than list positions because cancel looks them up in the list again.
    std::array<std::string, 3> savedWaves_;
    MeterEditor editor_;
};

// Converts dialog units to pixels, so the tabs scale with the dialog's font. Painting, hit testing
// and invalidating all use this one function and therefore agree on where a tab is.
RECT SettingsDialog::tabRect(int page) const {
    RECT r = page == 0 ? RECT{4, 3, 60, 17} : RECT{61, 3, 138, 17};
    MapDialogRect(dialog_, &r);
    return r;
}

void SettingsDialog::init() {
    // Must run before any control can change the engine, or Cancel would go back to a state that
    // was already altered.
    saved_ = engine_.snapshot();
    savedWaves_ = {record_.waveNameDown, record_.waveNameUp, record_.waveNameGroup};

    // The minimum is set without a redraw and the maximum with one, so the trackbar is drawn once,
    // with both ends in place.
    SendDlgItemMessageW(dialog_, IDC_VOL_DOWN, TBM_SETRANGEMIN, FALSE, 0);
    SendDlgItemMessageW(dialog_, IDC_VOL_DOWN, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(kMaxVolumePosition));
    SendDlgItemMessageW(dialog_, IDC_VOL_UP, TBM_SETRANGEMIN, FALSE, 0);
    SendDlgItemMessageW(dialog_, IDC_VOL_UP, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(kMaxVolumePosition));
    // Pan sliders run 0..254 with the centre at 127: trackbars handle negative ranges unevenly.
    for (int id : {IDC_PAN_DOWN, IDC_PAN_UP}) {
        SendDlgItemMessageW(dialog_, id, TBM_SETRANGEMIN, FALSE, 0);
        SendDlgItemMessageW(dialog_, id, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(2 * kMaxPan));
    }

    fillSoundLists();
    // Only read here: the box has no case in command, and its state reaches the engine when OK is
    // pressed.
    CheckDlgButton(dialog_, IDC_QUIET, record_.quiet ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog_, IDC_COUNTING, record_.countingVoice ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextW(dialog_, IDC_WAVE_ERROR, app_.waveOutError().c_str());
    showSoundMode();
    fillTotals();
    showEditor();
    showPage(0);
}

// Row numbers carry the meaning in these lists: row k of a drum list is key kFirstDrumKey + k, and
// row k of a wave list is entry k of waveFiles(). command converts back the same way, so the rows
// must stay in the order they are added.
void SettingsDialog::fillSoundLists() {
    for (int id : {IDC_DOWN_MIDI, IDC_UP_MIDI}) {
        SendDlgItemMessageW(dialog_, id, LB_RESETCONTENT, 0, 0);
        for (auto name : drumNames()) {
            const std::wstring wide(name.begin(), name.end());
            SendDlgItemMessageW(dialog_, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
    }
    for (int id : {IDC_DOWN_WAVE, IDC_UP_WAVE}) {
        SendDlgItemMessageW(dialog_, id, LB_RESETCONTENT, 0, 0);
        for (const auto& name : app_.waveFiles()) {
            const std::wstring wide = fromAnsi(name);
            SendDlgItemMessageW(dialog_, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
    }
    select(IDC_DOWN_MIDI, static_cast<int>(record_.noteDown.load() - kFirstDrumKey));
    select(IDC_UP_MIDI, static_cast<int>(record_.noteUp.load() - kFirstDrumKey));
    select(IDC_DOWN_WAVE, record_.waveDown);
    select(IDC_UP_WAVE, record_.waveUp);
}

// The controls that depend on the sound mode: which lists show, what "First Beat" lists, which
// check boxes may be used, and the sliders of the mode's volumes.
void SettingsDialog::showSoundMode() {
    const std::uint16_t mode = engine_.soundMode();
    const bool wave = mode == beatclock::kSoundWave;
    // Speaker mode counts as the MIDI side: the MIDI radio button stays checked and the speaker
    // box tells the two apart.
    CheckRadioButton(dialog_, IDC_MIDI, IDC_WAVE, wave ? IDC_WAVE : IDC_MIDI);
    CheckDlgButton(dialog_, IDC_SPEAKER, mode == beatclock::kSoundSpeaker ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(get(IDC_SPEAKER), !wave);
    EnableWindow(get(IDC_COUNTING), wave);

    const bool soundPage = page_ == 0;
    ShowWindow(get(IDC_DOWN_MIDI), soundPage && !wave ? SW_SHOW : SW_HIDE);
    ShowWindow(get(IDC_UP_MIDI), soundPage && !wave ? SW_SHOW : SW_HIDE);
    ShowWindow(get(IDC_DOWN_WAVE), soundPage && wave ? SW_SHOW : SW_HIDE);
    ShowWindow(get(IDC_UP_WAVE), soundPage && wave ? SW_SHOW : SW_HIDE);

    // One list box serves both kinds of group sound, so it is emptied and refilled for the current
    // mode, and its row means a file or a drum key accordingly.
    SendDlgItemMessageW(dialog_, IDC_GROUP_LIST, LB_RESETCONTENT, 0, 0);
    if (wave) {
        for (const auto& name : app_.waveFiles()) {
            const std::wstring wide = fromAnsi(name);
            SendDlgItemMessageW(dialog_, IDC_GROUP_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        select(IDC_GROUP_LIST, record_.waveGroup);
    } else {
        for (auto name : drumNames()) {
            const std::wstring wide(name.begin(), name.end());
            SendDlgItemMessageW(dialog_, IDC_GROUP_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        select(IDC_GROUP_LIST, static_cast<int>(record_.noteGroup - kFirstDrumKey));
    }
    showSliders();
}

// Only the down and up beats have sliders. Each engine volume is a stereo pair that slidersFor
// splits into a volume and a pan position; applyVolume goes the other way.
void SettingsDialog::showSliders() {
    const SliderPositions down = slidersFor(engine_.volume(BeatKind::Down));
    const SliderPositions up = slidersFor(engine_.volume(BeatKind::Up));
    slider(IDC_VOL_DOWN, down.volume);
    slider(IDC_PAN_DOWN, down.pan);
    slider(IDC_VOL_UP, up.volume);
    slider(IDC_PAN_UP, up.pan);
}

// Reads both sliders of the beat even when one moved, because volume and pan are combined into a
// single stereo pair.
void SettingsDialog::applyVolume(BeatKind kind) {
    const bool down = kind == BeatKind::Down;
    engine_.setVolume(
        kind, stereoPair(sliderAt(down ? IDC_VOL_DOWN : IDC_VOL_UP), sliderAt(down ? IDC_PAN_DOWN : IDC_PAN_UP)));
}

void SettingsDialog::fillTotals() {
    SendDlgItemMessageW(dialog_, IDC_TOTALS, LB_RESETCONTENT, 0, 0);
    for (unsigned total : engine_.meters().totals()) {
        const std::wstring text = std::to_wstring(total);
        SendDlgItemMessageW(dialog_, IDC_TOTALS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // The total has to be selected before fillMeters runs, since that reads the selected row to
    // decide which meters to list.
    select(IDC_TOTALS, record_.meterTotalSel);
    fillMeters();
}

void SettingsDialog::fillMeters() {
    SendDlgItemMessageW(dialog_, IDC_METERS, LB_RESETCONTENT, 0, 0);
    const int totalIndex = selection(IDC_TOTALS);
    // With no total selected, or a row beyond the current totals, the meter list simply stays
    // empty.
    if (totalIndex < 0 || static_cast<std::size_t>(totalIndex) >= engine_.meters().totals().size()) return;
    const MeterList& list = engine_.meters();
    for (std::size_t i : list.withTotal(list.totals()[static_cast<std::size_t>(totalIndex)])) {
        const std::wstring name = fromAnsi(list[i].name);
        SendDlgItemMessageW(dialog_, IDC_METERS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    // meterSel counts within the total the record names, so under any other total the same number
    // would mark an unrelated meter.
    if (static_cast<std::size_t>(totalIndex) == record_.meterTotalSel) select(IDC_METERS, record_.meterSel);
}

void SettingsDialog::showEditor() {
    const std::string line = editor_.line();
    SetDlgItemTextW(dialog_, IDC_EDITOR_LINE, fromAnsi(line).c_str());
}

void SettingsDialog::showPage(int page) {
    // Set before showSoundMode is called below, which reads page_ to decide whether the beat lists
    // may show.
    page_ = page;
    for (int id : kSoundPage) ShowWindow(get(id), page == 0 ? SW_SHOW : SW_HIDE);
    for (int id : kMeterPage) ShowWindow(get(id), page == 1 ? SW_SHOW : SW_HIDE);
    showSoundMode();  // the four beat lists follow the mode as well as the page
    // Covers both tabs with a small margin and erases the background: a tab that loses the
    // selection is drawn 2 pixels lower, and its old top edge would otherwise remain.
    RECT strip = tabRect(0);
    strip.right = tabRect(1).right + 4;
    strip.bottom += 2;
    InvalidateRect(dialog_, &strip, TRUE);
}

void SettingsDialog::paintTabs() {
    common::win::PaintSession session(dialog_);
    HDC dc = session.get();
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0));
    common::win::Selection useFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    static const wchar_t* kTabs[] = {L"Sound", L"Irregular Meters"};
    for (int page = 0; page < 2; ++page) {
        RECT r = tabRect(page);
        const bool current = page == page_;
        // The current tab keeps its full height, takes the window colour and has no bottom edge,
        // so it looks joined to the page below it.
        if (!current) r.top += 2;
        common::win::fillSolid(dc, r, GetSysColor(current ? COLOR_WINDOW : COLOR_BTNFACE));
        DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | (current ? 0 : BF_BOTTOM));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, kTabs[page], -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void SettingsDialog::cancel() {
    engine_.restore(saved_);
    // The wave sounds chosen meanwhile go back to the ones the settings named before.
    const std::array<BeatKind, 3> kinds = {BeatKind::Down, BeatKind::Up, BeatKind::Group};
    const std::array<const char*, 3> now = {record_.waveNameDown, record_.waveNameUp, record_.waveNameGroup};
    for (std::size_t k = 0; k < 3; ++k) {
        // Compares the text, not the pointers. Unchanged sounds are skipped, because chooseWave
        // would suspend the waves and load the file again for nothing.
        if (savedWaves_[k] == now[k]) continue;
        const auto& files = app_.waveFiles();
        const auto found = std::find(files.begin(), files.end(), savedWaves_[k]);
        if (found != files.end()) app_.chooseWave(kinds[k], static_cast<std::size_t>(found - files.begin()));
    }
    // EndDialog only marks the dialog as finished; it closes after this message has been handled,
    // so dialog_ is still valid on the way out.
    EndDialog(dialog_, IDCANCEL);
}

void SettingsDialog::command(int id, int code) {
    switch (id) {
    case IDC_MIDI:
        // The engine's mode is tested rather than the button, which may already show the new
        // choice when the click arrives. This way a click on the active side does nothing.
        if (code == BN_CLICKED && engine_.soundMode() == beatclock::kSoundWave) {
            engine_.chooseMidi(checked(IDC_SPEAKER));
            showSoundMode();
        }
        break;
    case IDC_WAVE:
        if (code == BN_CLICKED && engine_.soundMode() != beatclock::kSoundWave) {
            if (!engine_.chooseWave())
                MessageBoxW(dialog_,
                            L"Wave sounds play with half and quarter notes only. Choose one of those two "
                            L"beat units first.",
                            kCaption, MB_OK | MB_ICONINFORMATION);
            // Runs after a refusal too: the mode is read back from the engine, so the radio button
            // returns to the side still in use.
            showSoundMode();
        }
        break;
    case IDC_SPEAKER:
        if (code == BN_CLICKED) {
            engine_.toggleSpeaker();
            showSoundMode();
        }
        break;
    case IDC_DOWN_MIDI:
    case IDC_UP_MIDI:
        // List boxes report other events, such as focus changes, under the same id, so only a real
        // change of selection is acted on.
        if (code == LBN_SELCHANGE && selection(id) >= 0)
            engine_.setNote(id == IDC_DOWN_MIDI ? BeatKind::Down : BeatKind::Up,
                            kFirstDrumKey + static_cast<unsigned>(selection(id)));
        break;
    case IDC_DOWN_WAVE:
    case IDC_UP_WAVE:
        if (code == LBN_SELCHANGE && selection(id) >= 0)
            app_.chooseWave(id == IDC_DOWN_WAVE ? BeatKind::Down : BeatKind::Up,
                            static_cast<std::size_t>(selection(id)));
        break;
    case IDC_GROUP_LIST:
        if (code == LBN_SELCHANGE && selection(id) >= 0) {
            if (engine_.soundMode() == beatclock::kSoundWave)
                app_.chooseWave(BeatKind::Group, static_cast<std::size_t>(selection(id)));
            else engine_.setNote(BeatKind::Group, kFirstDrumKey + static_cast<unsigned>(selection(id)));
        }
        break;
    case IDC_PAN_CENTER:
        // Moving a trackbar from code sends no WM_HSCROLL, so both volumes have to be applied by
        // hand. The volume sliders keep their positions.
        slider(IDC_PAN_DOWN, 0);
        slider(IDC_PAN_UP, 0);
        applyVolume(BeatKind::Down);
        applyVolume(BeatKind::Up);
        break;
    case IDC_COUNTING: engine_.setCountingVoice(checked(IDC_COUNTING)); break;
    case IDC_TOTALS:
        if (code == LBN_SELCHANGE && selection(IDC_TOTALS) >= 0) {
            // Choosing a total also chooses its first meter. The engine is told first, because
            // fillMeters compares its rows with the selection in the record.
            engine_.selectMeter(static_cast<std::size_t>(selection(IDC_TOTALS)), 0);
            fillMeters();
        }
        break;
    case IDC_METERS:
        if (code == LBN_SELCHANGE && selection(IDC_TOTALS) >= 0 && selection(IDC_METERS) >= 0)
            engine_.selectMeter(static_cast<std::size_t>(selection(IDC_TOTALS)),
                                static_cast<std::size_t>(selection(IDC_METERS)));
        break;
    case IDC_DELETE_METER:
        if (selection(IDC_TOTALS) >= 0 && selection(IDC_METERS) >= 0) {
            auto meter = engine_.meters().find(static_cast<std::size_t>(selection(IDC_TOTALS)),
                                               static_cast<std::size_t>(selection(IDC_METERS)));
            // Both lists are rebuilt after a deletion, since the totals are taken from the meter
            // list and the rows may have shifted.
            if (meter && engine_.deleteMeter(*meter)) fillTotals();
        }
        break;
    case IDC_ADD_1:
    case IDC_ADD_2:
    case IDC_ADD_3:
    case IDC_ADD_4:
        // Relies on the four ids being consecutive in the resource header: IDC_ADD_3 - IDC_ADD_1 +
        // 1 gives 3.
        editor_.append(static_cast<unsigned>(id - IDC_ADD_1 + 1));
        showEditor();
        break;
    case IDC_ERASE_LAST:
        editor_.eraseLast();
        showEditor();
        break;
    case IDC_ERASE_ALL:
        editor_.eraseAll();
        showEditor();
        break;
    case IDC_SAVE_METER:
        // When the editor yields no meter, the button does nothing.
        if (auto meter = editor_.meter()) {
            if (!engine_.addMeter(*meter)) {
                MessageBoxW(dialog_,
                            L"The list holds 99 meters, as many as it can. Delete one before saving "
                            L"another.",
                            kCaption, MB_OK | MB_ICONINFORMATION);
                // Leaves before the editor is erased, so the new meter is still there to save once
                // another has been deleted.
                break;
            }
            fillTotals();
            editor_.eraseAll();
            showEditor();
        }
        break;
    case IDOK:
        engine_.setQuiet(checked(IDC_QUIET));
        editor_.eraseAll();
        EndDialog(dialog_, IDOK);
        break;
    case IDCANCEL: cancel(); break;
    default: break;
    }
}

INT_PTR SettingsDialog::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // Every helper sends its messages through dialog_, so it must be set before init runs.
        dialog_ = dialog;
        init();
        return TRUE;
    case WM_PAINT: paintTabs(); return TRUE;
    case WM_LBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (int page = 0; page < 2; ++page) {
            const RECT r = tabRect(page);
            // The two tab rectangles do not overlap, so a click switches at most once; a click on
            // the current tab is ignored to avoid a needless redraw.
            if (PtInRect(&r, p) && page != page_) showPage(page);
        }
        return TRUE;
    }
    case WM_HSCROLL: {
        // For a trackbar, lParam is the control's handle. The position is read from the control
        // itself, so each message is handled alike and a volume change is applied during a drag,
        // not just at its end.
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (id == IDC_VOL_DOWN || id == IDC_PAN_DOWN) applyVolume(BeatKind::Down);
        if (id == IDC_VOL_UP || id == IDC_PAN_UP) applyVolume(BeatKind::Up);
        return TRUE;
    }
    case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    default: break;
    }
    // FALSE leaves the message to the dialog manager's default handling.
    return FALSE;
}

}  // namespace

// Builds a new object for each opening, so the dialog starts on the sound page with an empty
// editor and a fresh snapshot. The object is on the stack and has to outlive the window, which
// holds as long as the call below is modal.
void runSettingsDialog(HWND owner, MetronomeApp& app) {
    SettingsDialog dialog(app);
    common::win::runModalDialog(app.instance(), MAKEINTRESOURCEW(IDD_SETTINGS), owner, dialog);
}

}  // namespace metronome::win
