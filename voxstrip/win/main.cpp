// voxstrip: the vocal remover and karaoke recorder. One window; its working files live in this
// copy's own temporary folder, removed at exit.
#include "common/win/folders.h"
#include "voxstrip/win/main_window.h"
#include "voxstrip/win/work_folder.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::wstring song;
    int count = 0;
    if (LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count > 1) song = arguments[1];
        LocalFree(arguments);
    }
    int exitCode = 0;
    {
        voxstrip::win::WorkFolder folder;
        if (!folder.create()) {
            MessageBoxW(nullptr, L"Cannot create the working folder in the temporary folder.",
                        voxstrip::win::kWindowTitle, MB_OK | MB_ICONSTOP);
            return 1;
        }
        voxstrip::win::MainWindow window(instance, common::win::programFolder(), folder);
        if (!window.create(song)) return 1;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // The arrow keys step through the lyrics whichever of the window's buttons has the focus.
            const bool arrow = message.message == WM_KEYDOWN && message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
            if (arrow && GetAncestor(message.hwnd, GA_ROOT) == window.handle()) message.hwnd = window.handle();
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        exitCode = static_cast<int>(message.wParam);
    }
    CoUninitialize();
    return exitCode;
}
