// What one installation does, worked out before anything is touched: which files are copied
// where, which filters are registered, which registry values and shortcuts are written, and what
// is started at the end. The Win32 side (install/win/) only carries the plan out, step by step.
#pragma once

#include "install/setup_script.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace install {

// The filter files of the distribution, copied and registered in this order.
inline constexpr std::array<std::wstring_view, 4> kFilterFiles{L"mynull.ax", L"mywavdest.ax", L"nullvocal.ax",
                                                               L"elcompressor.ax"};
// The installer's own files stay behind; the uninstaller goes to the Windows folder instead.
inline constexpr std::wstring_view kSetupProgram = L"setup.exe";
inline constexpr std::wstring_view kUninstallerProgram = L"UNINSTAL.EXE";
// The subfolders of the distribution copied with everything in them.
inline constexpr std::array<std::wstring_view, 2> kCopiedSubfolders{L"Images", L"Metronome"};
// The record of what was installed, kept in the installation folder for the uninstaller.
inline constexpr std::wstring_view kRecordFile = L"install.log";
inline constexpr std::wstring_view kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The contents of one folder, as relative paths; each folder comes before what it holds.
struct FolderListing {
    std::vector<std::wstring> folders;
    std::vector<std::wstring> files;
};

struct Distribution {
    std::wstring folder;                       // where setup.exe and setup.inf are
    std::vector<std::wstring> files;           // the files directly in it
    std::vector<std::wstring> subfolders;      // the folders directly in it
    std::vector<FolderListing> copiedFolders;  // the listing of each of kCopiedSubfolders, in that order
};

struct SystemFolders {
    std::wstring windows;   // GetWindowsDirectory
    std::wstring system;    // GetSystemDirectory
    std::wstring desktop;   // the all-users desktop
    std::wstring programs;  // the all-users Start menu's Programs
};

struct FileCopy {
    std::wstring from, to;
};

struct FolderCopy {
    std::wstring folder;                // created first; when it cannot be, nothing below is copied
    std::vector<std::wstring> folders;  // full paths, parents first
    std::vector<FileCopy> files;
};

struct FilterInstall {
    std::wstring installed;          // the copy in the installation folder
    std::wstring registered;         // its copy in the Windows folder, which is registered
    std::wstring regsvr32;           // the system folder's regsvr32.exe
    std::wstring unregisterCommand;  // "regsvr32" /u /s "registered": undoes an earlier registration
};

struct ShellLink {
    std::wstring file;  // the .lnk file
    std::wstring target, workingFolder, description;
};

struct UninstallEntry {
    std::wstring key;  // under HKEY_LOCAL_MACHINE
    std::wstring displayName, uninstallString, installTo;
};

struct InstallPlan {
    std::wstring folder;
    std::vector<FileCopy> files;  // the distribution's own files, one progress step each
    int progressStep = 1;         // 100 / (entries of the distribution + 1)
    std::vector<FolderCopy> subfolders;
    std::vector<FilterInstall> filters;
    UninstallEntry uninstallEntry;
    FileCopy uninstaller;
    ShellLink desktopLink;
    std::wstring menuFolder;
    std::vector<ShellLink> menuLinks;
    std::wstring mainProgram;  // started after setup, with the installation folder as its folder
    std::wstring record;       // the install record's file
};

enum class PlanError {
    NotAFolder,  // the field holds no full folder path
    TooLong,     // a path of the installation would pass the path limit
};

// The message for an installation folder that cannot be used (the dialog stays open).
std::wstring messageFor(PlanError error, std::wstring_view folder);

// Windows folder + "\" + folder name + " Uninstall.exe".
std::wstring uninstallerPath(std::wstring_view windowsFolder, std::wstring_view folderName);

std::variant<InstallPlan, PlanError> planInstall(const SetupScript& script, std::wstring_view folder,
                                                 const Distribution& distribution, const SystemFolders& system);

}  // namespace install
