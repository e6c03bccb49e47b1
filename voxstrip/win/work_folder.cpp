/*
 * Gives a running copy a private folder under the system's temporary folder and clears out those
 * left by copies that ended. An open lock file marks a folder as in use, so create() must succeed
 * before path() is relied on. removeWorkFiles() empties the folder between songs, while the
 * destructor removes it with everything in it.
 */
#include "voxstrip/win/work_folder.h"

#include "voxstrip/work_files.h"

#include <vector>

namespace voxstrip::win {

namespace {

std::wstring systemTempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    // On success the length excludes the final null; a larger value is the buffer size needed, so
    // nothing usable was written.
    if (length == 0 || length > MAX_PATH) return {};
    std::wstring folder(buffer, length);
    if (folder.back() != L'\\') folder += L'\\';
    return folder;
}

// Every file of a folder (not sub-folders), by name.
std::vector<std::wstring> filesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Removes a copy's folder unless its copy still runs (and holds its lock file open).
void removeIfAbandoned(const std::wstring& folder) {
    const std::wstring lock = folder + L"lock";
    // A running copy's lock is open without sharing, so deleting it fails and the folder is left
    // alone. A folder with no lock file counts as abandoned.
    if (GetFileAttributesW(lock.c_str()) != INVALID_FILE_ATTRIBUTES && !DeleteFileW(lock.c_str())) return;
    for (const auto& name : filesIn(folder)) DeleteFileW((folder + name).c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

bool WorkFolder::create() {
    const std::wstring temp = systemTempFolder();
    if (temp.empty()) return false;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((temp + L"voxstrip.*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The pattern also matches names like "voxstrip.old"; those give process 0 and are
            // kept.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && copyFolderProcess(found.cFileName) != 0)
                removeIfAbandoned(temp + found.cFileName + L"\\");
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    path_ = temp + copyFolderName(GetCurrentProcessId()) + L"\\";
    // The result is not checked: an existing folder will do, and a missing one makes opening the
    // lock fail.
    CreateDirectoryW(path_.c_str(), nullptr);
    // Open without sharing: no other copy can delete it while this one runs.
    lock_ = CreateFileW((path_ + L"lock").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return lock_ != INVALID_HANDLE_VALUE;
}

void WorkFolder::removeWorkFiles() const {
    if (path_.empty()) return;
    for (const auto& name : filesIn(path_))
        if (isWorkFileName(name)) DeleteFileW((path_ + name).c_str());
}

WorkFolder::~WorkFolder() {
    if (path_.empty()) return;
    // Closing the handle deletes the lock file, which must be gone before the folder can be
    // removed.
    if (lock_ != INVALID_HANDLE_VALUE) CloseHandle(lock_);
    for (const auto& name : filesIn(path_)) DeleteFileW((path_ + name).c_str());
    RemoveDirectoryW(path_.c_str());
}

}  // namespace voxstrip::win
