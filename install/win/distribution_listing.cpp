/*
 * Reads the distribution folder from the disk into the lists that the plan is made from. The top
 * level is listed by name alone, while the copied subfolders are walked recursively into relative
 * paths. Both go through forEachEntry, which reports nothing for a folder it cannot search, so an
 * absent folder looks the same as an empty one.
 */
#include "install/win/distribution_listing.h"

#include "common/windows_path.h"

#include <windows.h>

#include <functional>

namespace install::win {

namespace {

// Calls found(name, isFolder) for each entry of folder but "." and "..".
void forEachEntry(const std::wstring& folder, const std::function<void(const std::wstring&, bool)>& found) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(common::joinPath(folder, L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        // Without this skip listBelow would enter the same folder again and again. The continue
        // jumps to the loop's condition, so the search still advances.
        if (name == L"." || name == L"..") continue;
        found(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// A folder is added before its contents are walked, which gives the parents-first order that
// copying needs. The root stays fixed while inner grows with each level.
void listBelow(const std::wstring& root, const std::wstring& inner, FolderListing& listing) {
    forEachEntry(common::joinPath(root, inner), [&](const std::wstring& name, bool isFolder) {
        const std::wstring path = common::joinPath(inner, name);
        if (isFolder) {
            listing.folders.push_back(path);
            listBelow(root, path, listing);
        } else {
            listing.files.push_back(path);
        }
    });
}

}  // namespace

Distribution listDistribution(const std::wstring& folder) {
    Distribution distribution;
    distribution.folder = folder;
    forEachEntry(folder, [&](const std::wstring& name, bool isFolder) {
        (isFolder ? distribution.subfolders : distribution.files).push_back(name);
    });
    // A listing is added even when the subfolder is absent, so the positions keep matching
    // kCopiedSubfolders.
    for (auto sub : kCopiedSubfolders) {
        FolderListing listing;
        listBelow(common::joinPath(folder, sub), L"", listing);
        distribution.copiedFolders.push_back(std::move(listing));
    }
    return distribution;
}

}  // namespace install::win
