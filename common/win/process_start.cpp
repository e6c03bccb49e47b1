/*
 * Builds a quoted command line, starts the program with it and lets go of the new process at once.
 */
#include "common/win/process_start.h"

#include "common/command_line.h"

#include <vector>

namespace common::win {

bool startProgram(const std::wstring& programPath, const std::wstring& workingFolder,
                  std::span<const std::wstring> arguments, int show) {
    const auto commandLine = common::buildCommandLine(programPath, arguments);
    // A command line that cannot be built counts as a failed start, and nothing is run.
    if (!commandLine) return false;
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::vector<wchar_t> line(commandLine->begin(), commandLine->end());
    line.push_back(L'\0');

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag Windows ignores wShowWindow, and show would have no effect.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(programPath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &process))
        return false;
    // Closing the handles does not end the program; keeping them would leak two handles for each
    // start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace common::win
