// Serving many commands from one driver process, so a test pays Wine's start-up once rather than
// once per command. tests/wine/lib.sh starts `windriver --serve` with its stdin and stdout on two
// FIFOs and sends it one command at a time.
//
// Request: one line (UTF-8, "\n" at the end) with the command and its arguments separated by the
// byte 0x1F; inside a field a backslash is written "\\" and a line break "\n".
// Answer: the command's stdout, each line written as "O<line>", then its stderr, each line as
// "E<line>", then "S<exit code>". Every answer line ends in "\n".
#pragma once

#include <string>
#include <vector>

namespace windriver {

using CommandRunner = int (*)(const std::vector<std::wstring>& commandAndArgs);

// Answers requests from stdin until it ends; returns the exit code for the process.
int serveCommands(CommandRunner run);

}  // namespace windriver
