// pitchprobe2: the pitch-discrimination test.
#include "common/win/folders.h"
#include "common/win/process_start.h"
#include "common/windows_path.h"
#include "pitchprobe/win/probe_dialog.h"

#include <objbase.h>

// The inner block destroys the dialog, and the media graph its player holds, before the next
// program starts and while COM is still initialised.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool rythmTest = false;
    {
        pitchprobe::win::ProbeDialog dialog(instance);
        rythmTest = dialog.run();
    }
    if (rythmTest) {
        const std::wstring folder = common::win::programFolder();
        common::win::startProgram(common::joinPath(folder, L"tempotrue.exe"), folder);
    }
    // S_FALSE also counts as success here and needs its matching uninitialise.
    if (SUCCEEDED(com)) CoUninitialize();
    return 0;
}
