#include "tools/windriver/settle.h"

#include "tools/windriver/agent_loader.h"
#include "tools/windriver/agent_protocol.h"
#include "tools/windriver/console_io.h"

#include <string>

namespace windriver {

namespace {

// Long enough for a loaded machine: a program that plays a question or a comment before it takes
// the next input is waited for, not overtaken; only a program that is stuck costs this much.
constexpr DWORD kSettleTimeoutMs = 20000;
constexpr int kRoundTrips = 3;

unsigned long long g_sequence = 0;

void noteBusy() {
    complain(L"note: the program is still busy " + std::to_wstring(kSettleTimeoutMs) +
             L" ms after the input; going on");
}

// The marker way; false when the agent cannot be hooked into the thread.
bool settleByMarker(DWORD threadId) {
    HOOKPROC hook = agentHook(kSettleHookName);
    HHOOK installed = hook ? SetWindowsHookExW(WH_GETMESSAGE, hook, agentModule(), threadId) : nullptr;
    if (!installed) return false;
    const unsigned long long sequence = ++g_sequence;
    const std::wstring name =
        kSettleEventPrefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(sequence);
    HANDLE settled = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, threadId);
    const UINT marker = RegisterWindowMessageW(kSettleMarkerMessage);
    const LPARAM data = static_cast<LPARAM>((sequence << 8) | kSettleHops);
    const bool posted = settled && PostThreadMessageW(threadId, marker, GetCurrentProcessId(), data);
    if (posted) {
        // The thread ending (the program closed) settles it as well.
        const HANDLE waits[2] = {settled, thread};
        if (WaitForMultipleObjects(thread ? 2 : 1, waits, FALSE, kSettleTimeoutMs) == WAIT_TIMEOUT) noteBusy();
    }
    UnhookWindowsHookEx(installed);
    if (thread) CloseHandle(thread);
    if (settled) CloseHandle(settled);
    return posted;
}

BOOL CALLBACK takeFirst(HWND hwnd, LPARAM found) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// Without the agent: round trips of WM_NULL, each answered when the thread next asks for a message.
// Weaker, since a thread also answers sent messages while it waits on another thread.
void settleByRoundTrips(HWND via, DWORD threadId) {
    for (int round = 0; round < kRoundTrips; ++round) {
        HWND window = via;
        if (!IsWindow(window)) {
            window = nullptr;
            EnumThreadWindows(threadId, takeFirst, reinterpret_cast<LPARAM>(&window));
        }
        if (!window) return;  // the thread has no windows left: nothing more to wait for
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kSettleTimeoutMs, &result)) continue;
        if (IsWindow(window)) {
            noteBusy();
            return;
        }
        via = nullptr;
        --round;  // the window went away during the call: ask another window of the thread
    }
}

}  // namespace

void settle(HWND via) {
    const DWORD threadId = GetWindowThreadProcessId(via, nullptr);
    if (!threadId) return;
    if (!settleByMarker(threadId)) settleByRoundTrips(via, threadId);
}

void postAndSettle(HWND target, UINT message, WPARAM wParam, LPARAM lParam, HWND via) {
    PostMessageW(target, message, wParam, lParam);
    settle(via);
}

}  // namespace windriver
