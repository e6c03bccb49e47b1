// Message boxes: finding the one that is open, reading it and answering it.
//
// A message box is a visible top-level dialog (class "#32770") whose controls are only static texts,
// icons and buttons with the standard ids (IDOK to IDCONTINUE), with its text in the static control
// of id 0xFFFF, the id user32 gives the text of every message box. A program's own dialog of labels
// and an OK button could look the same, so one more mark is required: user32 makes a message box
// with no instance handle of a program (unless the program passed its own to MessageBoxIndirect),
// and puts its icon in the static control of id 1088 (stc1).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace windriver {

bool isMessageBox(HWND hwnd);

int commandMsgbox(const std::vector<std::wstring>& args);  // msgbox [timeout_ms]
int commandAnswer(const std::vector<std::wstring>& args);  // answer <button-text> [timeout_ms]

}  // namespace windriver
