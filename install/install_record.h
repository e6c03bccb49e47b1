// The record of one installation, which the installer leaves in the installation folder
// ("install.log") and the uninstaller reads to take away exactly what was put in place: the
// installed files and folders, the filters' copies and registration, the shortcuts, the
// uninstall key and the uninstaller itself. Files the user made in the folder are not in it.
//
// It is UTF-8 text, one "kind<TAB>path" line per item, so it can be read by eye. The uninstaller
// deletes what it names, so reading checks every line: files and folders of the installation are
// inner paths of the installation folder; links end in ".lnk"; filters are the suite's four filter
// files; the uninstaller is a "<name> Uninstall.exe". A record that fails a check is not used.
#pragma once

#include "install/install_plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace install {

struct InstallRecord {
    std::wstring folder;                // the installation folder
    std::wstring key;                   // the uninstall key's last component (the folder name)
    std::vector<std::wstring> created;  // folders the installer made, parents first (full paths)
    std::vector<std::wstring> files;    // inner paths below folder
    std::vector<std::wstring> folders;  // inner paths below folder, parents first
    std::vector<std::wstring> filters;  // the registered copies
    std::vector<std::wstring> links;
    std::wstring menuFolder;
    std::wstring uninstaller;
};

// What a carried-out plan leaves in place. created: the folders that did not exist before.
InstallRecord recordOf(const InstallPlan& plan, std::wstring_view folderName, std::vector<std::wstring> created);

std::wstring writeRecord(const InstallRecord& record);
std::optional<InstallRecord> readRecord(std::wstring_view text);

// The uninstaller's own name gives the installation it belongs to: "Aurelon Uninstall.exe" ->
// "Aurelon"; nothing for any other name.
std::optional<std::wstring> folderNameOfUninstaller(std::wstring_view fileName);

// Folders to remove, deepest first: the record's own folders (full paths), then the ones the
// installer created. Each is removed only when it is empty by then.
std::vector<std::wstring> foldersToRemove(const InstallRecord& record);

}  // namespace install
