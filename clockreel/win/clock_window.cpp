/*
 * Runs the clock's main dialog. Keys, commands, the display's one-second tick and player events
 * end in calls to the alarm engine or the media player; syncView then copies the engine's state to
 * the controls, and arrangeForVideo fits the layout to what is playing. Creating the dialog runs
 * onInit, which loads settings and picks the armed alarm before run loads the pictures and shows
 * the window. Every way out passes through onDestroy, which stops playback and saves the settings
 * once.
 */
#include "clockreel/win/clock_window.h"

#include "clockreel/clock_layout.h"
#include "clockreel/settings_draft.h"
#include "clockreel/win/reminder_dialog.h"
#include "clockreel/win/settings_dialog.h"
#include "clockreel/win/startup_shortcut.h"
#include "common/file_io.h"
#include "common/win/bitmap.h"
#include "common/win/dialog_binding.h"
#include "common/win/folders.h"
#include "common/win/gdi_guard.h"
#include "common/win/process_start.h"
#include "common/win/wide_text.h"
#include "common/win/window_text.h"
#include "common/windows_path.h"
#include "resources/clockreel/clockreel_resource.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <array>
#include <cwchar>
#include <utility>

namespace clockreel {

using common::win::narrowAnsi;
using common::win::widenAnsi;
using common::win::windowText;

namespace {

// Posted by reportMediaFailure, so the message box opens from the message loop and not inside the
// call that failed to play.
constexpr UINT kMediaFailedMessage = WM_APP + 1;
// For a broadcast the time-out counts for each receiving window: two slow windows can hold the
// clock for up to 2 x 2000 ms = 4 seconds.
constexpr UINT kBroadcastTimeoutMs = 2000;
// clock.rgn shapes the window only while its client area is within both limits; a larger client
// area keeps its rectangular outline.
constexpr int kShapedClientMaxWidth = 182;
constexpr int kShapedClientMaxHeight = 242;
// 1u << 20 is 1,048,576 bytes, the read limit for both alarm.cfg and nextalarm.txt.
constexpr std::uintmax_t kSettingsMaxBytes = 1u << 20;

// onPaint indexes this by weekday number, so the order matters: 0 is Sunday, 6 is Saturday.
constexpr std::array<const wchar_t*, 7> kWeekdayNames = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                                         L"Thursday", L"Friday", L"Saturday"};

// Owner-drawn buttons: their picture pair and caption (font height and top, released / pressed).
struct ButtonLook {
    int id;
    FacePicture released, pressed;
    bool caption;
    int fontHeight, fontHeightPressed, captionTop, captionTopPressed;
};
// An owner-drawn button needs an entry here, because onDrawItem draws nothing for an id that
// lookOf cannot find. Pressed captions are smaller and one pixel lower. The last two buttons are
// pictures alone; their zeros are not read, as onDrawItem returns before using them.
constexpr std::array<ButtonLook, 6> kButtons = {{
    {IDC_STOP_ALARM, FacePicture::Alarm1, FacePicture::Alarm2, true, 10, 9, 1, 2},
    {IDC_SNOOZE, FacePicture::Snooze1, FacePicture::Snooze2, true, 10, 9, 4, 5},
    {IDC_SETTINGS, FacePicture::Settings1, FacePicture::Settings2, true, 10, 8, 2, 3},
    {IDC_TIMER, FacePicture::Timer1, FacePicture::Timer2, true, 10, 8, 2, 3},
    {IDC_CLOSE_MARK, FacePicture::Close1, FacePicture::Close2, false, 0, 0, 0, 0},
    {IDC_MINIMIZE_MARK, FacePicture::Minimize1, FacePicture::Minimize2, false, 0, 0, 0, 0},
}};

const ButtonLook* lookOf(int id) {
    for (const ButtonLook& look : kButtons)
        if (look.id == id) return &look;
    return nullptr;
}

// syncView comes through here every second and after each paint, so the text is compared first;
// setting it regardless would repaint the buttons all the time.
void setTextIfChanged(HWND control, const std::wstring& text) {
    if (windowText(control) == text) return;
    SetWindowTextW(control, text.c_str());
    InvalidateRect(control, nullptr, FALSE);
}

// Sent, not posted, so the receivers have acted when it returns; a window that does not answer
// is given up on after the time-out instead of hanging the clock.
void broadcast(UINT message, WPARAM wParam) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(HWND_BROADCAST, message, wParam, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kBroadcastTimeoutMs,
                        &ignored);
}

// Opening the named mutex succeeds only while some process keeps it in existence. The handle is
// closed at once so that this check does not itself keep the mutex alive. A failure of any kind
// counts as not running.
bool companionRunning() {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"clockreeltray mutex");
    if (!mutex) return false;
    CloseHandle(mutex);
    return true;
}

RECT toRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

struct Placement {
    int id;
    layout::DialogRect place;
};
// The spinners are not listed: placeControls cuts them out of their field's place. The Stop Alarm
// button and the time display start here too, but arrangeForVideo moves them later.
constexpr std::array<Placement, 12> kPlacements = {{
    {IDC_HOUR, layout::kHourField},
    {IDC_MINUTE, layout::kMinuteField},
    {IDC_SECOND, layout::kSecondField},
    {IDC_STOP_ALARM, layout::kStopAlarm},
    {IDC_SNOOZE, layout::kSnooze},
    {IDC_TIMER, layout::kTimer},
    {IDC_SETTINGS, layout::kSettings},
    {IDC_CLOSE_MARK, layout::kCloseMark},
    {IDC_MINIMIZE_MARK, layout::kMinimizeMark},
    {IDC_VIDEO_STOP, layout::kVideoStop},
    {IDC_FULL_SCREEN, layout::kFullScreen},
    {IDC_TIME_DISPLAY, layout::kTimeDisplay},
}};
constexpr std::array<std::pair<int, int>, 3> kFieldSpinners = {
    {{IDC_HOUR, IDC_HOUR_SPIN}, {IDC_MINUTE, IDC_MINUTE_SPIN}, {IDC_SECOND, IDC_SECOND_SPIN}}};

// A positive height is the height of the whole character cell, unlike the negative one used for
// the fields in onInit, which measures the characters alone.
common::win::GdiObject<HFONT> verdana(int height) {
    return common::win::GdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                     OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                                     VARIABLE_PITCH | FF_SWISS, L"Verdana"));
}

}  // namespace

ClockWindow::ClockWindow(HINSTANCE instance, StartMode mode) : instance_(instance), mode_(mode) {}

std::wstring ClockWindow::inFolder(const std::wstring& name) const { return common::joinPath(folder_, name); }

// Returns 1 when the dialog cannot be created, otherwise 0 once the message loop has ended.
int ClockWindow::run() {
    window_ = common::win::createModelessDialog(instance_, MAKEINTRESOURCEW(IDD_CLOCK), nullptr, *this);
    if (!window_) return 1;
    // WM_INITDIALOG has been handled by the time creation returns, so onInit has already set this
    // flag and folder_.
    if (quitAtStart_) {
        // Destroying the window posts the quit message, so the loop below still runs but soon
        // ends.
        quit();
    } else {
        const FaceLoad load = faces_.load(folder_);
        if (load == FaceLoad::Ok) {
            ShowWindow(window_, SW_SHOWNORMAL);
        } else {
            MessageBoxW(nullptr, load == FaceLoad::OutOfMemory ? L"Not enough memory!" : L"Failed to read bitmap", L"",
                        MB_OK | MB_ICONSTOP);
            quit();
        }
    }
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // This has to come before IsDialogMessageW, which would turn Escape into IDCANCEL and
        // leave Space to press whichever button has the focus.
        if (handleKey(message)) continue;
        if (IsWindow(window_) && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

// Space snoozes and Escape stops, whichever control has the focus. Returns true when the key is
// used up, so the loop passes it no further. Keys for windows other than the clock, the
// whole-screen video and their children are left alone.
bool ClockWindow::handleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !window_) return false;
    if (message.wParam != VK_SPACE && message.wParam != VK_ESCAPE) return false;
    // A null window never matches; otherwise a video window that does not exist would claim
    // messages that carry no window handle.
    const auto within = [&](HWND top) { return top && (message.hwnd == top || IsChild(top, message.hwnd)); };
    // The whole-screen video's own keys and those its video drains to it count as the clock's.
    const bool overVideo = within(fullScreenVideo_.window());
    if (!within(window_) && !overVideo) return false;
    // A key from the renderer's full screen brings the video back into the clock first.
    media_.leaveFullScreen();
    if (message.wParam == VK_SPACE) {
        engine_.snooze(clock_.now());
    } else if (videoTest_ || overVideo) {
        closeVideo();  // Escape closes a video window as its "Stop" button or close box does
    } else {
        engine_.toggleStop();
        InvalidateRect(display_.window(), nullptr, FALSE);
    }
    syncView();
    return true;
}

void ClockWindow::placeControls() {
    // The face is a picture, so the window is laid out in its pixels rather than by the system
    // font, and centred on the screen at that size.
    RECT frame{0, 0, layout::kClientWidth, layout::kClientHeight};
    // The wanted client size grows by the borders, which makes left and top negative or leaves
    // them at zero; the outer size is therefore taken as a difference below.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // The work area leaves out the taskbar and need not start at 0, hence the added left and top.
    // With a work area from 0 to 1920 and a window 200 wide, the left edge is (1920 - 200) / 2 =
    // 860.
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Placement& p : kPlacements) {
        const PixelRect r = layout::toPixels(p.place);
        MoveWindow(GetDlgItem(window_, p.id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
    // A slim spinner inside each field's place, so the two digits keep their room.
    for (const auto& [field, spinner] : kFieldSpinners) {
        // The field's place is read back from the window, so the loop above must have run. It
        // comes in screen coordinates, while MoveWindow wants the parent's. With a spinner 10
        // wide, a field from 20 to 60 shrinks to 20 to 50 and the spinner takes 50 to 60.
        RECT r{};
        GetWindowRect(GetDlgItem(window_, field), &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        const int spin = layout::kSpinnerWidth;
        MoveWindow(GetDlgItem(window_, field), r.left, r.top, r.right - r.left - spin, r.bottom - r.top, FALSE);
        MoveWindow(GetDlgItem(window_, spinner), r.right - spin, r.top, spin, r.bottom - r.top, FALSE);
    }
}

// Runs while the dialog is still being created. The order matters: the video windows exist before
// the player is attached to them, the folder is known before a file is read, and the settings are
// loaded before an alarm is chosen from them.
void ClockWindow::onInit() {
    SetWindowTextW(window_, L"clockreel");  // no caption; the title names the taskbar button
    videoScreen_.create(instance_, window_, *this);
    fullScreenVideo_.create(instance_, window_, clock_, *this);
    media_.attach(window_, videoScreen_, fullScreenVideo_);
    placeControls();
    // Both icons are loaded as shared, so the system owns them and they must not be destroyed
    // here.
    icon_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_CLOCKREEL), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    HICON small =
        static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_CLOCKREEL), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    // Kept as a member because WM_CTLCOLORBTN hands out the bare handle, which the system uses
    // after that call has returned.
    pushButtonBrush_.reset(CreateSolidBrush(RGB(128, 0, 0)));
    // Registering the same text gives the same message number in every process of the session, so
    // another program can recognise the broadcast. The number is known only at run time.
    removeFromTrayMessage_ = RegisterWindowMessageW(L"remove clockreel from tray");
    changeAlarmTimeMessage_ = RegisterWindowMessageW(L"change clockreel alarm time");

    // The larger number is the lower bound, so the up arrow counts down, as on the clock's dial.
    SendDlgItemMessageW(window_, IDC_HOUR_SPIN, UDM_SETRANGE32, 23, 0);
    SendDlgItemMessageW(window_, IDC_MINUTE_SPIN, UDM_SETRANGE32, 59, 0);
    SendDlgItemMessageW(window_, IDC_SECOND_SPIN, UDM_SETRANGE32, 59, 0);
    fieldFont_.reset(CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial"));
    for (const int field : {IDC_HOUR, IDC_MINUTE, IDC_SECOND}) {
        SendDlgItemMessageW(window_, field, EM_LIMITTEXT, 2, 0);
        SendDlgItemMessageW(window_, field, WM_SETFONT, reinterpret_cast<WPARAM>(fieldFont_.get()), FALSE);
        SendDlgItemMessageW(window_, field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
    }
    // First captions only: syncView replaces those of Stop Alarm, Snooze and Timer with the
    // engine's at the end of this method.
    SetDlgItemTextW(window_, IDC_STOP_ALARM, L"Alarm is OFF");
    SetDlgItemTextW(window_, IDC_SNOOZE, L"Snooze");
    SetDlgItemTextW(window_, IDC_SETTINGS, L"Settings...");
    SetDlgItemTextW(window_, IDC_TIMER, L"Timer");
    SetDlgItemTextW(window_, IDC_VIDEO_STOP, L"Stop");

    // The installation folder is the program's own, whatever folder it was started from (the
    // Startup shortcut and the tray companion start it from elsewhere).
    folder_ = common::win::programFolder();
    loadSettings();
    if (settings_.runOnTray) startCompanion();
    // Started for an alarm that is switched off, there is nothing to wait for. Only a flag is set,
    // since the window is still being created; run destroys it afterwards. The display has not
    // been attached yet, so no second is ticked.
    if (mode_ == StartMode::TrayAlarm && !settings_.alarmOn) {
        quitAtStart_ = true;
        return;
    }
    display_.attach(GetDlgItem(window_, IDC_TIME_DISPLAY), clock_, [this](LocalSeconds now) { onSecond(now); });
    display_.start();
    chooseAlarmAtStart();
    loadRegions();
    videoScreen_.setOutline(screenRegion_.get());
    syncView();
    SetFocus(GetDlgItem(window_, IDC_STOP_ALARM));
}

// The defaults are set first, so a file that is missing or cannot be read still leaves a full set
// of settings. Only a missing file counts as a first run; one that exists but fails to read does
// not create the shortcut.
void ClockWindow::loadSettings() {
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    settings_ = defaultAlarmSettings(narrowAnsi(windows).value_or(std::string()));
    const std::wstring path = inFolder(L"alarm.cfg");
    if (const auto bytes = common::readFileBytes(path, kSettingsMaxBytes)) {
        readAlarmCfg(std::string(bytes->begin(), bytes->end()), settings_);
    } else if (!common::win::fileExists(path)) {
        // A first run: the file is made now and filled at the end of the run.
        common::writeFileAtomically(path, {});
        if (settings_.autostart) createShortcutIfCompanion();
    }
    // The engine is told once settings_ holds its final values, whichever branch was taken.
    engine_.settingsChanged();
}

// Since loadSettings creates a missing file, one that is absent now was removed or could not be
// made; that, a read-only file and a failed write all end in the same message. The box has no
// owner because the clock's window is being destroyed.
void ClockWindow::saveSettings() {
    const std::wstring path = inFolder(L"alarm.cfg");
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const std::string text = writeAlarmCfg(settings_);
    const bool writable =
        attributes != INVALID_FILE_ATTRIBUTES && !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
    if (!writable ||
        !common::writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())))
        MessageBoxW(nullptr, L"Cannot save the settings...", L"", MB_OK | MB_ICONEXCLAMATION);
}

// Whether the note exists and what it says are passed separately: a file that is there but cannot
// be read or parsed gives noteExists true with an empty note. The choice itself touches no file; a
// note it wants written comes back in noteToWrite.
void ClockWindow::chooseAlarmAtStart() {
    const std::wstring notePath = inFolder(L"nextalarm.txt");
    const bool noteExists = common::win::fileExists(notePath);
    std::optional<AlarmNote> note;
    if (const auto bytes = common::readFileBytes(notePath, kSettingsMaxBytes))
        note = parseAlarmNote(std::string(bytes->begin(), bytes->end()));
    const StartChoice choice = chooseArmedAlarm(settings_, clock_.now(), mode_, noteExists, note);
    engine_.setArmed(choice.armed);
    if (choice.noteToWrite) writeNote(*choice.noteToWrite);
}

void ClockWindow::loadRegions() {
    RECT client{};
    GetClientRect(window_, &client);
    if (client.right <= kShapedClientMaxWidth && client.bottom <= kShapedClientMaxHeight) {
        clockRegion_ = loadRegion(inFolder(L"clock.rgn"));
        if (clockRegion_) {
            // The window takes over the region it is given, so it gets a copy of its own.
            HRGN shape = CreateRectRgn(0, 0, 0, 0);
            CombineRgn(shape, clockRegion_.get(), nullptr, RGN_COPY);
            // On success the system owns the copy. On failure it still belongs to this code and is
            // deleted, while clockRegion_ keeps its own region either way.
            if (!SetWindowRgn(window_, shape, TRUE)) DeleteObject(shape);
        }
    }
    screenRegion_ = loadRegion(inFolder(L"screen.rgn"));  // the video screen's outline
}

void ClockWindow::writeNote(const AlarmNote& note) {
    // The note is never created here: without it the tray companion has nothing to go by.
    const std::wstring path = inFolder(L"nextalarm.txt");
    // The new contents are built from the present bytes, so a note that cannot be read, or is over
    // the size limit, is left as it is.
    const auto bytes = common::readFileBytes(path, kSettingsMaxBytes);
    if (!bytes) return;
    common::writeFileAtomically(path, withNote(*bytes, note));
}

void ClockWindow::startCompanion() {
    common::win::startProgram(inFolder(L"clockreeltray.exe"), folder_);  // missing: silently nothing
}

// The shortcut points at the companion, so it is made only when that program is present.
void ClockWindow::createShortcutIfCompanion() {
    const std::wstring tray = inFolder(L"clockreeltray.exe");
    if (common::win::fileExists(tray)) createStartupShortcut(tray);
}

// The one place where the engine's state reaches the captions, the Snooze button, the display's
// colours and the fields. It is called after every tick and most actions, so each step writes only
// on a difference.
void ClockWindow::syncView() {
    if (!window_) return;
    setTextIfChanged(GetDlgItem(window_, IDC_STOP_ALARM), widenAnsi(engine_.stopCaption()));
    setTextIfChanged(GetDlgItem(window_, IDC_SNOOZE), widenAnsi(engine_.snoozeCaption()));
    setTextIfChanged(GetDlgItem(window_, IDC_TIMER), widenAnsi(engine_.timerCaption()));
    HWND snooze = GetDlgItem(window_, IDC_SNOOZE);
    // IsWindowVisible also looks at the parent, so while the clock is hidden the button reads as
    // hidden whatever its own state. A hide that is skipped for this reason is made up by the
    // first sync after the clock is shown.
    const bool visible = IsWindowVisible(snooze) != FALSE;
    if (visible != engine_.snoozeVisible()) ShowWindow(snooze, engine_.snoozeVisible() ? SW_SHOWNA : SW_HIDE);
    display_.setAlarmColours(engine_.ringing() && media_.view() == VideoView::None);
    // Comparing with the time last shown keeps the sync from disturbing someone who is typing:
    // fieldEdited records each edit in shownArmed_, so a "1" just typed is not turned into "01" a
    // second later.
    if (!(engine_.armed() == shownArmed_)) writeFields();
}

// Setting a field's text sends EN_CHANGE before the call returns, and that leads back into
// fieldEdited. The flag makes it ignore these changes; without it each write would arm the alarm
// again. An alarm at 7:05:00 is written as "07", "05" and "00".
void ClockWindow::writeFields() {
    writingFields_ = true;
    const ArmedAlarm& a = engine_.armed();
    const std::array<std::pair<int, int>, 3> fields = {
        {{IDC_HOUR, a.hour}, {IDC_MINUTE, a.minute}, {IDC_SECOND, a.second}}};
    for (const auto& [id, value] : fields) {
        wchar_t text[8];
        std::swprintf(text, 8, L"%02d", value);
        SetDlgItemTextW(window_, id, text);
    }
    shownArmed_ = a;
    writingFields_ = false;
}

// Called on each change and again when the focus leaves the field; the engine is given part 0 for
// the hour, 1 for the minute and 2 for the second.
void ClockWindow::fieldEdited(int id, bool leaving) {
    if (writingFields_) return;
    const int part = id == IDC_HOUR ? 0 : id == IDC_MINUTE ? 1 : 2;
    BOOL ok = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(window_, id, &ok, FALSE));
    // An empty field does not convert, so the part armed before stays. Clearing the minute of 7:30
    // leaves 30 armed, and leaving the field writes "30" back.
    if (ok) engine_.setArmedPart(part, value);
    shownArmed_ = engine_.armed();
    // Leaving the field shows what was armed: two digits, within range.
    if (leaving) writeFields();
}

// A test runs either inside the open settings dialog or, after that dialog was closed with OK, in
// the clock itself.
bool ClockWindow::mediaTestRunning() const {
    return videoTest_ || (settingsDialog_ && settingsDialog_->mediaTestRunning());
}

// Events that arrive after playback has stopped are dropped. The reaction is decided once, from
// the player's state before anything is stopped, because the steps below change that very state.
void ClockWindow::onGraphEvent() {
    if (!media_.playing()) return;
    const GraphReaction reaction =
        reactToGraphEvents(media_.takeEvents(), {media_.isVideo(), media_.fullScreen(), mediaTestRunning()});
    if (reaction.leaveFullScreen) media_.leaveFullScreen();
    if (reaction.stop) {
        media_.stop();
        arrangeForVideo();
    }
    if (reaction.reenterFullScreen) media_.reenterFullScreen();
    // A test that ends, or fails, is over; the alarm's file plays again.
    if (reaction.stopSettingsTest || (reaction.stop && mediaTestRunning())) {
        if (settingsDialog_) settingsDialog_->mediaTestEnded();
        if (videoTest_) endVideoTest();
    }
    // Comes after the test has been cleared away, since endVideoTest stops the player and would
    // also stop a file that had just been restarted.
    if (reaction.restartAlarm) engine_.mediaFinished(clock_.now());
    if (reaction.redraw) {
        syncView();
        InvalidateRect(window_, nullptr, FALSE);
    }
}

// The engine ticks before the sync, so an alarm that starts now shows in the same second. The
// whole face is repainted only when the day of the month changes, for example from 31 to 1.
void ClockWindow::onSecond(LocalSeconds now) {
    engine_.tick(now);
    syncView();
    const int day = toCivil(now).day;
    if (day != shownDay_) {
        shownDay_ = day;
        InvalidateRect(window_, nullptr, FALSE);  // the date on the face
    }
}

void ClockWindow::onPaint() {
    common::win::PaintSession session(window_);
    RECT client{};
    GetClientRect(window_, &client);
    if (IsIconic(window_)) {
        DrawIcon(session.get(), (client.right - GetSystemMetrics(SM_CXICON)) / 2,
                 (client.bottom - GetSystemMetrics(SM_CYICON)) / 2, icon_);
        return;
    }
    // The face is drawn off screen and copied in one go; as WM_ERASEBKGND erases nothing, the
    // picture does not flicker.
    common::win::MemoryDC memory(session.get());
    common::win::GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(session.get(), client.right, client.bottom));
    if (!memory || !canvas) return;
    {
        common::win::Selection useCanvas(memory.get(), canvas.get());
        HDC dc = memory.get();
        common::win::drawStretched(dc, faces_.get(FacePicture::Clock), client);

        common::win::GdiObject<HFONT> font = verdana(12);
        common::win::Selection useFont(dc, font.get());
        SetBkMode(dc, TRANSPARENT);

        const PixelRect minute = layout::toPixels(layout::kMinuteField);
        // The minute is the middle one of the three fields, so the label is centred on it in a box
        // 160 wide and 20 high, directly above. A field from 60 to 80 gives centre 70 and a box
        // from -10 to 150.
        const int centre = (minute.left + minute.right) / 2;
        RECT setAlarm{centre - 80, minute.top - 20, centre + 80, minute.top};
        SetTextColor(dc, RGB(160, 140, 133));
        DrawTextW(dc, L"Set Alarm", -1, &setAlarm, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);

        const CivilTime today = toCivil(clock_.now());
        wchar_t date[64];
        std::swprintf(date, 64, L"%ls %d/%d", kWeekdayNames[static_cast<std::size_t>(today.weekday)], today.month,
                      today.day);
        // Uses the display's usual place, not its present one, so the date stays where it is when
        // a video moves the display down.
        const RECT display = toRect(layout::toPixels(layout::kTimeDisplay));
        RECT dateBox{display.left - 20, display.top - 20, display.right + 20, display.top};
        SetTextColor(dc, RGB(54, 61, 13));
        DrawTextW(dc, date, -1, &dateBox, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        BitBlt(session.get(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }
    // Each paint of the window rebuilds the captions from the alarm state.
    engine_.rebuildTimerCaption();
    syncView();
}

void ClockWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
    const ButtonLook* look = lookOf(static_cast<int>(item.CtlID));
    if (!look) return;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    common::win::drawStretched(item.hDC, faces_.get(pressed ? look->pressed : look->released), item.rcItem);
    if (!look->caption) return;
    const std::wstring caption = windowText(item.hwndItem);
    // Where the system's Verdana is wider than the button (a substitute font), the caption is
    // made a pixel smaller at a time until it fits, down to 7 pixels.
    const int room = item.rcItem.right - item.rcItem.left - 10;  // clear of the rounded ends
    int height = pressed ? look->fontHeightPressed : look->fontHeight;
    common::win::GdiObject<HFONT> font = verdana(height);
    // A button 60 wide leaves room for 50: if the caption measures 56 at height 10, height 9 is
    // tried next. Height 7 is taken without measuring, and DT_NOCLIP then lets a caption that is
    // still too wide run over.
    for (; height > 7; --height) {
        common::win::Selection measure(item.hDC, font.get());
        SIZE extent{};
        GetTextExtentPoint32W(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &extent);
        if (extent.cx <= room) break;
        font = verdana(height - 1);
    }
    common::win::Selection useFont(item.hDC, font.get());
    SetBkMode(item.hDC, TRANSPARENT);
    // The colour follows the caption being drawn and not the engine, so text and colour agree even
    // before the next sync.
    const bool armedRed = look->id == IDC_STOP_ALARM && caption == widenAnsi(kCaptionAlarmOn);
    SetTextColor(item.hDC, armedRed ? RGB(128, 20, 13) : RGB(20, 20, 13));
    RECT box = item.rcItem;
    box.top += pressed ? look->captionTopPressed : look->captionTop;
    DrawTextW(item.hDC, caption.c_str(), -1, &box, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
}

void ClockWindow::onCommand(int id, int code) {
    const LocalSeconds now = clock_.now();
    switch (id) {
    case IDC_HOUR:
    case IDC_MINUTE:
    case IDC_SECOND:
        if (code == EN_CHANGE || code == EN_KILLFOCUS) fieldEdited(id, code == EN_KILLFOCUS);
        return;
    case IDC_STOP_ALARM:
    case IDCANCEL:  // Escape
        engine_.toggleStop();
        InvalidateRect(display_.window(), nullptr, FALSE);
        break;
    case IDC_SNOOZE: engine_.snooze(now); break;
    case IDC_SETTINGS: openSettings(); break;
    case IDC_TIMER: openTimerMenu(); break;
    case IDC_VIDEO_STOP: closeVideo(); return;
    case IDC_FULL_SCREEN: media_.toggleFullScreen(); return;
    // Returns without a sync, because the window may have been destroyed by now.
    case IDC_CLOSE_MARK: closeWithReminder(); return;
    case IDC_MINIMIZE_MARK: ShowWindow(window_, SW_MINIMIZE); return;
    default:
        // The menu's ids count up from IDM_TIMER_OFF, so the difference is the choice itself: Off
        // gives 0 and the entry after it 1. openTimerMenu relies on the same order for its check
        // mark.
        if (id >= IDM_TIMER_OFF && id <= IDM_TIMER_6H) {
            engine_.chooseTimer(id - IDM_TIMER_OFF, now);
            break;
        }
        return;
    }
    syncView();
}

void ClockWindow::openTimerMenu() {
    // Loaded afresh each time, so the check mark of an earlier choice is not carried over.
    HMENU menu = LoadMenuW(instance_, MAKEINTRESOURCEW(IDR_TIMER_MENU));
    if (!menu) return;
    HMENU list = GetSubMenu(menu, 0);
    CheckMenuItem(list, static_cast<UINT>(IDM_TIMER_OFF + settings_.timerHours), MF_BYCOMMAND | MF_CHECKED);
    RECT button{};
    GetWindowRect(GetDlgItem(window_, IDC_TIMER), &button);
    // The chosen id is returned and no WM_COMMAND is sent, so a choice is not handled twice.
    // Dismissing the menu gives 0, which fails the range check below.
    const int chosen =
        static_cast<int>(TrackPopupMenu(list, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, button.right,
                                        button.top, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= IDM_TIMER_OFF && chosen <= IDM_TIMER_6H) engine_.chooseTimer(chosen - IDM_TIMER_OFF, clock_.now());
}

void ClockWindow::openSettings() {
    // The dialog plays its own test on the same player, so a test in the clock has to end first.
    if (videoTest_) endVideoTest();
    engine_.prepareForSettings(clock_.now());
    syncView();
    SettingsDialog dialog(instance_, settings_, folder_, media_);
    // The dialog is a local object. While its modal loop runs, player events and
    // cancelSettingsDialog reach it through this pointer, which must be null again before the
    // object goes away.
    settingsDialog_ = &dialog;
    const bool ok = dialog.run(window_);
    settingsDialog_ = nullptr;
    if (ok) {
        // The settings change only here, after OK; the returned flags say which outside steps the
        // change calls for.
        const SettingsCommit commit = commitSettings(settings_, dialog.draft());
        engine_.settingsChanged();
        if (commit.startCompanion) startCompanion();
        if (commit.removeCompanion) broadcast(removeFromTrayMessage_, 0);
        if (commit.createShortcut) createShortcutIfCompanion();
        if (commit.deleteShortcut) deleteStartupShortcut();
        // Left until last, so that the test plays with the settings just committed and with the
        // dialog closed.
        if (dialog.videoTestChosen()) startVideoTest(settings_.mediaPath, settings_.fullScreenVideo);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void ClockWindow::startVideoTest(const std::string& path, bool fullScreen) {
    // The flag is set before the layout is worked out, as it decides whether Stop or Stop Alarm is
    // shown. If playing fails, no test is running.
    videoTest_ = media_.play(widenAnsi(path), fullScreen);
    arrangeForVideo();
    syncView();
}

void ClockWindow::endVideoTest() {
    videoTest_ = false;
    media_.stop();
    arrangeForVideo();
    syncView();
}

// Ending a test leaves the alarm alone; otherwise the video belongs to a ringing alarm, which is
// stopped together with it.
void ClockWindow::closeVideo() {
    if (videoTest_) {
        endVideoTest();
        return;
    }
    engine_.stopRinging(clock_.now());
    media_.stop();
    arrangeForVideo();
    syncView();
}

// Called after each start or stop of the player. The wanted layout is compared as a whole with the
// one in place, so a call that changes nothing causes no repaint.
void ClockWindow::arrangeForVideo() {
    const ClockArrangement a = arrangeClock(media_.view(), videoTest_);
    if (a == arranged_) return;
    const auto show = [this](int id, bool visible) {
        ShowWindow(GetDlgItem(window_, id), visible ? SW_SHOWNA : SW_HIDE);
    };
    const auto place = [this](int id, const PixelRect& r) {
        MoveWindow(GetDlgItem(window_, id), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    };
    for (const auto& [field, spinner] : kFieldSpinners) {
        show(field, a.alarmFieldsVisible);
        show(spinner, a.alarmFieldsVisible);
    }
    show(IDC_SETTINGS, a.settingsAndTimerVisible);
    show(IDC_TIMER, a.settingsAndTimerVisible);
    place(IDC_STOP_ALARM, a.stopAlarm);
    show(IDC_STOP_ALARM, a.stopAlarmVisible);
    show(IDC_VIDEO_STOP, a.videoStopVisible);
    show(IDC_FULL_SCREEN, a.fullScreenButtonVisible);
    if (!(a.timeDisplay == arranged_.timeDisplay)) {
        place(IDC_TIME_DISPLAY, a.timeDisplay);
        display_.start();  // its cells follow its new size
    }
    // Stored last, because the step above still needs the old place to see whether the display
    // moved.
    arranged_ = a;
    InvalidateRect(window_, nullptr, FALSE);
}

// With no reminder to give, the clock quits at once. Otherwise the answer decides, and Change
// keeps the clock open.
void ClockWindow::closeWithReminder() {
    const auto reminder = engine_.closeWithReminder(clock_.now());
    if (!reminder) {
        quit();
        return;
    }
    switch (showReminder(instance_, window_, widenAnsi(reminder->text))) {
    case ReminderChoice::Ok:
        // The note is written before the broadcast, so a receiver that reads the file on that
        // message finds the new time.
        writeNote(reminder->note);
        broadcast(changeAlarmTimeMessage_, 0);
        quit();
        break;
    case ReminderChoice::TurnOffAndQuit:
        engine_.turnOffAlarm();
        quit();
        break;
    case ReminderChoice::Change: InvalidateRect(window_, nullptr, FALSE); break;
    }
}

// DestroyWindow sends WM_DESTROY before it returns, so onDestroy has finished by then. A second
// call finds no window and does nothing.
void ClockWindow::quit() {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

// May be reached from WM_ENDSESSION as well as WM_DESTROY; the flag lets only the first call act.
// The display stops first, so that no further tick can start a sound while the rest shuts down.
void ClockWindow::onDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    display_.stop();
    media_.stop();
    PlaySoundW(nullptr, nullptr, 0);
    saveSettings();
    faces_.clear();
    // Posted, not sent, so the exit does not wait for other windows. It carries 1, where
    // openSettings sends 0 with the same message.
    if (settings_.runOnTray && companionRunning()) PostMessageW(HWND_BROADCAST, removeFromTrayMessage_, 1, 0);
}

// Returns at once and repeats the sound until stopSound or onDestroy ends it. The name is taken
// relative to the program's folder, whereas playMedia passes its path on unchanged.
void ClockWindow::playSoundLoop(const std::string& fileName) {
    PlaySoundW(inFolder(widenAnsi(fileName)).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_LOOP);
}

void ClockWindow::stopSound() { PlaySoundW(nullptr, nullptr, 0); }

bool ClockWindow::playMedia(const std::string& path, bool fullScreen) {
    const bool playing = media_.play(widenAnsi(path), fullScreen);
    // Done after a failure as well, since the attempt may have ended a video that was showing.
    arrangeForVideo();
    return playing;
}

void ClockWindow::stopMedia() {
    media_.stop();
    arrangeForVideo();
}

void ClockWindow::cancelSettingsDialog() {
    if (settingsDialog_) settingsDialog_->cancel();
    if (videoTest_) endVideoTest();
}

void ClockWindow::graphEventArrived() { onGraphEvent(); }

void ClockWindow::videoWindowClosed() { closeVideo(); }

void ClockWindow::videoScreenResized(int width, int height) { media_.fitVideo(width, height); }

void ClockWindow::showClockWindow() {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    InvalidateRect(window_, nullptr, FALSE);
    // A video over the whole screen stays in front of the clock it belongs to.
    if (media_.view() == VideoView::FullScreenWindow) fullScreenVideo_.bringToFront();
}

void ClockWindow::reportMediaFailure() { PostMessageW(window_, kMediaFailedMessage, 0, 0); }

// A dialog procedure returns TRUE for a message it has dealt with, and most results go through
// DWLP_MSGRESULT.
INT_PTR ClockWindow::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // Creation has not returned yet, so onInit would otherwise find no handle in window_.
        window_ = window;
        onInit();
        return FALSE;  // the focus was placed
    case WM_PAINT: onPaint(); return TRUE;
    case WM_ERASEBKGND:
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, 1);  // the paint covers everything
        return TRUE;
    // Buttons and fields are windows of their own and get their own hit tests, so they still take
    // clicks.
    case WM_NCHITTEST:
        // The whole face is a handle to drag the clock by.
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, HTCAPTION);
        return TRUE;
    case WM_DRAWITEM: onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLORBTN: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        // This message is an exception: the brush is returned directly and not through
        // DWLP_MSGRESULT.
        if (id == IDC_VIDEO_STOP || id == IDC_FULL_SCREEN) return reinterpret_cast<INT_PTR>(pushButtonBrush_.get());
        return FALSE;
    }
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: closeWithReminder(); return TRUE;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            minimised_ = true;
        } else if (minimised_) {
            minimised_ = false;
            display_.start();
        }
        return FALSE;
    case WM_POWERBROADCAST: SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE); return TRUE;
    case WM_ENDSESSION:
        // A wParam of zero means that the session goes on after all, and then nothing is shut
        // down.
        if (wParam) onDestroy();  // the session ends without destroying windows
        return TRUE;
    case kMediaFailedMessage:
        // One box at a time: after "Cannot render file" when that is still open.
        if (renderBoxOpen_) {
            mediaFailurePending_ = true;
        } else {
            MessageBoxW(window_, L"Sorry, cannot open media file", L"clockreel", MB_OK | MB_ICONEXCLAMATION);
        }
        return TRUE;
    case kCannotRenderMessage:
        // A message box runs a message loop of its own, so a media failure can arrive while this
        // one is open. The flag makes that message wait, and its box follows when this one is
        // closed.
        renderBoxOpen_ = true;
        MessageBoxW(window_, L"Cannot render file", L"", MB_OK);
        renderBoxOpen_ = false;
        if (std::exchange(mediaFailurePending_, false))
            MessageBoxW(window_, L"Sorry, cannot open media file", L"clockreel", MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // The video window's keys and clicks are drained here: any of them leaves full screen.
        if (media_.fullScreen()) media_.leaveFullScreen();
        return FALSE;
    case WM_DESTROY:
        onDestroy();
        PostQuitMessage(0);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace clockreel
