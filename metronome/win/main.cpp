// metronome: the suite's programmable metronome.
#include "metronome/win/metronome_app.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    // Only one metronome runs: a second start brings the first one forward and leaves.
    if (HWND running = FindWindowW(metronome::win::kWindowClass, nullptr)) {
        if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
        SetForegroundWindow(running);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    auto app = std::make_unique<metronome::win::MetronomeApp>(instance);
    return app->run(commandLine, show);
}
