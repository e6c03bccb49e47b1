// Commands about whole windows: waiting for them to appear or go, and their client size.
#pragma once

#include <string>
#include <vector>

namespace windriver {

int commandWaitWindow(const std::vector<std::wstring>& args);         // wait-window <title> [timeout_ms]
int commandWaitGone(const std::vector<std::wstring>& args);           // wait-gone <title> [timeout_ms]
int commandWaitProcessWindow(const std::vector<std::wstring>& args);  // wait-process-window <pid|exe> [timeout_ms]
int commandClientSize(const std::vector<std::wstring>& args);         // client-size <title>

}  // namespace windriver
