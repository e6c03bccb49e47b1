/*
 * Edits a copy of the alarm settings in a modal dialog with four tab pages. run() blocks until
 * close() ends the dialog; meanwhile the pages' commands pass through onPageMessage() to
 * onPageCommand(), which writes each change into draft_ at once. OK and Cancel therefore differ
 * only in the result that run() returns. filling_ keeps the program's own writes to the fields
 * from being taken as typing, and test_ records which sound or media test is running, so that at
 * most one runs at a time.
 */
#include "clockreel/win/settings_dialog.h"

#include "clockreel/settings_draft.h"
#include "common/win/dialog_binding.h"
#include "common/win/file_dialog.h"
#include "common/win/help_opener.h"
#include "common/win/wide_text.h"
#include "common/windows_path.h"
#include "resources/clockreel/clockreel_resource.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>

#include <algorithm>
#include <cwchar>

namespace clockreel {

using common::win::narrowAnsi;
using common::win::widenAnsi;

namespace {

// Templates, titles and pages_ share one index: 0 sound, 1 timer and snooze, 2 daily, 3 start-up.
// Code below uses these numbers directly, so a new order must be carried through everywhere.
constexpr std::array<int, 4> kPageTemplates = {IDD_PAGE_SOUND, IDD_PAGE_TIMER, IDD_PAGE_DAILY, IDD_PAGE_STARTUP};
constexpr std::array<const wchar_t*, 4> kTabTitles = {L" Alarm Sound ", L" Timer-Snooze ", L" Daily Setup ",
                                                      L" StartUp "};
// The selected list position is used as an index into this array, so the list must show the names
// in this order.
constexpr std::array<const wchar_t*, 3> kSounds = {L"soft.wav", L"Normal.wav", L"LOUD.wav"};
// The position is also the index into draft_.days, with Monday as 0.
constexpr std::array<const wchar_t*, 7> kWeekdays = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                                     L"Friday", L"Saturday", L"Sunday"};

// The default format pads to two digits, so 7 is shown as 07; the escalation field passes %d and
// shows 7.
void setNumber(HWND page, int id, int value, const wchar_t* format = L"%02d") {
    wchar_t text[16];
    std::swprintf(text, 16, format, value);
    SetDlgItemTextW(page, id, text);
}

// The range limits the arrows only. Typed numbers are limited in onNumberChanged().
void setSpinRange(HWND page, int id, int low, int high) {
    SendDlgItemMessageW(page, id, UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

}  // namespace

SettingsDialog::SettingsDialog(HINSTANCE instance, const AlarmSettings& current, std::wstring folder,
                               MediaPlayer& media)
    : instance_(instance), draft_(current), folder_(std::move(folder)), media_(media) {}

// A dialog that could not be created counts as cancelled.
bool SettingsDialog::run(HWND owner) {
    return common::win::runModalDialog(instance_, MAKEINTRESOURCEW(IDD_SETTINGS), owner, *this) == IDOK;
}

void SettingsDialog::cancel() {
    // dialog_ is null before WM_INITDIALOG and after WM_DESTROY, so this does nothing when no
    // dialog is open.
    if (dialog_) close(IDCANCEL);
}

// The test is stopped first, or a looping sound would go on after the dialog. EndDialog only marks
// the dialog to end, so callers still run on and should return straight away.
void SettingsDialog::close(int result) {
    stopTest();
    EndDialog(dialog_, result);
}

void SettingsDialog::onInit() {
    tabs_ = GetDlgItem(dialog_, IDC_SETTINGS_TABS);
    for (int i = 0; i < 4; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // The structure wants a writable pointer, but inserting an item only reads the text.
        item.pszText = const_cast<wchar_t*>(kTabTitles[i]);
        SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    RECT itemRect{}, client{};
    SendMessageW(tabs_, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&itemRect));
    GetClientRect(tabs_, &client);
    for (int i = 0; i < 4; ++i) {
        pages_[i] = common::win::createModelessDialog(instance_, MAKEINTRESOURCEW(kPageTemplates[i]), tabs_, *this);
        // Places the page under the tab row and one pixel inside the control. With the first tab's
        // left at 2 and bottom at 22 in a 300 by 200 client area, the page starts at 2, 23 and
        // measures 297 by 176, ending at 299, 199.
        SetWindowPos(pages_[i], HWND_TOP, itemRect.left, itemRect.bottom + 1, client.right - itemRect.left - 1,
                     client.bottom - itemRect.bottom - 2, SWP_NOACTIVATE);
    }
    fillPages();
    showPage(0);
    SetFocus(tabs_);
}

void SettingsDialog::showPage(int index) {
    for (int i = 0; i < 4; ++i) ShowWindow(pages_[i], i == index ? SW_SHOW : SW_HIDE);
}

void SettingsDialog::fillPages() {
    // Setting an edit field's text sends EN_CHANGE at once, which would otherwise be handled as
    // the user's input while the pages are half filled.
    filling_ = true;
    HWND sound = pages_[0];
    CheckRadioButton(sound, IDC_KIND_SOUND, IDC_KIND_MEDIA, draft_.alarmKind == 1 ? IDC_KIND_MEDIA : IDC_KIND_SOUND);
    for (const wchar_t* name : kSounds)
        SendDlgItemMessageW(sound, IDC_SOUND_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The start index -1 searches the whole list, and the comparison ignores case, so normal.wav
    // finds Normal.wav. A name that is not listed selects the first entry.
    const LRESULT found = SendDlgItemMessageW(sound, IDC_SOUND_LIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(widenAnsi(draft_.soundName).c_str()));
    SendDlgItemMessageW(sound, IDC_SOUND_LIST, LB_SETCURSEL, found == LB_ERR ? 0 : static_cast<WPARAM>(found), 0);
    updateMediaCaption();
    CheckDlgButton(sound, IDC_FULL_SCREEN_VIDEO, draft_.fullScreenVideo ? BST_CHECKED : BST_UNCHECKED);
    setSpinRange(sound, IDC_ESCALATION_SPIN, 1, 60);
    setNumber(sound, IDC_ESCALATION, draft_.escalationMinutes, L"%d");

    HWND timer = pages_[1];
    setSpinRange(timer, IDC_SNOOZE_SPIN, 1, 60);
    setSpinRange(timer, IDC_TIMER_SPIN, 1, 6);
    setNumber(timer, IDC_SNOOZE_MINUTES, draft_.snoozeMinutes);
    setNumber(timer, IDC_TIMER_HOURS, draft_.timerHours);

    HWND daily = pages_[2];
    for (const wchar_t* day : kWeekdays)
        SendDlgItemMessageW(daily, IDC_WEEKDAYS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(day));
    setSpinRange(daily, IDC_DAY_HOUR_SPIN, 0, 23);
    setSpinRange(daily, IDC_DAY_MINUTE_SPIN, 0, 59);
    setSpinRange(daily, IDC_DAY_SECOND_SPIN, 0, 59);
    selectedDay_ = 0;
    SendDlgItemMessageW(daily, IDC_WEEKDAYS, LB_SETCURSEL, 0, 0);
    // Lowered before showDay(), which raises and lowers the flag itself. The check boxes below
    // need no guard, since CheckDlgButton sends no command.
    filling_ = false;
    showDay();

    HWND startup = pages_[3];
    CheckDlgButton(startup, IDC_RUN_ON_TRAY, draft_.runOnTray ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(startup, IDC_AUTOSTART, draft_.autostart ? BST_CHECKED : BST_UNCHECKED);
}

// Must run whenever selectedDay_ or that day's time changes in the draft, because the three fields
// show one day at a time.
void SettingsDialog::showDay() {
    HWND daily = pages_[2];
    filling_ = true;
    const DayTime& t = draft_.days[static_cast<std::size_t>(selectedDay_)];
    setNumber(daily, IDC_DAY_HOUR, t.hour);
    setNumber(daily, IDC_DAY_MINUTE, t.minute);
    setNumber(daily, IDC_DAY_SECOND, t.second);
    SetDlgItemTextW(daily, IDC_SAME_TIME, widenAnsi(sameTimeButtonCaption(selectedDay_)).c_str());
    filling_ = false;
}

void SettingsDialog::updateMediaCaption() {
    // Only the file name is shown: C:\Music\wake.mp3 gives "Media: wake.mp3".
    const std::wstring name = common::fileNameOf(widenAnsi(draft_.mediaPath));
    SetDlgItemTextW(pages_[0], IDC_KIND_MEDIA, (L"Media: " + name).c_str());
}

// Runs at every change of the text, so typing 45 stores 4 and then 45, and OK has nothing left to
// collect. Limits apply to the draft alone: 75 typed as minutes is stored as 59, while the field
// keeps its text.
void SettingsDialog::onNumberChanged(HWND page, int id) {
    if (filling_) return;
    BOOL ok = FALSE;
    // Read as unsigned, so a negative number fails the conversion and changes nothing.
    const int value = static_cast<int>(GetDlgItemInt(page, id, &ok, FALSE));
    if (!ok) return;  // an emptied field keeps the value until a number is typed
    DayTime& day = draft_.days[static_cast<std::size_t>(selectedDay_)];
    if (page == pages_[0] && id == IDC_ESCALATION) draft_.escalationMinutes = std::clamp(value, 1, 60);
    if (page == pages_[1] && id == IDC_SNOOZE_MINUTES) draft_.snoozeMinutes = std::clamp(value, 1, 60);
    if (page == pages_[1] && id == IDC_TIMER_HOURS) draft_.timerHours = std::clamp(value, 0, 6);
    if (page == pages_[2] && id == IDC_DAY_HOUR) day.hour = std::clamp(value, 0, 23);
    if (page == pages_[2] && id == IDC_DAY_MINUTE) day.minute = std::clamp(value, 0, 59);
    if (page == pages_[2] && id == IDC_DAY_SECOND) day.second = std::clamp(value, 0, 59);
}

void SettingsDialog::onPageCommand(HWND page, int id, int code) {
    // Edit fields are told apart by page and id in onNumberChanged(), so their changes leave
    // before the switch on buttons and lists.
    if (code == EN_CHANGE) {
        onNumberChanged(page, id);
        return;
    }
    switch (id) {
    case IDC_KIND_SOUND: draft_.alarmKind = 0; break;
    case IDC_KIND_MEDIA: draft_.alarmKind = 1; break;
    case IDC_SOUND_LIST:
        if (code == LBN_SELCHANGE) {
            const LRESULT at = SendDlgItemMessageW(page, IDC_SOUND_LIST, LB_GETCURSEL, 0, 0);
            if (at >= 0 && at < 3)
                draft_.soundName = narrowAnsi(kSounds[static_cast<std::size_t>(at)]).value_or(std::string());
            // A running test is restarted so that the newly chosen sound is heard. stopTest()
            // resets test_, which makes the toggle start instead of stop.
            if (test_ == Test::Sound) {
                stopTest();
                toggleSoundTest();
            }
        }
        break;
    case IDC_SOUND_TEST: toggleSoundTest(); break;
    case IDC_MEDIA_TEST: toggleMediaTest(); break;
    case IDC_MEDIA_CHANGE: chooseMediaFile(); break;
    case IDC_FULL_SCREEN_VIDEO: draft_.fullScreenVideo = IsDlgButtonChecked(page, id) == BST_CHECKED; break;
    case IDC_WEEKDAYS:
        if (code == LBN_SELCHANGE) {
            const LRESULT at = SendDlgItemMessageW(page, IDC_WEEKDAYS, LB_GETCURSEL, 0, 0);
            // With no selection the list returns -1 and the earlier day is kept, so selectedDay_
            // stays within 0 to 6.
            if (at >= 0 && at < 7) selectedDay_ = static_cast<int>(at);
            showDay();
        }
        break;
    case IDC_SAME_TIME:
        copyMondayToAllDays(draft_);
        // The selected day may be one of those just overwritten, so its fields are written again.
        showDay();
        break;
    case IDC_RUN_ON_TRAY: draft_.runOnTray = IsDlgButtonChecked(page, id) == BST_CHECKED; break;
    case IDC_AUTOSTART: draft_.autostart = IsDlgButtonChecked(page, id) == BST_CHECKED; break;
    default: break;
    }
}

void SettingsDialog::toggleSoundTest() {
    if (test_ == Test::Sound) {
        stopTest();
        return;
    }
    // Ends a media test that may be running before the sound starts.
    stopTest();
    const std::wstring path = common::joinPath(folder_, widenAnsi(draft_.soundName));
    // SND_LOOP needs SND_ASYNC: the call returns at once and the sound repeats until stopTest()
    // ends it.
    PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_LOOP);
    test_ = Test::Sound;
    SetDlgItemTextW(pages_[0], IDC_SOUND_TEST, L"STOP");
}

void SettingsDialog::toggleMediaTest() {
    if (test_ == Test::Media) {
        stopTest();
        return;
    }
    stopTest();
    const std::wstring path = widenAnsi(draft_.mediaPath);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;  // nothing to test
    if (isVideoFile(draft_.mediaPath)) {
        // A video is tested in the clock, where it plays: the page's settings are taken as by OK.
        videoTestChosen_ = true;
        close(IDOK);
        return;
    }
    // test_ and the caption change only after playback has started, so a failed start leaves the
    // button at "Test".
    if (!media_.play(path, draft_.fullScreenVideo)) return;  // the clock says "Cannot render file"
    test_ = Test::Media;
    SetDlgItemTextW(pages_[0], IDC_MEDIA_TEST, L"STOP");
}

// Stops only the kind of test that is running, so it can be called at any time and leaves the
// player alone when this dialog did not start it. The page is checked because the dialog may close
// before its pages exist.
void SettingsDialog::stopTest() {
    if (test_ == Test::Sound) PlaySoundW(nullptr, nullptr, 0);
    if (test_ == Test::Media) media_.stop();
    test_ = Test::None;
    if (pages_[0]) {
        SetDlgItemTextW(pages_[0], IDC_SOUND_TEST, L"Test");
        SetDlgItemTextW(pages_[0], IDC_MEDIA_TEST, L"Test");
    }
}

void SettingsDialog::chooseMediaFile() {
    wchar_t file[260] = {};
    const std::wstring current = widenAnsi(draft_.mediaPath);
    // At most 259 characters go into the zeroed buffer of 260, so the last one always remains as
    // terminator.
    wcsncpy(file, current.c_str(), 259);
    OPENFILENAMEW dialog =
        common::win::fileDialogRecord(dialog_,
                                      L"Audio/Video Files (*.MP3; *.MPEG; *.WAV; *.WMA; *MID; *.AVI; *.MPG;)\0"
                                      L"*.MP3;*.MPEG;*.WAV;*.WMA;*MID;*.AVI;*.MPG\0",
                                      file, std::wstring(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
    // Cancelling leaves the path and any running test as they were.
    if (!GetOpenFileNameW(&dialog)) return;
    draft_.mediaPath = narrowAnsi(file).value_or(std::string()).substr(0, kMediaPathMax);
    updateMediaCaption();
    // A running test goes on with the new file. If that file is a video, toggleMediaTest() closes
    // the dialog with OK instead.
    if (test_ == Test::Media) {
        stopTest();
        toggleMediaTest();
    }
}

INT_PTR SettingsDialog::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pages are bound to the dialog too, and made once the dialog has its window.
    if (dialog_ && window != dialog_) return onPageMessage(window, message, wParam, lParam);
    switch (message) {
    case WM_INITDIALOG:
        // Must be set before onInit(): the pages made there send their own WM_INITDIALOG to this
        // method, and without it they would be taken for the dialog and start onInit() again.
        dialog_ = window;
        onInit();
        return FALSE;  // the focus was given to the tabs
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_SETTINGS_TABS && header->code == TCN_SELCHANGE)
            showPage(static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: close(IDOK); return TRUE;
        case IDCANCEL: close(IDCANCEL); return TRUE;
        case IDHELP: common::win::openHelp(window, L"clockreel.HLP"); return TRUE;
        default: return FALSE;
        }
    // From here on cancel() has no window to close.
    case WM_DESTROY: dialog_ = nullptr; return FALSE;
    default: return FALSE;
    }
}

INT_PTR SettingsDialog::onPageMessage(HWND page, UINT message, WPARAM wParam, LPARAM) {
    // Other messages get FALSE, which leaves them to the page's default handling.
    if (message != WM_COMMAND) return FALSE;
    onPageCommand(page, LOWORD(wParam), HIWORD(wParam));
    return TRUE;
}

}  // namespace clockreel
