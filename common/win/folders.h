// The two folders a program of the suite finds its files in: its own and the current one.
#pragma once

#include <string>

namespace common::win {

// The folder of the running program's .exe, without a trailing separator (except a drive root).
std::wstring programFolder();

// The process's current folder, as GetCurrentDirectory gives it; empty when it cannot be read.
std::wstring currentFolder();

// True when path names an existing file (not a folder).
bool fileExists(const std::wstring& path);

}  // namespace common::win
