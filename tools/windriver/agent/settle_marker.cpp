// The settle marker watcher of the driver's agent (see agent_protocol.h): runs in the thread of the
// program under test whenever it takes a message from its queue.
#include "tools/windriver/agent_protocol.h"

#include <windows.h>

#include <string>

namespace {

void signalDriver(WPARAM driverPid, LPARAM sequence) {
    const std::wstring name = windriver::kSettleEventPrefix + std::to_wstring(static_cast<DWORD>(driverPid)) + L"-" +
                              std::to_wstring(static_cast<unsigned long long>(sequence));
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (!event) return;
    SetEvent(event);
    CloseHandle(event);
}

}  // namespace

extern "C" LRESULT CALLBACK windriverSettleHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT marker = RegisterWindowMessageW(windriver::kSettleMarkerMessage);
    if (code == HC_ACTION) {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg->message == marker && msg->hwnd == nullptr) {
            const LPARAM hops = msg->lParam & 0xFF;
            const LPARAM sequence = static_cast<LPARAM>(static_cast<ULONG_PTR>(msg->lParam) >> 8);
            if (wParam != PM_REMOVE) {
                // A loop only looking at its queue (a menu being tracked) has reached the marker: the
                // input before it has been taken, and the marker cannot travel on without being removed.
                signalDriver(msg->wParam, sequence);
            } else if (hops > 1) {
                PostThreadMessageW(GetCurrentThreadId(), marker, msg->wParam, (sequence << 8) | (hops - 1));
            } else {
                signalDriver(msg->wParam, sequence);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
