/*
 * Chooses and lists menu commands of another program's window. MenuAgent gets menu data by hooking
 * the window's thread and sending it a registered message; the answer comes back in shared memory.
 * commandMenu uses it to learn whether an item is missing or grayed before posting WM_COMMAND,
 * while commandMenuItems prints the text it returns.
 */
#include "tools/windriver/menus.h"

#include "tools/windriver/agent_loader.h"
#include "tools/windriver/agent_protocol.h"
#include "tools/windriver/console_io.h"
#include "tools/windriver/settle.h"
#include "tools/windriver/window_finder.h"

#include <windows.h>

namespace windriver {

namespace {

constexpr UINT kAgentTimeoutMs = 5000;

// Asks the agent, inside the window's thread, to carry out the request. False (after saying why) if
// the agent could not be reached; the request's status then stays Pending.
class MenuAgent {
public:
    // The mapping's name ends in this process's id, the same id that ask sends as wParam. A
    // failure here leaves request_ null, which ask reports.
    MenuAgent() {
        const std::wstring name = kMenuMappingPrefix + std::to_wstring(GetCurrentProcessId());
        mapping_ =
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(MenuRequest), name.c_str());
        if (mapping_)
            request_ =
                static_cast<MenuRequest*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(MenuRequest)));
    }
    ~MenuAgent() {
        if (request_) UnmapViewOfFile(request_);
        if (mapping_) CloseHandle(mapping_);
    }
    MenuAgent(const MenuAgent&) = delete;
    MenuAgent& operator=(const MenuAgent&) = delete;

    // Returns the answer in the shared view, or null after a complaint. The pointer is good only
    // while this MenuAgent lives, so callers must keep the agent in scope as long as they read it.
    MenuRequest* ask(HWND window, MenuOp op, std::uint32_t commandId) {
        if (!request_) {
            complain(L"cannot make the mapping the menu agent answers in");
            return nullptr;
        }
        HOOKPROC hook = agentHook(kMenuHookName);
        const DWORD threadId = GetWindowThreadProcessId(window, nullptr);
        // A WH_CALLWNDPROC hook sees sent messages, not posted ones, so the request below has to
        // be sent. The thread id confines the hook to the window's own thread.
        HHOOK installed = hook ? SetWindowsHookExW(WH_CALLWNDPROC, hook, agentModule(), threadId) : nullptr;
        if (!installed) {
            complain(L"cannot hook the thread of " + inQuotes(windowTitle(window)) + L" to read its menu");
            return nullptr;
        }
        // Clears the last answer, so that its status is not taken for a new one.
        ZeroMemory(request_, sizeof(MenuRequest));
        request_->op = op;
        request_->commandId = commandId;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window, RegisterWindowMessageW(kMenuRequestMessage), GetCurrentProcessId(), 0, SMTO_NORMAL,
                            kAgentTimeoutMs, &result);
        // Removed before the status is looked at, so that neither return below leaves the hook in
        // place.
        UnhookWindowsHookEx(installed);
        if (request_->status == MenuStatus::Pending) {
            complain(L"the menu agent gave no answer from " + inQuotes(windowTitle(window)));
            return nullptr;
        }
        return request_;
    }

private:
    HANDLE mapping_ = nullptr;
    MenuRequest* request_ = nullptr;
};

}  // namespace

int commandMenu(const std::vector<std::wstring>& args) {
    long long id = 0;
    // The id travels in the low word of wParam, so it has to fit 16 bits.
    if (!parseNumber(args[1], id) || id < 0 || id > 0xFFFF) {
        complain(L"menu command id must be a number from 0 to 65535, not " + inQuotes(args[1]));
        return Usage;
    }
    HWND top = inputWindow(args[0]);
    if (!top) return NotFound;
    const auto commandId = static_cast<std::uint32_t>(id);
    // A window without a menu bar may still take menu commands (from a popup menu of its own).
    if (GetMenu(top)) {
        MenuAgent agent;
        // Without an answer state is null, and the command is still posted after the agent's
        // complaint.
        const MenuRequest* state = agent.ask(top, MenuOp::Prepare, commandId);
        if (state && state->status == MenuStatus::Done && state->found && state->grayed) {
            complain(L"menu item " + std::to_wstring(id) + L" of " + inQuotes(args[0]) +
                     L" is grayed: a user cannot choose it");
            return NotFound;
        }
        if (state && state->status == MenuStatus::Done && !state->found)
            complain(L"note: the menu of " + inQuotes(args[0]) + L" has no item " + std::to_wstring(id) +
                     L"; sending the command anyway");
    }
    // A zero high word and a zero lParam mark the command as coming from a menu.
    postAndSettle(top, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(commandId), 0), 0, top);
    return Ok;
}

int commandMenuItems(const std::vector<std::wstring>& args) {
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    if (!GetMenu(top)) {
        complain(L"the window " + inQuotes(args[0]) + L" has no menu");
        return NotFound;
    }
    MenuAgent agent;
    const MenuRequest* list = agent.ask(top, MenuOp::List, 0);
    if (!list) return NotFound;
    if (list->status == MenuStatus::NoMenu) {
        complain(L"the window " + inQuotes(args[0]) + L" has no menu");
        return NotFound;
    }
    print(std::wstring(list->text, list->textLength));
    return Ok;
}

}  // namespace windriver
