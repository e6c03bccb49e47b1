// The menu reader of the driver's agent (see agent_protocol.h): runs inside the program under test,
// in the thread that owns the window. When the driver's request message reaches the window, it opens
// the menu the way a user would (WM_INITMENU, then WM_INITMENUPOPUP for each popup, so the program
// updates checks and grays first) and writes what it read into the driver's mapping.
#include "tools/windriver/agent_protocol.h"

#include <windows.h>

#include <string>

namespace {

using windriver::MenuRequest;

std::wstring itemText(HMENU menu, UINT position) {
    wchar_t text[512] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 511;
    if (!GetMenuItemInfoW(menu, position, TRUE, &info)) return {};
    std::wstring out;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\t') out += L"\\t";
        else if (*c == L'\n') out += L"\\n";
        else if (*c != L'\r') out += *c;
    }
    return out;
}

struct Walk {
    HWND window;
    MenuRequest* request;
    std::wstring lines;
};

// Visits a menu depth-first, opening each popup before reading its items.
void visit(Walk& walk, HMENU menu, bool insideGrayed) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT position = static_cast<UINT>(i);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_FTYPE;
        if (!GetMenuItemInfoW(menu, position, TRUE, &info) || (info.fType & MFT_SEPARATOR)) continue;
        const bool checked = info.fState & MFS_CHECKED;
        const bool grayed = info.fState & (MFS_GRAYED | MFS_DISABLED);
        if (info.hSubMenu) {
            walk.lines += L"-1\t" + std::to_wstring(checked) + L"\t" + std::to_wstring(grayed) + L"\t" +
                          itemText(menu, position) + L"\n";
            SendMessageW(walk.window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(info.hSubMenu), MAKELPARAM(i, FALSE));
            visit(walk, info.hSubMenu, insideGrayed || grayed);
            continue;
        }
        if (walk.request->op == windriver::MenuOp::List) {
            walk.lines += std::to_wstring(static_cast<int>(info.wID)) + L"\t" + std::to_wstring(checked) + L"\t" +
                          std::to_wstring(grayed) + L"\t" + itemText(menu, position) + L"\n";
        } else if (info.wID == walk.request->commandId && !walk.request->found) {
            walk.request->found = 1;
            walk.request->checked = checked;
            walk.request->grayed = grayed || insideGrayed;  // a grayed popup cannot be opened
        }
    }
}

void answer(HWND window, DWORD driverPid) {
    const std::wstring name = windriver::kMenuMappingPrefix + std::to_wstring(driverPid);
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
    if (!mapping) return;
    auto* request = static_cast<MenuRequest*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(MenuRequest)));
    if (request) {
        HMENU menu = GetMenu(window);
        if (!menu || !IsMenu(menu)) {
            request->status = windriver::MenuStatus::NoMenu;
        } else {
            SendMessageW(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            Walk walk{window, request, {}};
            visit(walk, menu, false);
            const size_t length =
                walk.lines.size() < windriver::kMenuTextChars ? walk.lines.size() : windriver::kMenuTextChars;
            walk.lines.copy(request->text, length);
            request->textLength = static_cast<std::uint32_t>(length);
            request->status = windriver::MenuStatus::Done;
        }
        UnmapViewOfFile(request);
    }
    CloseHandle(mapping);
}

}  // namespace

extern "C" LRESULT CALLBACK windriverMenuHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT requestMessage = RegisterWindowMessageW(windriver::kMenuRequestMessage);
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == requestMessage) answer(call->hwnd, static_cast<DWORD>(call->wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
