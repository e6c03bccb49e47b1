// Which names and paths the installer accepts. Every name that comes from setup.inf or from the
// install record ends up as part of a path the installer writes or deletes, so each one must stay
// where it is meant to be: a plain name is exactly one path component, an inner path stays inside
// the folder it is joined to, and every joined path fits the Windows path limit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace install {

// The longest path the installer writes or reads: MAX_PATH less its terminating zero.
inline constexpr std::size_t kPathLimit = 259;

// One path component a file or folder can be named by: not empty, not "." or "..", none of
// \ / : * ? " < > | or control characters, no trailing dot or space (Windows drops them, so
// "Suite." would name "Suite"), and not a device name (CON, NUL, COM1, "nul.txt" ...).
bool isPlainName(std::wstring_view name);

// A relative path of plain names joined by "\" or "/": "aurelon30.exe", "Metronome\metronome.exe".
// No drive, no leading separator, no empty component, no "..": it always stays inside its folder.
bool isInnerPath(std::wstring_view path);

// A full folder path on a drive: "C:\Program Files\Aurelon". The drive root alone is not one,
// and every component after it is a plain name.
bool isFullFolder(std::wstring_view path);

// folder + "\" + name (common::joinPath), or nothing when the result is longer than kPathLimit:
// a path cut short would name a different file.
std::optional<std::wstring> joinWithin(std::wstring_view folder, std::wstring_view name);

// The last component of a full folder path ("C:\Program Files\Aurelon" -> "Aurelon").
std::wstring lastComponent(std::wstring_view path);

// The field's text after the folder browser: the chosen folder joined with the product's folder
// name ("D:\Apps" + "Suite" -> "D:\Apps\Suite"); nothing when that is too long.
std::optional<std::wstring> browsedInstallFolder(std::wstring_view chosen, std::wstring_view folderName);

// A full folder and each folder above it below the drive root, outermost first:
// "C:\A\B" -> "C:\A", "C:\A\B". Setup creates each one that is missing.
std::vector<std::wstring> folderChain(std::wstring_view fullFolder);

// Equal as Windows compares file names (ASCII letters without regard to case).
bool sameFileName(std::wstring_view a, std::wstring_view b);

}  // namespace install
