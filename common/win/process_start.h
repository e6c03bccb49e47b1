// Starting another program safely.
//
// The program is named by its full path, passed to CreateProcess both as the program to run and,
// quoted, as the first word of its command line, so no folder name with a space can make Windows
// start a different program (an unquoted "C:\My Suite\metronome.exe" tries "C:\My.exe" first).
// Its current folder is handed to the new process; the caller's own current folder never changes.
//
//     common::win::startProgram(L"C:\\Suite\\Metronome\\metronome.exe", L"C:\\Suite\\Metronome");
//     common::win::startProgram(clockPath, folder, {{L"tray"}});
#pragma once

#include <windows.h>

#include <span>
#include <string>

namespace common::win {

// Returns false when the program could not be started (missing, not a program, bad path); the
// caller decides whether to say so. The started program is not waited for.
bool startProgram(const std::wstring& programPath, const std::wstring& workingFolder,
                  std::span<const std::wstring> arguments = {}, int show = SW_SHOWNORMAL);

}  // namespace common::win
