// setup.inf, the text that tells the installer what it installs. Lines by position:
//   1  the main program, relative to the installation folder
//   2  the default installation folder (full path); its last component is the product's folder name
//   3  the desktop shortcut's name (also its description)
//   4  the product name: the dialog's caption before " Setup", the Start-menu folder's name
//   5  N, the number of shortcut lines that follow (0 to 15)
//   6 .. 5+N  "name,target": a Start-menu shortcut and its target relative to the installation
//             folder (the name is the text before the first comma, the target after the last)
// Only the text before a line's first semicolon counts; the rest is a comment. Lines after 5+N
// are not read.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace install {

inline constexpr std::size_t kMaxShortcuts = 15;

struct Shortcut {
    std::wstring name;    // plain name of the link file, without ".lnk"
    std::wstring target;  // inner path below the installation folder
};

struct SetupScript {
    std::wstring mainProgram;
    std::wstring defaultFolder;
    std::wstring folderName;
    std::wstring desktopShortcut;
    std::wstring productName;
    std::vector<Shortcut> shortcuts;
};

enum class ScriptError {
    Corrupted,      // a value that cannot be used, or missing or malformed shortcut lines
    NotEnoughData,  // fewer than five lines
};

// The messages the installer shows (caption "setup") before it ends.
inline constexpr std::wstring_view kScriptCaption = L"setup";
inline constexpr std::wstring_view kCannotOpenMessage = L"Cannot open 'setup.inf'!";
std::wstring_view messageFor(ScriptError error);

// Reads the whole text of setup.inf (already in wide characters). Lines end in LF or CR LF; the
// last line may have no line end and keeps all of its characters. Every value is trimmed of
// spaces and tabs. Each name must be a plain name and each program an inner path (install_names.h);
// anything else, a line whose value is longer than the path limit, a count that is not a number
// from 0 to 15, or fewer shortcut lines than counted is Corrupted.
std::variant<SetupScript, ScriptError> readSetupScript(std::wstring_view text);

}  // namespace install
