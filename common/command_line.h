// Building a Windows command line that the started program splits back into exactly the program
// path and arguments it was given.
//
// A command line is one string; the started program splits it again (CommandLineToArgvW and the C
// runtime follow the same rules). An unquoted program path with a space, such as
// C:\Program Files\Suite\metronome.exe, is read by Windows as the program C:\Program.exe with
// arguments, so the program path is always quoted here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// One argument written so that it reads back unchanged: left bare when it has no space, tab or
// quote, otherwise quoted, with inner quotes escaped and the backslashes before a quote doubled.
std::wstring quoteArgument(std::wstring_view argument);

// "\"program\" arg1 arg2 ...". The program path is always quoted; nothing can be escaped inside it
// (the first word is read up to the next quote), so a path holding a quote, which no Windows
// path can, or an empty path gives nothing.
std::optional<std::wstring> buildCommandLine(std::wstring_view program, std::span<const std::wstring> arguments = {});

}  // namespace common
