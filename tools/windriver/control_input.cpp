/*
 * Changes a control in another program by sending it the message that sets its selection or text,
 * then tells its parent with a posted WM_COMMAND. Both commands get the control and its enclosing
 * window from controlFor, and hand that window to postAndSettle along with the notice.
 */
#include "tools/windriver/control_input.h"

#include <windows.h>

#include "tools/windriver/console_io.h"
#include "tools/windriver/settle.h"
#include "tools/windriver/window_finder.h"

namespace windriver {
namespace {

HWND controlFor(const std::vector<std::wstring>& args, HWND& top) {
    long long id = 0;
    if (!parseNumber(args[1], id)) {
        complain(L"control id must be a number, not " + inQuotes(args[1]));
        return nullptr;
    }
    top = inputWindow(args[0]);
    if (!top) return nullptr;
    HWND control = findControl(top, id);
    // A user could not change such a control, though a sent message still would.
    if (control && (!IsWindowVisible(control) || !IsWindowEnabled(control))) {
        complain(L"control " + std::to_wstring(id) + L" in " + inQuotes(args[0]) + L" is hidden or disabled");
        return nullptr;
    }
    return control;
}

bool isClass(HWND window, const wchar_t* name) { return _wcsicmp(className(window).c_str(), name) == 0; }

}  // namespace

int commandSelect(const std::vector<std::wstring>& args) {
    long long index = 0;
    // A negative index is refused because -1 would tell the control to clear its selection.
    if (!parseNumber(args[2], index) || index < 0 || index > 32767) {
        complain(L"entry index must be a number from 0, not " + inQuotes(args[2]));
        return Usage;
    }
    HWND top = nullptr;
    HWND control = controlFor(args, top);
    if (!control) return NotFound;
    const bool combo = isClass(control, L"ComboBox");
    const LRESULT got = SendMessageW(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (got == (combo ? CB_ERR : LB_ERR)) {
        complain(L"the control has no entry " + std::to_wstring(index));
        return NotFound;
    }
    // A selection set by message brings no notice from the control itself, so the one a user's
    // choice would cause is built here: control id in the low word, code in the high word.
    const WPARAM notice = MAKEWPARAM(GetDlgCtrlID(control), combo ? CBN_SELCHANGE : LBN_SELCHANGE);
    postAndSettle(GetParent(control), WM_COMMAND, notice, reinterpret_cast<LPARAM>(control), top);
    return Ok;
}

int commandSetText(const std::vector<std::wstring>& args) {
    HWND top = nullptr;
    HWND control = controlFor(args, top);
    if (!control) return NotFound;
    // The system carries the string of WM_SETTEXT across processes, so a pointer into this one
    // works.
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(args[2].c_str()));
    const WORD code = isClass(control, L"ComboBox") ? CBN_EDITCHANGE : EN_CHANGE;
    postAndSettle(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                  reinterpret_cast<LPARAM>(control), top);
    return Ok;
}

}  // namespace windriver
