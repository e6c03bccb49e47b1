/*
 * Registers a filter by loading its copy and calling the DLL's own entry point, and removes it the
 * same way. Installing runs in a fixed order: copy, unregister through a separate process, load,
 * register. Failures to load or register are shown to the user and do not stop the caller, while
 * removal reports its outcome through the return value.
 */
#include "install/win/filter_setup.h"

#include <string>
#include <vector>

namespace install::win {

namespace {

using RegistrationEntry = HRESULT(STDAPICALLTYPE*)();

void runHiddenAndWait(const std::wstring& program, const std::wstring& commandLine) {
    // CreateProcessW may write into its command line, so it gets a writable copy with its own
    // terminating null.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return;
    // Waits without a time limit, so the old registration has been dealt with before installFilter
    // writes the new one.
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void report(HWND owner, const std::wstring& caption, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

// Null when the module has no such export; both callers test for that before calling.
RegistrationEntry entryOf(HMODULE module, const char* name) {
    return reinterpret_cast<RegistrationEntry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

void installFilter(HWND owner, const FilterInstall& filter) {
    CopyFileW(filter.installed.c_str(), filter.registered.c_str(), FALSE);
    runHiddenAndWait(filter.regsvr32, filter.unregisterCommand);

    HMODULE module = LoadLibraryW(filter.registered.c_str());
    if (!module) {
        report(owner, filter.registered, L"LoadLibrary() Failed with: " + std::to_wstring(GetLastError()) + L"\n");
        return;
    }
    if (RegistrationEntry registerServer = entryOf(module, "DllRegisterServer")) {
        if (FAILED(registerServer())) report(owner, filter.registered, L"DLLRegisterServer() Failed");
    } else {
        report(owner, filter.registered, L"GetProcAddress() Failed with: " + std::to_wstring(GetLastError()) + L"\n");
    }
    FreeLibrary(module);
}

// The module must be freed before the deletion, because Windows does not delete a DLL file while
// it is loaded. The file is deleted whether or not unregistering worked, and a file that is
// already gone counts as removed.
bool removeFilter(const std::wstring& registered) {
    if (HMODULE module = LoadLibraryW(registered.c_str())) {
        if (RegistrationEntry unregisterServer = entryOf(module, "DllUnregisterServer")) unregisterServer();
        FreeLibrary(module);
    }
    return DeleteFileW(registered.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace install::win
