// A window that is never shown and collects the messages a beat clock posts to it (1001 and 1002
// of the metronome's clock, 1471 to 1473 of the drill clock), for tests that run real timers.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace beatclock {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p) {
    return out << "{" << p.message << " " << p.wParam << " " << p.lParam << "}";
}

inline bool isClockMessage(UINT m) { return m == 1001 || m == 1002 || (m >= 1471 && m <= 1473); }

// A window that is never shown, and the clock messages that reach it.
class HiddenWindow {
public:
    HiddenWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BeatClockTestSink";
        RegisterClassW(&wc);
        // Retried for a while: a test whose window was refused would hear no clock at all and
        // blame the clock. Tests check exists() before and after.
        for (const ULONGLONG deadline = GetTickCount64() + 30000;;) {
            SetLastError(0);  // so that the error is the creation's own, not the registration's
            hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"beat clock test", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    wc.hInstance, nullptr);
            if (hwnd_ != nullptr) break;
            createError = GetLastError();
            desktopAtFailure = GetDesktopWindow();
            if (GetTickCount64() >= deadline) break;
            Sleep(100);
        }
    }
    ~HiddenWindow() { DestroyWindow(hwnd_); }
    HWND hwnd() const { return hwnd_; }
    // Whether the window is there to receive: a clock that posts to a window that is gone posts
    // to nothing.
    bool exists() const { return hwnd_ != nullptr && IsWindow(hwnd_); }
    // The last error of a refused creation, 0 when the first try succeeded, and the desktop window
    // the process had then (none when Wine's desktop never came up for it).
    DWORD createError = 0;
    HWND desktopAtFailure = nullptr;

    // Collects clock messages until `count` have arrived in all or timeoutMs passed.
    std::vector<Posted>& pumpUntil(std::size_t count, DWORD timeoutMs) {
        const DWORD start = GetTickCount();
        for (;;) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.hwnd == hwnd_ && isClockMessage(msg.message))
                    received.push_back({msg.message, msg.wParam, msg.lParam});
                else DispatchMessageW(&msg);
            }
            const DWORD elapsed = GetTickCount() - start;
            if (received.size() >= count || elapsed >= timeoutMs) return received;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
        }
    }
    // Collects whatever arrives within ms.
    std::vector<Posted>& pumpFor(DWORD ms) { return pumpUntil(SIZE_MAX, ms); }

    // The first count clock messages, waiting up to timeoutMs for them. On a busy machine more may
    // have arrived by the time the pump looks again; they stay in received for later checks.
    std::vector<Posted> firstMessages(std::size_t count, DWORD timeoutMs) {
        pumpUntil(count, timeoutMs);
        return {received.begin(), received.begin() + static_cast<std::ptrdiff_t>(std::min(count, received.size()))};
    }

    std::vector<Posted> received;

private:
    HWND hwnd_ = nullptr;
};

}  // namespace beatclock
