/*
 * Imitates user input by posting messages to the window a real mouse or keyboard would reach.
 * Commands check their arguments, look up the window, then pick the target: a control by id, the
 * deepest child under a point, the focused control, or the window itself. Messages go out one at a
 * time through postAndSettle, so the next is not posted until that call has returned.
 */
#include "tools/windriver/input.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/settle.h"
#include "tools/windriver/window_finder.h"

namespace windriver {

namespace {

// The window keyboard input goes to: the focused control of the window's thread when it lies inside
// the window, else the window itself.
HWND keyboardTarget(HWND top) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless cbSize is set first.
    info.cbSize = sizeof info;
    const DWORD threadId = GetWindowThreadProcessId(top, nullptr);
    // Focus in another window of the same thread, such as a second dialog, is passed over here.
    if (GetGUIThreadInfo(threadId, &info) && info.hwndFocus && (info.hwndFocus == top || IsChild(top, info.hwndFocus)))
        return info.hwndFocus;
    return top;
}

bool containsScreenPoint(HWND hwnd, POINT screen) {
    RECT r;
    return GetWindowRect(hwnd, &r) && PtInRect(&r, screen);
}

bool isGroupBox(HWND hwnd) {
    // The button kind is a number in the low style bits, not a flag, so the mask has to come
    // before the comparison.
    return className(hwnd) == L"Button" && (GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A static control without SS_NOTIFY answers HTTRANSPARENT, so the mouse goes to its parent.
bool isMouseTransparentStatic(HWND hwnd) {
    return _wcsicmp(className(hwnd).c_str(), L"Static") == 0 && !(GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_NOTIFY);
}

// The window a real click at this screen point would reach: the deepest visible child under it,
// passing over group boxes (which, like transparent windows, let clicks through) and label statics.
HWND windowUnderPoint(HWND top, POINT screen) {
    HWND current = top;
    for (;;) {
        HWND hit = nullptr;
        // Children come in Z order from the top, so the first that qualifies is the one in front
        // at that point.
        for (HWND child = GetWindow(current, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child) || !containsScreenPoint(child, screen)) continue;
            if (isGroupBox(child) || (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT)) continue;
            hit = child;
            break;
        }
        if (!hit) break;
        current = hit;
    }
    while (current != top && isMouseTransparentStatic(current)) current = GetParent(current);
    return current;
}

// Builds the lParam of a key message: repeat count 1 in the low word, scan code in bits 16 to 23,
// bit 24 for extended keys, and bits 30 and 31 on release (key was down, key goes up). With scan
// code 0x4B, VK_LEFT gives 0x014B0001 when pressed and 0xC14B0001 when released.
LPARAM keyData(UINT vk, bool up) {
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    bool extended = false;
    switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS: extended = true; break;
    default: break;
    }
    LPARAM data = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (extended) data |= LPARAM{1} << 24;
    if (up) data |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    return data;
}

}  // namespace

int commandPress(const std::vector<std::wstring>& args) {
    long long id = 0;
    if (!parseNumber(args[1], id)) {
        complain(L"control id must be a number, not " + inQuotes(args[1]));
        return Usage;
    }
    HWND top = inputWindow(args[0]);
    if (!top) return NotFound;
    HWND button = findControl(top, id);
    if (!button) return NotFound;
    if (!IsWindowVisible(button) || !IsWindowEnabled(button)) {
        complain(L"control " + std::to_wstring(id) + L" in " + inQuotes(args[0]) + L" cannot be pressed: it is " +
                 (IsWindowVisible(button) ? L"disabled" : L"hidden"));
        return NotFound;
    }
    // Posted rather than sent, because a press may open a modal dialog, and a sent message would
    // not return until that closed.
    postAndSettle(button, BM_CLICK, 0, 0, top);
    return Ok;
}

int commandClick(const std::vector<std::wstring>& args) {
    long long x = 0;
    long long y = 0;
    // Mouse messages hold each coordinate in 16 signed bits, hence the range.
    if (!parseNumber(args[1], x) || !parseNumber(args[2], y) || x < -32768 || x > 32767 || y < -32768 || y > 32767) {
        complain(L"click needs whole-number client coordinates, not " + inQuotes(args[1]) + L" " + inQuotes(args[2]));
        return Usage;
    }
    const std::wstring button = args.size() > 3 ? args[3] : L"left";
    UINT down = WM_LBUTTONDOWN;
    UINT up = WM_LBUTTONUP;
    WPARAM held = MK_LBUTTON;
    if (button == L"right") {
        down = WM_RBUTTONDOWN;
        up = WM_RBUTTONUP;
        held = MK_RBUTTON;
    } else if (button != L"left") {
        complain(L"mouse button must be left or right, not " + inQuotes(button));
        return Usage;
    }
    HWND top = inputWindow(args[0]);
    if (!top) return NotFound;

    POINT screen = {static_cast<LONG>(x), static_cast<LONG>(y)};
    ClientToScreen(top, &screen);
    HWND target = windowUnderPoint(top, screen);
    if (!IsWindowEnabled(target)) {
        complain(L"note: the click lands on a disabled window, which ignores it");
        return Ok;
    }
    POINT local = screen;
    // The message must hold the point relative to the target, not to top, so it goes by way of
    // screen coordinates. A negative value survives the cast to WORD: -5 becomes 0xFFFB, which
    // reads as -5 again when taken as signed.
    ScreenToClient(target, &local);
    const LPARAM where = MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y));
    postAndSettle(target, WM_MOUSEMOVE, 0, where, top);
    postAndSettle(target, down, held, where, top);
    postAndSettle(target, up, 0, where, top);
    return Ok;
}

int commandKey(const std::vector<std::wstring>& args) {
    long long vk = 0;
    if (!parseNumber(args[1], vk) || vk < 1 || vk > 254) {
        complain(L"virtual key must be a number from 1 to 254, not " + inQuotes(args[1]));
        return Usage;
    }
    const std::wstring how = args.size() > 2 ? args[2] : L"both";
    if (how != L"down" && how != L"up" && how != L"both") {
        complain(L"key action must be down, up or both, not " + inQuotes(how));
        return Usage;
    }
    HWND top = inputWindow(args[0]);
    if (!top) return NotFound;
    // Chosen once, so the release goes to the window that got the press even if the press moved
    // the focus.
    HWND target = keyboardTarget(top);
    // Alt and F10 arrive as system keys, which is what opens a window's menu.
    const bool system = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU || vk == VK_F10;
    const UINT keyCode = static_cast<UINT>(vk);
    if (how != L"up") postAndSettle(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, keyCode, keyData(keyCode, false), top);
    if (how != L"down") postAndSettle(target, system ? WM_SYSKEYUP : WM_KEYUP, keyCode, keyData(keyCode, true), top);
    return Ok;
}

int commandChars(const std::vector<std::wstring>& args) {
    HWND top = inputWindow(args[0]);
    if (!top) return NotFound;
    HWND target = keyboardTarget(top);
    // Each UTF-16 unit is a message of its own with a repeat count of 1, so a character outside
    // the basic plane arrives as two.
    for (wchar_t c : args[1]) postAndSettle(target, WM_CHAR, c, 1, top);
    return Ok;
}

int commandClose(const std::vector<std::wstring>& args) {
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    postAndSettle(top, WM_CLOSE, 0, 0, top);
    return Ok;
}

}  // namespace windriver
