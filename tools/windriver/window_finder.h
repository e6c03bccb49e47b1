// Finding windows: top-level windows of every program in the same Wine prefix by exact title or by
// the program that owns them, and controls inside them by id. Every lookup that names a window waits
// for it, because the program under test starts and draws in its own time.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace windriver {

constexpr DWORD kDefaultTimeoutMs = 10000;

// Counts down from a time limit.
class Deadline {
public:
    explicit Deadline(DWORD ms) : end_(GetTickCount64() + ms) {}
    bool passed() const { return GetTickCount64() >= end_; }
    // Sleeps one polling step; false once the limit has passed.
    bool pause() const;

private:
    ULONGLONG end_;
};

std::wstring windowTitle(HWND hwnd);
std::wstring className(HWND hwnd);
// A control's current text. Asked by WM_GETTEXT, since another program's edit control keeps its text
// to itself and its window caption goes stale.
std::wstring controlText(HWND hwnd);

// The best top-level window with exactly this title, or nullptr: visible before hidden, a program's
// own window before one it owns (a dialog or message box with the same caption), anything before a
// message box.
HWND findTopLevel(std::wstring_view title);

// Waits for a visible top-level window with this title; nullptr (after saying so) on timeout.
HWND waitVisibleWindow(std::wstring_view title, DWORD timeoutMs);
// The window the other commands act on: waits for it up to the default time. A window that exists but
// stays hidden is taken after a short grace, so hidden windows (tray programs) can still be driven.
HWND targetWindow(std::wstring_view title);
// The window input commands act on: targetWindow, refused (after saying so) while it is disabled, as
// it is while one of its modal dialogs or message boxes is open, since a user cannot reach it then.
HWND inputWindow(std::wstring_view title);

// Every descendant of a window, in the order EnumChildWindows gives (top of the Z order first).
std::vector<HWND> descendants(HWND top);
// The control with this id (a visible one before a hidden one); nullptr (after saying so) if none.
HWND findControl(HWND top, long long id);

// Parses an optional timeout argument; false (after saying so) when it is not a number.
bool parseTimeout(const std::vector<std::wstring>& args, size_t index, DWORD& timeoutMs);

// Top-level windows of one process, given as a Windows process id or the file name of its program
// ("startdeck.exe" or "startdeck"), visible, with a title, the process's own windows first.
std::vector<HWND> processWindows(std::wstring_view pidOrExe);

}  // namespace windriver
