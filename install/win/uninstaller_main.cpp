// UNINSTAL.EXE, which setup copies to the Windows folder as "<folder name> Uninstall.exe" and
// names in the product's uninstall entry. Its own name tells it which installation it removes;
// the record setup left in the installation folder tells it what to remove. After a confirmation
// it takes away exactly that, and asks before it deletes anything else left in the folder.
#include "common/file_io.h"
#include "common/win/wide_text.h"
#include "common/windows_path.h"
#include "install/install_names.h"
#include "install/install_record.h"
#include "install/win/removal.h"
#include "install/win/uninstall_entry.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using install::InstallRecord;

std::wstring ownPath() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    return length > 0 && length <= MAX_PATH ? std::wstring(path, length) : std::wstring{};
}

int ask(const std::wstring& caption, const std::wstring& text, UINT style) {
    return MessageBoxW(nullptr, text.c_str(), caption.c_str(), style);
}

std::optional<InstallRecord> recordIn(const std::wstring& folder) {
    const auto bytes = common::readFileBytes(common::joinPath(folder, install::kRecordFile), 1u << 20);
    if (!bytes) return std::nullopt;
    return install::readRecord(common::win::widenUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()}));
}

bool madeBySetup(const InstallRecord& record) {
    return std::any_of(record.created.begin(), record.created.end(),
                       [&](const auto& folder) { return install::sameFileName(folder, record.folder); });
}

int uninstall() {
    const std::wstring self = ownPath();
    const auto folderName = install::folderNameOfUninstaller(common::fileNameOf(self));
    if (!folderName) {
        ask(L"Uninstall",
            L"This uninstaller removes an installation only once setup has copied it into place; run the one that "
            L"setup installed, from the list of installed programs.",
            MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    const std::wstring caption = *folderName + L" Uninstall";
    const auto installTo = install::win::installedFolder(*folderName);
    if (!installTo) {
        ask(caption, *folderName + L" is not installed: there is no uninstall entry for it.",
            MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    const auto record = recordIn(*installTo);
    if (!record || !install::sameFileName(record->folder, *installTo) ||
        !install::sameFileName(record->key, *folderName)) {
        ask(caption,
            L"The list of installed files, " + common::joinPath(*installTo, install::kRecordFile) +
                L", is missing or damaged, so nothing has been removed.",
            MB_OK | MB_ICONSTOP);
        return 3;
    }
    if (ask(caption,
            L"Remove " + *folderName + L" from " + record->folder +
                L"?\n\nThe installed files, the shortcuts, the filters and the uninstall entry are removed. "
                L"Files you made in the folder are kept.",
            MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 1;

    install::win::removeInstallation(*record);
    // The user's own files are deleted only when asked, and only from a folder setup made.
    if (madeBySetup(*record) && install::win::holdsAnything(record->folder) &&
        ask(caption,
            L"The folder " + record->folder +
                L" still holds files you made (saved configurations, songs, recordings).\n\nDelete them too?",
            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        install::win::deleteFolderTree(record->folder);
        for (const auto& folder : install::foldersToRemove(*record)) RemoveDirectoryW(folder.c_str());
    }
    // A running program cannot delete its own file: Windows deletes it at the next start.
    if (install::sameFileName(self, record->uninstaller))
        MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    ask(caption, *folderName + L" has been removed.", MB_OK | MB_ICONINFORMATION);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return uninstall(); }
