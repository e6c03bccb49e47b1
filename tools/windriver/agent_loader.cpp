/*
 * The agent is looked for by full path in the folder of the running program, so the current folder
 * does not matter. agentHook loads it on first use through agentModule.
 */
#include "tools/windriver/agent_loader.h"

#include "tools/windriver/agent_protocol.h"
#include "tools/windriver/console_io.h"

namespace windriver {

std::wstring agentPath() {
    wchar_t self[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
    std::wstring path(self, length);
    const size_t slash = path.find_last_of(L"\\/");
    path.erase(slash == std::wstring::npos ? 0 : slash + 1);
    return path + kAgentDll;
}

HMODULE agentModule() {
    static HMODULE module = nullptr;
    static bool tried = false;
    // A failed load is remembered too, so later calls return nullptr without trying or complaining
    // again.
    if (!tried) {
        tried = true;
        module = LoadLibraryW(agentPath().c_str());
        if (!module) complain(L"cannot load the agent " + inQuotes(agentPath()));
    }
    return module;
}

HOOKPROC agentHook(const char* name) {
    HMODULE module = agentModule();
    if (!module) return nullptr;
    return reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace windriver
