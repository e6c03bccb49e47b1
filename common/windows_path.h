// Windows path text, handled as text: joining a folder and a name, taking a path's folder.
// Platform-free so that launch and help decisions are tested natively; nothing here touches a disk.
#pragma once

#include <string>
#include <string_view>

namespace common {

// folder + "\" + name, with exactly one separator between them: a folder that already ends in a
// separator ("C:\") gets none added and a name that begins with one ("\Metronome") loses it.
// An empty folder gives the name alone.
std::wstring joinPath(std::wstring_view folder, std::wstring_view name);

// The folder part of a path: "C:\Suite\startdeck.exe" -> "C:\Suite", "C:\startdeck.exe" -> "C:\"
// (a drive root keeps its separator so it still names the root), a bare name -> "".
std::wstring folderOf(std::wstring_view path);

// The last component of a path: "C:\Suite\startdeck.exe" -> "startdeck.exe".
std::wstring fileNameOf(std::wstring_view path);

}  // namespace common
