/*
 * Carries a plan out on the machine: folders, record, files, filters, registry entry, uninstaller
 * and shortcuts, in that order. createInstallFolder comes first and yields the folders it had to
 * make; carryOut takes such a list and puts it into the record. The plan is not changed on the
 * way, and carryOut returns no result. Progress is shown by messages to the bar passed in.
 */
#include "install/win/installation.h"

#include "common/file_io.h"
#include "common/win/wide_text.h"
#include "install/install_names.h"
#include "install/install_record.h"
#include "install/win/filter_setup.h"
#include "install/win/shell_link.h"
#include "install/win/uninstall_entry.h"

#include <commctrl.h>

#include <algorithm>

namespace install::win {

namespace {

// INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too, so without the first test a
// missing path would pass for a folder.
bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// An existing folder makes CreateDirectoryW fail, so isFolder decides then. One level is made per
// call; the parent must already be there.
bool makeFolder(const std::wstring& path) { return CreateDirectoryW(path.c_str(), nullptr) || isFolder(path); }

std::optional<InstallRecord> readRecordFile(const std::wstring& path) {
    const auto bytes = common::readFileBytes(path, 1u << 20);
    if (!bytes) return std::nullopt;
    return readRecord(common::win::widenUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()}));
}

// A folder setup made for an earlier installation into the same place is still its to remove.
std::vector<std::wstring> withEarlierCreated(const InstallPlan& plan, std::vector<std::wstring> created) {
    // Suppose the first setup made C:\A\S and a second finds it there: the new list is empty, and
    // without the earlier record the folder would no longer be known as setup's own. A record that
    // is missing, invalid or for another folder adds nothing.
    const auto earlier = readRecordFile(plan.record);
    if (!earlier || !sameFileName(earlier->folder, plan.folder)) return created;
    std::vector<std::wstring> all = earlier->created;
    for (auto& folder : created)
        if (std::none_of(all.begin(), all.end(), [&](const auto& f) { return sameFileName(f, folder); }))
            all.push_back(std::move(folder));
    return all;
}

void writeRecordFile(const InstallPlan& plan, const std::wstring& folderName, std::vector<std::wstring> created) {
    // The earlier record is read here, before the write below replaces it at the same path.
    // Swapping the two would lose the earlier folders.
    const auto record = recordOf(plan, folderName, withEarlierCreated(plan, std::move(created)));
    const std::string text = common::win::narrowUtf8(writeRecord(record));
    common::writeFileAtomically(plan.record, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void copyFolder(const FolderCopy& copy) {
    if (!makeFolder(copy.folder)) return;
    for (const auto& folder : copy.folders) makeFolder(folder);
    for (const auto& file : copy.files) CopyFileW(file.from.c_str(), file.to.c_str(), FALSE);
}

}  // namespace

// Folders that already existed are left out, so the uninstaller will not take them for setup's
// own. An empty list means that all of them were there before; no value means that a step could
// neither be made nor found as a folder.
std::optional<std::vector<std::wstring>> createInstallFolder(const std::wstring& folder) {
    std::vector<std::wstring> created;
    for (const auto& step : folderChain(folder)) {
        if (CreateDirectoryW(step.c_str(), nullptr)) {
            created.push_back(step);
        } else if (!isFolder(step)) {
            return std::nullopt;
        }
    }
    return created;
}

void carryOut(HWND owner, HWND progress, const InstallPlan& plan, const std::wstring& folderName,
              std::vector<std::wstring> createdFolders) {
    // The record comes first, so that even an installation cut short can be taken away again.
    writeRecordFile(plan, folderName, std::move(createdFolders));

    SendMessageW(progress, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    // With 9 entries in the distribution the step is 100 / 10 = 10, so the files alone bring the
    // bar to 90 at most. The jump to 100 at the end covers the rest and what the division rounds
    // off.
    SendMessageW(progress, PBM_SETSTEP, static_cast<WPARAM>(plan.progressStep), 0);
    for (const auto& file : plan.files) {
        CopyFileW(file.from.c_str(), file.to.c_str(), FALSE);
        SendMessageW(progress, PBM_STEPIT, 0, 0);
        // Repaints at once, since this function runs no message loop between the copies.
        UpdateWindow(progress);
        Sleep(10);
    }
    for (const auto& sub : plan.subfolders) copyFolder(sub);
    // Has to follow the file copies: installFilter takes its source from the installation folder,
    // not from the distribution.
    for (const auto& filter : plan.filters) installFilter(owner, filter);

    writeUninstallEntry(plan.uninstallEntry);
    CopyFileW(plan.uninstaller.from.c_str(), plan.uninstaller.to.c_str(), FALSE);

    writeShellLink(plan.desktopLink);
    // The menu folder must exist before the links inside it are written.
    makeFolder(plan.menuFolder);
    for (const auto& link : plan.menuLinks) writeShellLink(link);

    SendMessageW(progress, PBM_SETPOS, 100, 0);
    UpdateWindow(progress);
    Sleep(100);
}

}  // namespace install::win
