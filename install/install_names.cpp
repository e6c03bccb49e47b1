/*
 * Checks names and paths as text and builds longer paths from the parts. The checks rest on one
 * another: isFullFolder takes off the drive and passes the rest to isInnerPath, which splits it at
 * separators and puts each part to isPlainName. Joining can make a path too long even when both
 * parts were accepted, so joinWithin measures the result again.
 */
#include "install/install_names.h"

#include "common/windows_path.h"

#include <array>

namespace install {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

wchar_t lowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices whatever extension follows them.
bool isDeviceName(std::wstring_view name) {
    // The base ends at the first dot, so "nul.tar.gz" is tested as "nul"; a name without a dot is
    // tested whole.
    const std::wstring_view base = name.substr(0, name.find(L'.'));
    constexpr std::array<std::wstring_view, 4> plain{L"con", L"prn", L"aux", L"nul"};
    for (auto device : plain)
        if (sameFileName(base, device)) return true;
    // Only a single digit from 1 to 9 counts: "com1" is a device, while "com0" and "com10" are
    // ordinary names.
    if (base.size() == 4 && base[3] >= L'1' && base[3] <= L'9')
        return sameFileName(base.substr(0, 3), L"com") || sameFileName(base.substr(0, 3), L"lpt");
    return false;
}

}  // namespace

bool sameFileName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool isPlainName(std::wstring_view name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    for (wchar_t c : name)
        if (c < 32 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) return false;
    if (name.back() == L'.' || name.back() == L' ') return false;
    return !isDeviceName(name);
}

bool isInnerPath(std::wstring_view path) {
    if (path.empty() || path.size() > kPathLimit) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        // An empty part is refused by isPlainName, which rules out a leading, doubled or trailing
        // separator as well as "..".
        if (!isPlainName(path.substr(start, end - start))) return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

bool isFullFolder(std::wstring_view path) {
    // The shortest full folder is "C:\a", four characters; this also guarantees that rest below is
    // not empty when its last character is read.
    if (path.size() < 4 || path.size() > kPathLimit) return false;
    const wchar_t drive = lowerAscii(path[0]);
    if (drive < L'a' || drive > L'z' || path[1] != L':' || !isSeparator(path[2])) return false;
    std::wstring_view rest = path.substr(3);
    // Just one separator is removed, so a path ending in two still fails in isInnerPath.
    if (isSeparator(rest.back())) rest.remove_suffix(1);  // "C:\Suite\" is the folder C:\Suite
    return isInnerPath(rest);
}

std::optional<std::wstring> joinWithin(std::wstring_view folder, std::wstring_view name) {
    std::wstring joined = common::joinPath(folder, name);
    if (joined.size() > kPathLimit) return std::nullopt;
    return joined;
}

// Trailing separators go first, since fileNameOf would give an empty name for "C:\Suite\".
std::wstring lastComponent(std::wstring_view path) {
    while (!path.empty() && isSeparator(path.back())) path.remove_suffix(1);
    return common::fileNameOf(path);
}

std::vector<std::wstring> folderChain(std::wstring_view fullFolder) {
    std::vector<std::wstring> chain;
    while (!fullFolder.empty() && isSeparator(fullFolder.back())) fullFolder.remove_suffix(1);
    // The scan starts after "C:\", so the root is never listed. In "C:\A\B" it stops at 4, the
    // separator, and at 6, the end, giving "C:\A" and then "C:\A\B".
    for (std::size_t at = 3; at <= fullFolder.size(); ++at)
        if (at == fullFolder.size() || isSeparator(fullFolder[at])) chain.emplace_back(fullFolder.substr(0, at));
    return chain;
}

std::optional<std::wstring> browsedInstallFolder(std::wstring_view chosen, std::wstring_view folderName) {
    return joinWithin(chosen, folderName);
}

}  // namespace install
