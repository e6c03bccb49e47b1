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

struct Companion {
    HINSTANCE instance = nullptr;
    std::wstring folder;
    std::wstring clockPath;
    std::wstring notePath;
    std::wstring settingsPath;
    std::string note;  // nextalarm.txt's first line, at most 6 characters
    UINT removeMessage = 0;
    UINT changeMessage = 0;
    HICON icon = nullptr;
    HWND dialog = nullptr;
    HANDLE wakeTimer = nullptr;
    clockreel::LocalClock clock;
};

Companion app;

std::string readText(const std::wstring& path) {
    const auto bytes = common::readFileBytes(path, kFileMaxBytes);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void readNote() { app.note = noteFromFile(readText(app.notePath)); }

void startClock(const wchar_t* argument) {
    std::vector<std::wstring> arguments;
    if (argument) arguments.emplace_back(argument);
    common::win::startProgram(app.clockPath, app.folder, arguments);
}

void showIcon(DWORD action) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = app.dialog;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = app.icon;
    const std::string tip = trayTip(clockreel::alarmCfgSaysOn(readText(app.settingsPath)), app.note);
    MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, data.szTip, static_cast<int>(std::size(data.szTip)) - 1);
    Shell_NotifyIconW(action, &data);
}

void removeIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = app.dialog;
    data.uID = kIconId;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void CALLBACK wakeUp(LPVOID, DWORD, DWORD) {
    SetThreadExecutionState(ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    startClock(nullptr);
    CloseHandle(app.wakeTimer);
    app.wakeTimer = nullptr;
}

bool setWakeUp(long long delaySeconds) {
    LARGE_INTEGER due{};
    due.QuadPart = -delaySeconds * 10'000'000LL;  // negative: relative, in 100-ns units
    return SetWaitableTimer(app.wakeTimer, &due, 0, wakeUp, nullptr, TRUE) != FALSE;
}

// Any power notification, when no wake-up is pending: one minute before the noted alarm the
// computer resumes and the clock starts. A note without a time sets nothing.
void armWakeUp() {
    if (app.wakeTimer) return;
    const auto delay = wakeUpDelaySeconds(app.note, app.clock.now());
    if (!delay) return;
    app.wakeTimer = CreateWaitableTimerW(nullptr, FALSE, L"QuillmoorPowerTimer");
    if (!app.wakeTimer) {
        MessageBoxW(nullptr, L"Cannot Set Up the Alarm for the Power Off Period!", L"create", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!setWakeUp(*delay)) {
        CloseHandle(app.wakeTimer);
        app.wakeTimer = nullptr;
        MessageBoxW(nullptr, L"Cannot Set Up the Alarm for the Power Off Period!", L"set", MB_OK | MB_ICONEXCLAMATION);
    }
}

// A pending wake-up follows a changed note, so the computer does not resume for an old alarm.
void followChangedNote() {
    if (!app.wakeTimer) return;
    const auto delay = wakeUpDelaySeconds(app.note, app.clock.now());
    if (!delay || !setWakeUp(*delay)) {
        CancelWaitableTimer(app.wakeTimer);
        CloseHandle(app.wakeTimer);
        app.wakeTimer = nullptr;
    }
}

void showMenu() {
    HMENU menu = LoadMenuW(app.instance, L"TRAY");
    if (!menu) return;
    HMENU popup = GetSubMenu(menu, 0);
    SetMenuDefaultItem(popup, IDM_RUN_CLOCKREEL, FALSE);
    POINT at{};
    GetCursorPos(&at);
    SetForegroundWindow(app.dialog);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, app.dialog, nullptr));
    SetForegroundWindow(app.dialog);
    DestroyMenu(menu);
    if (chosen == IDM_RUN_CLOCKREEL) startClock(nullptr);
    if (chosen == IDM_EXIT) PostQuitMessage(0);
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == app.removeMessage && app.removeMessage != 0) {
        if (wParam == 0)
            PostQuitMessage(0);
        else
            showIcon(NIM_MODIFY);
        return TRUE;
    }
    if (message == app.changeMessage && app.changeMessage != 0) {
        readNote();
        followChangedNote();
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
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
        if (wParam == kCheckTimer && alarmIsAMinuteAway(app.note, app.clock.now())) startClock(L"trayalarm");
        return TRUE;
    case WM_POWERBROADCAST:
        armWakeUp();
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    default:
        return FALSE;
    }
}

bool uninstallerRunning() { return FindWindowW(L"Uninstall clockreel", nullptr) != nullptr; }

void runMessageLoop() {
    for (;;) {
        // Alertable: the wake-up timer's completion routine runs here (WAIT_IO_COMPLETION).
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_ALERTABLE | MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            if (!IsDialogMessageW(app.dialog, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (uninstallerRunning()) return;
        }
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"clockreeltray mutex");
    if (!mutex) return 1;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return 0;
    }
    app.instance = instance;
    app.removeMessage = RegisterWindowMessageW(L"remove clockreel from tray");
    app.changeMessage = RegisterWindowMessageW(L"change clockreel alarm time");
    // The icon and every file are found beside the program itself, whatever the current folder
    // (the Startup shortcut may give none).
    app.icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_CLOCKREELTRAY), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    if (!app.icon) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        return 0;
    }
    app.folder = common::win::programFolder();
    app.clockPath = common::joinPath(app.folder, L"clockreel.exe");
    app.notePath = common::joinPath(app.folder, L"nextalarm.txt");
    app.settingsPath = common::joinPath(app.folder, L"alarm.cfg");
    readNote();

    app.dialog = CreateDialogParamW(instance, L"DLG_CLOCKREEL", nullptr, dialogProc, 0);
    if (app.dialog) {
        showIcon(NIM_ADD);
        SetTimer(app.dialog, kCheckTimer, kCheckMs, nullptr);
        runMessageLoop();
        KillTimer(app.dialog, kCheckTimer);
        removeIcon();
        DestroyWindow(app.dialog);
    }
    if (app.wakeTimer) {
        CancelWaitableTimer(app.wakeTimer);
        CloseHandle(app.wakeTimer);
    }
    DestroyIcon(app.icon);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return 0;
}
