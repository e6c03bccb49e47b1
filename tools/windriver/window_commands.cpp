/*
 * Each waiting command parses its optional timeout first, then polls the window finder until its
 * condition holds or the deadline passes. Results go out through printLine and failures through
 * complain, with the return value telling bad usage from a window that was not found.
 */
#include "tools/windriver/window_commands.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/window_finder.h"

#include <cwchar>

namespace windriver {

int commandWaitWindow(const std::vector<std::wstring>& args) {
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 1, timeoutMs)) return Usage;
    HWND hwnd = waitVisibleWindow(args[0], timeoutMs);
    if (!hwnd) return NotFound;
    wchar_t handle[32];
    swprintf(handle, 32, L"0x%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(hwnd)));
    printLine(handle);
    return Ok;
}

// A hidden window counts as gone. Testing one window is enough, because findTopLevel ranks visible
// ones first: if its choice is hidden, no visible window has the title. The loop checks before it
// looks at the deadline, so a timeout of 0 still makes one check.
int commandWaitGone(const std::vector<std::wstring>& args) {
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 1, timeoutMs)) return Usage;
    Deadline deadline(timeoutMs);
    do {
        HWND hwnd = findTopLevel(args[0]);
        if (!hwnd || !IsWindowVisible(hwnd)) return Ok;
    } while (deadline.pause());
    complain(L"the window " + inQuotes(args[0]) + L" is still there after " + std::to_wstring(timeoutMs) + L" ms");
    return NotFound;
}

int commandWaitProcessWindow(const std::vector<std::wstring>& args) {
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 1, timeoutMs)) return Usage;
    Deadline deadline(timeoutMs);
    do {
        const std::vector<HWND> windows = processWindows(args[0]);
        if (!windows.empty()) {
            printLine(windowTitle(windows.front()));
            return Ok;
        }
    } while (deadline.pause());
    complain(L"no visible window of " + inQuotes(args[0]) + L" after " + std::to_wstring(timeoutMs) + L" ms");
    return NotFound;
}

int commandClientSize(const std::vector<std::wstring>& args) {
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    RECT r;
    GetClientRect(top, &r);
    printLine(std::to_wstring(r.right - r.left) + L' ' + std::to_wstring(r.bottom - r.top));
    return Ok;
}

}  // namespace windriver
