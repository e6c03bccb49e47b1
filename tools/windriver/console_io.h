// Output and argument helpers of the driver. The driver answers on stdout in UTF-8 with plain "\n"
// line ends, so the shell scripts that call it compare its answers directly; complaints go to stderr.
// While serving commands (command_server.h) both are collected per command instead.
#pragma once

#include <string>
#include <string_view>

namespace windriver {

// Exit codes of every command.
enum ExitCode : int { Ok = 0, NotFound = 1, Usage = 2 };

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);
void print(std::wstring_view text);
void printLine(std::wstring_view text);
// Writes "windriver: <text>" and a line end to stderr.
void complain(std::wstring_view text);

// Collects what print and complain write, until takeCaptured hands it over and ends the capture.
void beginCapture();
void takeCaptured(std::string& out, std::string& err);
// Writes bytes to stdout as they are; false when stdout refused them (GetLastError says why).
bool writeStdout(std::string_view bytes);

// A whole decimal number (optionally signed); anything else is refused.
bool parseNumber(std::wstring_view text, long long& value);
// Text for messages: the string in single quotes.
std::wstring inQuotes(std::wstring_view text);

}  // namespace windriver
