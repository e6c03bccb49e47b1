/*
 * Takes away what an install record lists, and can separately empty a folder of whatever remains.
 * Failures of single deletions are ignored, so one locked file does not stop the rest. What is
 * left shows only by asking holdsAnything afterwards, before deleteFolderTree is used on the
 * leftovers.
 */
#include "install/win/removal.h"

#include "common/windows_path.h"
#include "install/win/filter_setup.h"
#include "install/win/uninstall_entry.h"

#include <windows.h>

namespace install::win {

void removeInstallation(const InstallRecord& record) {
    for (const auto& filter : record.filters) removeFilter(filter);
    for (const auto& link : record.links) DeleteFileW(link.c_str());
    // File names are relative to the record's folder; links are used as they stand. Both go before
    // the folders, which must be empty by then.
    for (const auto& file : record.files) DeleteFileW(common::joinPath(record.folder, file).c_str());
    // RemoveDirectory takes only empty folders, so whatever the user put there keeps its folder.
    for (const auto& folder : foldersToRemove(record)) RemoveDirectoryW(folder.c_str());
    deleteUninstallEntry(record.key);
}

bool holdsAnything(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(common::joinPath(folder, L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        const std::wstring name = entry.cFileName;
        found = name != L"." && name != L"..";
    } while (!found && FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

void deleteFolderTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(common::joinPath(folder, L"*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            // The continue still runs the FindNextFileW test below, so the loop advances; entering
            // ".." would delete the parent's contents.
            if (name == L"." || name == L"..") continue;
            const std::wstring path = common::joinPath(folder, name);
            const DWORD attributes = entry.dwFileAttributes;
            // DeleteFileW fails on a read-only file, so the bit goes first: 0x21 becomes 0x20.
            if (attributes & FILE_ATTRIBUTE_READONLY)
                SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                deleteFolderTree(path);
            } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveDirectoryW(path.c_str());
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        // An open search handle would keep the folder from going.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace install::win
