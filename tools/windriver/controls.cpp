/*
 * Reads controls without giving them input: one command prints a line for each descendant of a
 * window, the other prints the text of a single control. Both find the window with targetWindow,
 * and the listing passes text through oneLine so that it cannot break the tab-separated record.
 */
#include "tools/windriver/controls.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/window_finder.h"

namespace windriver {

namespace {

std::wstring oneLine(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\r') continue;
        if (c == L'\n') out += L"\\n";
        else if (c == L'\t') out += L"\\t";
        else out += c;
    }
    return out;
}

}  // namespace

int commandControls(const std::vector<std::wstring>& args) {
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    for (HWND child : descendants(top)) {
        RECT r;
        GetWindowRect(child, &r);
        // Treats the rectangle as two points and turns screen into client coordinates: with the
        // client area at 100,80 on screen, a control at 110,100 is listed at 10,20.
        MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&r), 2);
        const std::wstring line = std::to_wstring(GetDlgCtrlID(child)) + L'\t' + className(child) + L'\t' +
                                  (IsWindowVisible(child) ? L"1" : L"0") + L'\t' +
                                  (IsWindowEnabled(child) ? L"1" : L"0") + L'\t' + std::to_wstring(r.left) + L',' +
                                  std::to_wstring(r.top) + L',' + std::to_wstring(r.right - r.left) + L',' +
                                  std::to_wstring(r.bottom - r.top) + L'\t' + oneLine(controlText(child));
        printLine(line);
    }
    return Ok;
}

int commandText(const std::vector<std::wstring>& args) {
    long long id = 0;
    if (!parseNumber(args[1], id)) {
        complain(L"control id must be a number, not " + inQuotes(args[1]));
        return Usage;
    }
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    HWND control = findControl(top, id);
    if (!control) return NotFound;
    std::wstring text;
    // Dropping the carriage returns turns CR LF into a bare line feed.
    for (wchar_t c : controlText(control))
        if (c != L'\r') text += c;
    printLine(text);
    return Ok;
}

}  // namespace windriver
