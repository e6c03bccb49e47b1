// tempotrue: the suite's rhythm-steadiness trainer.
#include "tempotrue/win/tempotrue_app.h"

#include <windows.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Only one trainer runs: a second start brings the first one forward and leaves.
    if (HWND running = FindWindowW(tempotrue::win::kWindowClass, nullptr)) {
        if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
        SetForegroundWindow(running);
        return 0;
    }
    auto app = std::make_unique<tempotrue::win::TempotrueApp>(instance);
    return app->run(show);
}
