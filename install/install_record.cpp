/*
 * Turns a finished plan into the record of an installation, writes that record as text, reads it
 * back, and works out which folders can go afterwards. recordOf and writeRecord serve the
 * installing side; readRecord, folderNameOfUninstaller and foldersToRemove serve the removing
 * side. The kind words and the tab are the contract between writeRecord and readRecord, so a
 * change to one needs the same change in the other. Checks happen on reading, not on writing, and
 * a single bad line discards the whole record.
 */
#include "install/install_record.h"

#include "common/windows_path.h"
#include "install/install_names.h"

#include <algorithm>

namespace install {

namespace {

constexpr std::wstring_view kUninstallerSuffix = L" Uninstall.exe";

// The size test has to come first: with a text shorter than the ending, the subtraction would wrap
// around to a huge offset. The comparison follows the same rule as file names do.
bool endsWith(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() && sameFileName(text.substr(text.size() - end.size()), end);
}

// The path is judged in two parts, its folder and its last component, and the length limit applies
// to both together. A path of exactly kPathLimit characters still passes.
bool isFullFile(std::wstring_view path) {
    return isFullFolder(common::folderOf(path)) && isPlainName(common::fileNameOf(path)) && path.size() <= kPathLimit;
}

// Just the last component is compared with kFilterFiles, so the filter may lie in any full folder.
bool isFilterFile(std::wstring_view path) {
    if (!isFullFile(path)) return false;
    const auto name = common::fileNameOf(path);
    return std::any_of(kFilterFiles.begin(), kFilterFiles.end(),
                       [&](auto filter) { return sameFileName(name, filter); });
}

// The inner path of a full path inside folder ("C:\S\Images\a.bmp" in "C:\S" -> "Images\a.bmp").
std::wstring innerOf(std::wstring_view path, std::wstring_view folder) {
    // The extra 1 skips the backslash after the folder: "C:\S" has 4 characters, so the inner path
    // starts at index 5. The minimum keeps substr from throwing when the path is no longer than
    // the folder; the result is then empty. That the path really lies in the folder is not checked
    // here.
    return std::wstring(path.substr(std::min(path.size(), folder.size() + 1)));
}

}  // namespace

// Takes the destinations from the plan and never looks at the disk, so it can run before anything
// has been copied. Parents stay ahead of their children in folders, which foldersToRemove depends
// on.
InstallRecord recordOf(const InstallPlan& plan, std::wstring_view folderName, std::vector<std::wstring> created) {
    InstallRecord record;
    record.folder = plan.folder;
    record.key = folderName;
    record.created = std::move(created);
    for (const auto& copy : plan.files) record.files.push_back(innerOf(copy.to, plan.folder));
    for (const auto& sub : plan.subfolders) {
        record.folders.push_back(innerOf(sub.folder, plan.folder));
        for (const auto& folder : sub.folders) record.folders.push_back(innerOf(folder, plan.folder));
        for (const auto& copy : sub.files) record.files.push_back(innerOf(copy.to, plan.folder));
    }
    // The record names itself among the files, so it is taken away along with them.
    record.files.push_back(innerOf(plan.record, plan.folder));
    for (const auto& filter : plan.filters) record.filters.push_back(filter.registered);
    record.links.push_back(plan.desktopLink.file);
    for (const auto& link : plan.menuLinks) record.links.push_back(link.file);
    record.menuFolder = plan.menuFolder;
    record.uninstaller = plan.uninstaller.to;
    return record;
}

std::wstring writeRecord(const InstallRecord& record) {
    std::wstring text;
    const auto line = [&](std::wstring_view kind, std::wstring_view value) {
        text.append(kind).append(L"\t").append(value).append(L"\r\n");
    };
    line(L"folder", record.folder);
    line(L"key", record.key);
    for (const auto& path : record.created) line(L"created", path);
    for (const auto& path : record.folders) line(L"subfolder", path);
    for (const auto& path : record.files) line(L"file", path);
    for (const auto& path : record.filters) line(L"filter", path);
    for (const auto& path : record.links) line(L"link", path);
    line(L"menu", record.menuFolder);
    line(L"uninstaller", record.uninstaller);
    return text;
}

// The kinds may come in any order; a repeated single-value kind such as "menu" keeps the last
// value. Values are stored before they are checked, which does no harm because a failed check
// throws the whole record away.
std::optional<InstallRecord> readRecord(std::wstring_view text) {
    InstallRecord record;
    while (!text.empty()) {
        const auto end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        // The rest is cut off before the line is parsed, so the continue below still moves
        // forward. For a last line without a line feed, end + 1 would wrap to 0 and the loop would
        // not finish, hence the separate case.
        text.remove_prefix(end == std::wstring_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto tab = line.find(L'\t');
        if (tab == std::wstring_view::npos) return std::nullopt;
        const auto kind = line.substr(0, tab);
        const std::wstring value(line.substr(tab + 1));
        // Stays false for a kind that no branch knows, so an unknown line rejects the record
        // instead of being skipped.
        bool valid = false;
        if (kind == L"folder") {
            record.folder = value;
            valid = isFullFolder(value);
        } else if (kind == L"key") {
            record.key = value;
            valid = isPlainName(value);
        } else if (kind == L"created") {
            record.created.push_back(value);
            valid = isFullFolder(value);
        } else if (kind == L"subfolder") {
            record.folders.push_back(value);
            valid = isInnerPath(value);
        } else if (kind == L"file") {
            record.files.push_back(value);
            valid = isInnerPath(value);
        } else if (kind == L"filter") {
            record.filters.push_back(value);
            valid = isFilterFile(value);
        } else if (kind == L"link") {
            record.links.push_back(value);
            valid = isFullFile(value) && endsWith(value, L".lnk");
        } else if (kind == L"menu") {
            record.menuFolder = value;
            valid = isFullFolder(value);
        } else if (kind == L"uninstaller") {
            record.uninstaller = value;
            valid = isFullFile(value) && endsWith(value, kUninstallerSuffix);
        }
        if (!valid) return std::nullopt;
    }
    // The other kinds may be missing altogether, but without these two the installation cannot be
    // identified.
    if (record.folder.empty() || record.key.empty()) return std::nullopt;
    return record;
}

// The suffix has 14 characters, so the 21 of "Aurelon Uninstall.exe" leave the first 7 as the
// name.
std::optional<std::wstring> folderNameOfUninstaller(std::wstring_view fileName) {
    if (!endsWith(fileName, kUninstallerSuffix)) return std::nullopt;
    std::wstring name(fileName.substr(0, fileName.size() - kUninstallerSuffix.size()));
    if (!isPlainName(name)) return std::nullopt;
    return name;
}

// Walks the parents-first lists backwards, because a folder can go only once its children are
// gone: "Images", "Images\Old" gives Old first, then Images. The created folders come last since
// they may hold the others. The installation folder itself gets in only through created, so one
// that existed before setup is not listed.
std::vector<std::wstring> foldersToRemove(const InstallRecord& record) {
    std::vector<std::wstring> folders;
    for (auto it = record.folders.rbegin(); it != record.folders.rend(); ++it)
        folders.push_back(common::joinPath(record.folder, *it));
    if (!record.menuFolder.empty()) folders.push_back(record.menuFolder);
    for (auto it = record.created.rbegin(); it != record.created.rend(); ++it) folders.push_back(*it);
    return folders;
}

}  // namespace install
