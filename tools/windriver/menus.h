// Menu commands: choosing a menu command, and listing a window's menu.
#pragma once

#include <string>
#include <vector>

namespace windriver {

int commandMenu(const std::vector<std::wstring>& args);       // menu <title> <command-id>
int commandMenuItems(const std::vector<std::wstring>& args);  // menu-items <title>

}  // namespace windriver
