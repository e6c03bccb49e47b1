// Input the way a user gives it: button presses, mouse clicks, keys, typed characters and closing.
// Each is posted and then settled (settle.h): the command returns once the program has handled it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace windriver {

int commandPress(const std::vector<std::wstring>& args);  // press <title> <id>
int commandClick(const std::vector<std::wstring>& args);  // click <title> <x> <y> [left|right]
int commandKey(const std::vector<std::wstring>& args);    // key <title> <vk> [down|up|both]
int commandChars(const std::vector<std::wstring>& args);  // chars <title> <text>
int commandClose(const std::vector<std::wstring>& args);  // close <title>

}  // namespace windriver
