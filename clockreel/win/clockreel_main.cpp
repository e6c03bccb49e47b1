// clockreel: the media alarm clock. One instance at a time; the clock window runs until closed.
#include "clockreel/win/clock_window.h"
#include "common/win/wide_text.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

// A second copy also gets a valid handle to the existing mutex but does not own it, so it closes
// the handle without releasing it and returns 0. GetLastError must be read before another call can
// change it.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"clockreel mutex");
    if (!mutex) return 1;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    {
        // The inner scope destroys the clock, and its media graph with it, before COM is closed.
        clockreel::ClockWindow clock(
            instance, clockreel::parseStartMode(common::win::narrowAnsi(commandLine).value_or(std::string())));
        result = clock.run();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return result;
}
