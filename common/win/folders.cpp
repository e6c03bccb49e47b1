/*
 * Asks Windows for the program's own folder, the current folder and whether a file exists. Both
 * folder functions return an empty string on failure.
 */
#include "common/win/folders.h"

#include "common/windows_path.h"

#include <windows.h>

namespace common::win {

std::wstring programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A full buffer means the name was cut short: try again with more room.
        if (length < path.size()) {
            path.resize(length);
            return common::folderOf(path);
        }
        // The buffer doubles from 260 characters to 520, 1040 and so on up to 33280; a name that
        // fills even that gives an empty result.
        if (path.size() >= 32768) return {};
        path.resize(path.size() * 2);
    }
}

std::wstring currentFolder() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    std::wstring folder(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, folder.data());
    // needed counts the terminating zero and length does not, so a length of needed or more means
    // the current folder changed to a longer one between the two calls.
    if (length == 0 || length >= needed) return {};
    folder.resize(length);
    return folder;
}

bool fileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace common::win
