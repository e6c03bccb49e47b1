/*
 * Finds an open message box by its look, then prints its title and text or clicks one of its
 * buttons. Both commands poll through waitMessageBox, which tests the top-level windows with
 * isMessageBox, and then walk the box's child controls for the texts or the wanted button.
 */
#include "tools/windriver/message_box.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/settle.h"
#include "tools/windriver/window_finder.h"

#include <cwctype>

namespace windriver {

namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr int kMessageIconId = 1088;

bool isIconOrPicture(HWND control) {
    // These kinds are numbers within SS_TYPEMASK, not separate flags, so they are compared whole.
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    return type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE;
}

// The text of every visible static text control, in order, one per line.
std::wstring messageText(HWND box) {
    std::wstring text;
    for (HWND child : descendants(box)) {
        if (!IsWindowVisible(child) || _wcsicmp(className(child).c_str(), L"Static") != 0) continue;
        if (isIconOrPicture(child)) continue;
        std::wstring part = controlText(child);
        if (part.empty()) continue;
        if (!text.empty()) text += L'\n';
        text += part;
    }
    std::wstring plain;
    for (wchar_t c : text)
        if (c != L'\r') plain += c;
    return plain;
}

BOOL CALLBACK takeMessageBox(HWND hwnd, LPARAM found) {
    // TRUE keeps EnumWindows going and FALSE stops it; as windows come in Z order, the first match
    // is the topmost.
    if (!isMessageBox(hwnd)) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// The message box on top, if one is open.
HWND findMessageBox() {
    HWND found = nullptr;
    EnumWindows(takeMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND waitMessageBox(DWORD timeoutMs) {
    Deadline deadline(timeoutMs);
    // Looks before the first pause, so a box already open is found at once.
    do {
        if (HWND box = findMessageBox()) return box;
    } while (deadline.pause());
    complain(L"no message box appeared within " + std::to_wstring(timeoutMs) + L" ms");
    return nullptr;
}

// Button text as the user reads it: without the '&' that marks the access key.
std::wstring readable(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the '&' and keeps the character after it, whatever it is: "Save && E&xit" becomes
        // "Save & Exit". An '&' at the very end has nothing to mark and stays.
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace

bool isMessageBox(HWND hwnd) {
    if (!IsWindowVisible(hwnd) || className(hwnd) != L"#32770") return false;
    bool hasText = false;
    bool hasIconPlace = false;
    for (HWND child : descendants(hwnd)) {
        const std::wstring cls = className(child);
        // An id of -1 reads as 0xFFFF once masked, which is the value of kMessageTextId.
        const int id = GetDlgCtrlID(child) & 0xFFFF;
        if (_wcsicmp(cls.c_str(), L"Button") == 0) {
            // One button outside the standard ids, 1 (IDOK) to 11 (IDCONTINUE), disqualifies the
            // window.
            if (id < IDOK || id > IDCONTINUE) return false;
        } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
            if (id == kMessageTextId && !isIconOrPicture(child)) hasText = true;
            if (id == kMessageIconId) hasIconPlace = true;
        } else {
            return false;
        }
    }
    return hasText && (GetWindowLongPtrW(hwnd, GWLP_HINSTANCE) == 0 || hasIconPlace);
}

int commandMsgbox(const std::vector<std::wstring>& args) {
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 0, timeoutMs)) return Usage;
    HWND box = waitMessageBox(timeoutMs);
    if (!box) return NotFound;
    printLine(windowTitle(box));
    printLine(messageText(box));
    return Ok;
}

int commandAnswer(const std::vector<std::wstring>& args) {
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 1, timeoutMs)) return Usage;
    HWND box = waitMessageBox(timeoutMs);
    if (!box) return NotFound;
    // Both sides go through readable and are compared without case, so "yes" picks a button
    // labelled "&Yes".
    const std::wstring wanted = readable(args[0]);
    std::wstring offered;
    for (HWND child : descendants(box)) {
        if (!IsWindowVisible(child) || _wcsicmp(className(child).c_str(), L"Button") != 0) continue;
        const std::wstring label = readable(controlText(child));
        if (_wcsicmp(label.c_str(), wanted.c_str()) == 0) {
            postAndSettle(child, BM_CLICK, 0, 0, box);
            return Ok;
        }
        // Reached only by labels that did not match; the complaint lists them.
        offered += (offered.empty() ? L"" : L", ") + inQuotes(label);
    }
    complain(L"the message box " + inQuotes(windowTitle(box)) + L" has no button " + inQuotes(wanted) + L" (it has " +
             offered + L")");
    return NotFound;
}

}  // namespace windriver
