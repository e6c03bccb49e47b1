// Test helper: tells the tray companion the computer is about to sleep, as the system does.
// Exit code 0 when the companion answered within 5 s, 1 when it has no window, 2 when it did not
// answer (it would be blocked inside its handler).
#include <windows.h>

int main() {
    HWND companion = nullptr;
    for (int tries = 0; tries < 50 && !companion; ++tries) {
        companion = FindWindowW(nullptr, L"clockreeltray");
        if (!companion) Sleep(100);
    }
    if (!companion) return 1;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(companion, WM_POWERBROADCAST, PBT_APMSUSPEND, 0, SMTO_NORMAL, 5000, &result)) return 2;
    return 0;
}
