// The driver's side of its agent DLL (agent_protocol.h): the DLL beside the driver's program file,
// loaded once and kept, so its hook procedures can be set on another program's thread.
#pragma once

#include <windows.h>

#include <string>

namespace windriver {

std::wstring agentPath();
// The loaded agent, or nullptr (after saying so, once) when it cannot be loaded.
HMODULE agentModule();
// One of the agent's hook procedures, or nullptr.
HOOKPROC agentHook(const char* name);

}  // namespace windriver
