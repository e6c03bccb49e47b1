// Test stand-in for a program the launcher starts. Copied under each program's name, it appends one
// line to "<its own path without .exe>.launch.txt":
//     module<TAB>current folder<TAB>command line<CR><LF>
// in UTF-8, and exits, so a test can see which file was started, from where, and how.
#include <windows.h>

#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t module[32768];
    const DWORD length = GetModuleFileNameW(nullptr, module, 32768);
    if (length == 0 || length >= 32768) return 1;
    wchar_t folder[32768];
    if (GetCurrentDirectoryW(32768, folder) == 0) return 1;

    std::wstring log(module, length);
    if (log.size() > 4 && _wcsicmp(log.c_str() + log.size() - 4, L".exe") == 0) log.resize(log.size() - 4);
    log += L".launch.txt";
    const std::string line = utf8(std::wstring(module, length) + L"\t" + folder + L"\t" + GetCommandLineW()) + "\r\n";

    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
