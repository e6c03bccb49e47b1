/*
 * Asks Windows for four folder paths, turning a failed query into an empty string.
 */
#include "install/win/system_folders.h"

#include <windows.h>
#include <shlobj.h>

namespace install::win {

namespace {

std::wstring shellFolder(int csidl) {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
    return folder;
}

std::wstring fromBuffer(UINT(WINAPI* get)(LPWSTR, UINT)) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = get(folder, MAX_PATH);
    // On success the length leaves out the terminator, 10 for C:\Windows; for a buffer that is too
    // short it is the size needed, which this test refuses.
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring{};
}

}  // namespace

SystemFolders systemFolders() {
    return {fromBuffer(GetWindowsDirectoryW), fromBuffer(GetSystemDirectoryW),
            shellFolder(CSIDL_COMMON_DESKTOPDIRECTORY), shellFolder(CSIDL_COMMON_PROGRAMS)};
}

}  // namespace install::win
