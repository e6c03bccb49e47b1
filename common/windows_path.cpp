/*
 * Splits and joins Windows paths as plain text, accepting both the backslash and the slash as
 * separators. Splitting looks for the last separator and, when there is none, for a drive prefix.
 */
#include "common/windows_path.h"

namespace common {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

std::wstring joinPath(std::wstring_view folder, std::wstring_view name) {
    while (!name.empty() && isSeparator(name.front())) name.remove_prefix(1);
    // Adding a separator to an empty folder would turn a relative name into one at the drive's
    // root.
    if (folder.empty()) return std::wstring(name);
    std::wstring joined(folder);
    if (!isSeparator(joined.back())) joined += L'\\';
    joined += name;
    return joined;
}

std::wstring folderOf(std::wstring_view path) {
    const auto cut = path.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos) {
        // "C:name" is relative to drive C's current folder: its folder is "C:".
        if (path.size() >= 2 && path[1] == L':') return std::wstring(path.substr(0, 2));
        return {};
    }
    // "C:\name" and "\name": the root keeps its separator.
    const bool root = cut == 0 || (cut == 2 && path[1] == L':');
    // For "C:\a" the cut is 2 and three characters are kept, "C:\"; for "C:\a\b" the cut is 4 and
    // the result is "C:\a".
    return std::wstring(path.substr(0, root ? cut + 1 : cut));
}

std::wstring fileNameOf(std::wstring_view path) {
    const auto cut = path.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos) {
        if (path.size() >= 2 && path[1] == L':') return std::wstring(path.substr(2));
        return std::wstring(path);
    }
    // A path that ends in a separator gives an empty name.
    return std::wstring(path.substr(cut + 1));
}

}  // namespace common
