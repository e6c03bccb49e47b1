// windriver: drives the windows of programs running in the same Wine prefix, for whole-program tests.
// Run with no arguments for the list of commands. Answers go to stdout, complaints to stderr; the exit
// code is 0 when the command did its work, 1 when a window, control or message box was not found in
// time (or could not be acted on), 2 for a malformed command.
#include "tools/windriver/command_server.h"
#include "tools/windriver/console_io.h"
#include "tools/windriver/control_input.h"
#include "tools/windriver/controls.h"
#include "tools/windriver/input.h"
#include "tools/windriver/menus.h"
#include "tools/windriver/message_box.h"
#include "tools/windriver/pixel_waits.h"
#include "tools/windriver/screenshot.h"
#include "tools/windriver/window_commands.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

using windriver::Usage;

// One row of the command table. minArgs and maxArgs count what follows the command name, and
// runCommand checks them before it calls run, so a command function can index the first minArgs
// arguments without looking at the size.
struct Command {
    const wchar_t* name;
    const wchar_t* arguments;
    size_t minArgs;
    size_t maxArgs;
    int (*run)(const std::vector<std::wstring>&);
};

// A row's minArgs has to cover the arguments its function reads unchecked, and maxArgs the
// optional ones: click takes 3 to 4, and commandClick looks at args[3] only when there are more
// than 3. Names must differ, since the first match wins.
const Command kCommands[] = {
    {L"wait-window", L"<title> [timeout_ms]", 1, 2, windriver::commandWaitWindow},
    {L"wait-gone", L"<title> [timeout_ms]", 1, 2, windriver::commandWaitGone},
    {L"wait-process-window", L"<pid|exe-name> [timeout_ms]", 1, 2, windriver::commandWaitProcessWindow},
    {L"controls", L"<title>", 1, 1, windriver::commandControls},
    {L"text", L"<title> <id>", 2, 2, windriver::commandText},
    {L"press", L"<title> <id>", 2, 2, windriver::commandPress},
    {L"select", L"<title> <id> <index>", 3, 3, windriver::commandSelect},
    {L"set-text", L"<title> <id> <text>", 3, 3, windriver::commandSetText},
    {L"click", L"<title> <x> <y> [left|right]", 3, 4, windriver::commandClick},
    {L"key", L"<title> <vk> [down|up|both]", 2, 3, windriver::commandKey},
    {L"chars", L"<title> <text>", 2, 2, windriver::commandChars},
    {L"menu", L"<title> <command-id>", 2, 2, windriver::commandMenu},
    {L"menu-items", L"<title>", 1, 1, windriver::commandMenuItems},
    {L"msgbox", L"[timeout_ms]", 0, 1, windriver::commandMsgbox},
    {L"answer", L"<button-text> [timeout_ms]", 1, 2, windriver::commandAnswer},
    {L"pixel", L"<title> <x> <y>", 3, 3, windriver::commandPixel},
    {L"count-colour", L"<title> <x> <y> <w> <h> <rrggbb>", 6, 6, windriver::commandCountColour},
    {L"wait-colour", L"<title> <x> <y> <w> <h> <rrggbb> [count] [timeout_ms]", 6, 8, windriver::commandWaitColour},
    {L"wait-change", L"<title> <x> <y> <w> <h> [timeout_ms]", 5, 6, windriver::commandWaitChange},
    {L"client-size", L"<title>", 1, 1, windriver::commandClientSize},
    {L"screenshot", L"<title> <file.bmp>", 2, 2, windriver::commandScreenshot},
    {L"close", L"<title>", 1, 1, windriver::commandClose},
};

// Builds the list from kCommands, so a new row shows up here by itself. The last line has no line
// end because complain adds one. The result is Usage even when the program was simply run with no
// arguments.
int usage() {
    std::wstring text = L"usage: windriver <command> <arguments>\ncommands:\n";
    for (const Command& c : kCommands) text += std::wstring(L"  ") + c.name + L" " + c.arguments + L"\n";
    text += L"timeouts default to 10000 ms; exit code 0 done, 1 not found or timed out, 2 malformed\n";
    text += L"windriver --serve answers commands from stdin (see command_server.h)";
    windriver::complain(text);
    return Usage;
}

// Runs one command and returns its exit code. wmain either calls it directly or passes it to
// serveCommands.
int runCommand(const std::vector<std::wstring>& commandAndArgs) {
    // Also keeps commandAndArgs[0] and begin() + 1 below valid, as neither may be used on an empty
    // list.
    if (commandAndArgs.empty() || commandAndArgs[0].empty()) return usage();
    const std::wstring& name = commandAndArgs[0];
    const std::vector<std::wstring> args(commandAndArgs.begin() + 1, commandAndArgs.end());
    for (const Command& c : kCommands) {
        if (name != c.name) continue;
        // A wrong count gets the usage line of this command alone; an unknown name gets the whole
        // list.
        if (args.size() < c.minArgs || args.size() > c.maxArgs) {
            windriver::complain(std::wstring(L"usage: windriver ") + c.name + L" " + c.arguments);
            return Usage;
        }
        return c.run(args);
    }
    windriver::complain(L"unknown command " + windriver::inQuotes(name));
    return usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> commandAndArgs(argv + 1, argv + argc);
    // --serve counts only when it stands alone; with anything after it, it goes to runCommand and
    // is refused as an unknown command.
    if (commandAndArgs.size() == 1 && commandAndArgs[0] == L"--serve") return windriver::serveCommands(runCommand);
    return runCommand(commandAndArgs);
}
