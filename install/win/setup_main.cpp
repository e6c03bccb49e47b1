// setup.exe: installs the suite from the folder it is in, as that folder's setup.inf describes.
#include "common/file_io.h"
#include "common/win/folders.h"
#include "common/win/process_start.h"
#include "common/win/wide_text.h"
#include "common/windows_path.h"
#include "install/setup_script.h"
#include "install/win/setup_dialog.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>
#include <variant>

namespace {

void tell(std::wstring_view text) {
    MessageBoxW(nullptr, std::wstring(text).c_str(), std::wstring(install::kScriptCaption).c_str(),
                MB_OK | MB_ICONSTOP);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The folder browser is a shell dialog and needs COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    // The distribution is the folder setup.exe is in, wherever it was started from.
    const std::wstring distribution = common::win::programFolder();
    const auto bytes = common::readFileBytes(common::joinPath(distribution, L"setup.inf"), 1u << 20);
    int status = 1;
    if (!bytes) {
        tell(install::kCannotOpenMessage);
    } else {
        // setup.inf is text in the system's ANSI code page.
        const auto read = install::readSetupScript(
            common::win::widenAnsi({reinterpret_cast<const char*>(bytes->data()), bytes->size()}));
        if (const auto* error = std::get_if<install::ScriptError>(&read)) {
            tell(install::messageFor(*error));
        } else {
            const auto outcome =
                install::win::runSetupDialog(instance, std::get<install::SetupScript>(read), distribution);
            if (outcome.installed && outcome.startAfterSetup)
                common::win::startProgram(outcome.mainProgram, outcome.folder);
            status = outcome.installed ? 0 : 2;
        }
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return status;
}
