// The metronome's dialogs: sound settings and irregular meters, tempo programming (songs), about.
#pragma once

#include <windows.h>

#include <string>

namespace metronome::win {

class MetronomeApp;

void runSettingsDialog(HWND owner, MetronomeApp& app);
void runSongDialog(HWND owner, MetronomeApp& app);
void runAboutDialog(HWND owner, HINSTANCE instance);

// Text in the program's 8-bit code page (names in the settings and song files) and back.
std::wstring fromAnsi(const std::string& text);
std::string toAnsi(const std::wstring& text);

// The text of a list box's selected entry; empty without a selection.
std::wstring selectedText(HWND dialog, int id);

}  // namespace metronome::win
