// clockreeltray: keeps an icon in the notification area while the alarm clock is closed, starts
// the clock shortly before the alarm, and sets a wake-up timer when the computer goes to sleep so
// that it resumes in time for the alarm.
//
// The message loop waits alertably, so the wake-up timer's completion routine runs on this thread
// between messages; the companion stays responsive while a wake-up is pending.
#include "clockreel/alarm_settings.h"
#include "clockreel/win/local_clock.h"
#include "clockreeltray/tray_logic.h"
#include "common/file_io.h"
#include "common/win/dialog_binding.h"
#include "common/win/folders.h"
#include "common/win/process_start.h"
#include "common/windows_path.h"
#include "resources/clockreeltray/clockreeltray_resource.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

using namespace clockreeltray;

constexpr UINT kIconMessage = WM_APP + 1;
constexpr UINT kIconId = 1;
constexpr UINT_PTR kCheckTimer = 1;
constexpr UINT kCheckMs = 30'000;
constexpr std::uintmax_t kFileMaxBytes = 1u << 20;

std::string readText(const std::wstring& path) {
    const auto bytes = common::readFileBytes(path, kFileMaxBytes);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool uninstallerRunning() { return FindWindowW(L"Uninstall clockreel", nullptr) != nullptr; }

// The companion: its files, its icon and hidden dialog, and the pending wake-up timer.
class Companion {
public:
    // Reads the note and finds the files beside the program; false when the icon cannot be loaded.
    bool start(HINSTANCE instance);
    // Shows the icon and runs until the menu's Exit, the clock's "remove" or the uninstaller.
    void run();
    // Cancels a pending wake-up and lets the icon go.
    ~Companion();

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static void CALLBACK wakeUp(LPVOID self, DWORD, DWORD);

    void readNote() { note_ = noteFromFile(readText(notePath_)); }
    void startClock(const wchar_t* argument);
    void showIcon(DWORD action);
    void removeIcon();
    bool setWakeUp(long long delaySeconds);
    void armWakeUp();
    void followChangedNote();
    void closeWakeTimer();
    void showMenu();
    void runMessageLoop();

    HINSTANCE instance_ = nullptr;
    std::wstring folder_;
    std::wstring clockPath_;
    std::wstring notePath_;
    std::wstring settingsPath_;
    std::string note_;  // nextalarm.txt's first line, at most 6 characters
    UINT removeMessage_ = 0;
    UINT changeMessage_ = 0;
    HICON icon_ = nullptr;
    HWND dialog_ = nullptr;
    HANDLE wakeTimer_ = nullptr;
    clockreel::LocalClock clock_;
};

void Companion::startClock(const wchar_t* argument) {
    std::vector<std::wstring> arguments;
    if (argument) arguments.emplace_back(argument);
    common::win::startProgram(clockPath_, folder_, arguments);
}

void Companion::showIcon(DWORD action) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = dialog_;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = icon_;
    const std::string tip = trayTip(clockreel::alarmCfgSaysOn(readText(settingsPath_)), note_);
    MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, data.szTip, static_cast<int>(std::size(data.szTip)) - 1);
    Shell_NotifyIconW(action, &data);
}

void Companion::removeIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = dialog_;
    data.uID = kIconId;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void CALLBACK Companion::wakeUp(LPVOID self, DWORD, DWORD) {
    auto& companion = *static_cast<Companion*>(self);
    SetThreadExecutionState(ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    companion.startClock(nullptr);
    CloseHandle(companion.wakeTimer_);
    companion.wakeTimer_ = nullptr;
}

bool Companion::setWakeUp(long long delaySeconds) {
    LARGE_INTEGER due{};
    due.QuadPart = -delaySeconds * 10'000'000LL;  // negative: relative, in 100-ns units
    return SetWaitableTimer(wakeTimer_, &due, 0, wakeUp, this, TRUE) != FALSE;
}

void Companion::closeWakeTimer() {
    CancelWaitableTimer(wakeTimer_);
    CloseHandle(wakeTimer_);
    wakeTimer_ = nullptr;
}

// Any power notification, when no wake-up is pending: one minute before the noted alarm the
// computer resumes and the clock starts. A note without a time sets nothing.
void Companion::armWakeUp() {
    if (wakeTimer_) return;
    const auto delay = wakeUpDelaySeconds(note_, clock_.now());
    if (!delay) return;
    wakeTimer_ = CreateWaitableTimerW(nullptr, FALSE, L"QuillmoorPowerTimer");
    if (!wakeTimer_) {
        MessageBoxW(nullptr, L"Cannot Set Up the Alarm for the Power Off Period!", L"create",
                    MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!setWakeUp(*delay)) {
        CloseHandle(wakeTimer_);
        wakeTimer_ = nullptr;
        MessageBoxW(nullptr, L"Cannot Set Up the Alarm for the Power Off Period!", L"set", MB_OK | MB_ICONEXCLAMATION);
    }
}

// A pending wake-up follows a changed note, so the computer does not resume for an old alarm.
void Companion::followChangedNote() {
    if (!wakeTimer_) return;
    const auto delay = wakeUpDelaySeconds(note_, clock_.now());
    if (!delay || !setWakeUp(*delay)) closeWakeTimer();
}

void Companion::showMenu() {
    HMENU menu = LoadMenuW(instance_, L"TRAY");
    if (!menu) return;
    HMENU popup = GetSubMenu(menu, 0);
    SetMenuDefaultItem(popup, IDM_RUN_CLOCKREEL, FALSE);
    POINT at{};
    GetCursorPos(&at);
    SetForegroundWindow(dialog_);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog_, nullptr));
    SetForegroundWindow(dialog_);
    DestroyMenu(menu);
    if (chosen == IDM_RUN_CLOCKREEL) startClock(nullptr);
    if (chosen == IDM_EXIT) PostQuitMessage(0);
}

INT_PTR Companion::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == removeMessage_ && removeMessage_ != 0) {
        if (wParam == 0) PostQuitMessage(0);
        else showIcon(NIM_MODIFY);
        return TRUE;
    }
    if (message == changeMessage_ && changeMessage_ != 0) {
        readNote();
        followChangedNote();
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) PostQuitMessage(0);
        if (LOWORD(wParam) == IDM_RUN_CLOCKREEL) startClock(nullptr);
        if (LOWORD(wParam) == IDM_EXIT) PostQuitMessage(0);
        return TRUE;
    case kIconMessage:
        if (lParam == WM_LBUTTONUP) startClock(L"tray");
        if (lParam == WM_RBUTTONUP) showMenu();
        return TRUE;
    case WM_TIMER:
        if (wParam == kCheckTimer && alarmIsAMinuteAway(note_, clock_.now())) startClock(L"trayalarm");
        return TRUE;
    case WM_POWERBROADCAST:
        armWakeUp();
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    default: return FALSE;
    }
}

void Companion::runMessageLoop() {
    for (;;) {
        // Alertable: the wake-up timer's completion routine runs here (WAIT_IO_COMPLETION).
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_ALERTABLE | MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            if (!IsDialogMessageW(dialog_, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (uninstallerRunning()) return;
        }
    }
}

bool Companion::start(HINSTANCE instance) {
    instance_ = instance;
    removeMessage_ = RegisterWindowMessageW(L"remove clockreel from tray");
    changeMessage_ = RegisterWindowMessageW(L"change clockreel alarm time");
    // The icon and every file are found beside the program itself, whatever the current folder
    // (the Startup shortcut may give none).
    icon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_CLOCKREELTRAY), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    if (!icon_) return false;
    folder_ = common::win::programFolder();
    clockPath_ = common::joinPath(folder_, L"clockreel.exe");
    notePath_ = common::joinPath(folder_, L"nextalarm.txt");
    settingsPath_ = common::joinPath(folder_, L"alarm.cfg");
    readNote();
    return true;
}

void Companion::run() {
    dialog_ = common::win::createModelessDialog(instance_, L"DLG_CLOCKREEL", nullptr, *this);
    if (!dialog_) return;
    showIcon(NIM_ADD);
    SetTimer(dialog_, kCheckTimer, kCheckMs, nullptr);
    runMessageLoop();
    KillTimer(dialog_, kCheckTimer);
    removeIcon();
    DestroyWindow(dialog_);
    dialog_ = nullptr;
}

Companion::~Companion() {
    if (wakeTimer_) closeWakeTimer();
    if (icon_) DestroyIcon(icon_);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"clockreeltray mutex");
    if (!mutex) return 1;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return 0;
    }
    {
        Companion companion;
        if (companion.start(instance)) companion.run();
    }
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return 0;
}
