// Waiting until a program has handled the input the driver posted to it.
//
// Input is posted, never sent, so it passes through the program's own message loop (TranslateMessage,
// accelerators, dialog navigation) as real input does, and a press that opens a modal box cannot
// block the driver. To know when it has been handled, the driver then posts a marker to the
// program's thread and waits until the thread takes it from its queue, a few times over (see
// agent_protocol.h): by then the input and what the program posted in answer have been handled, or
// the program sits in a nested message loop (a modal dialog, message box or menu it opened).
#pragma once

#include <windows.h>

namespace windriver {

// Waits (up to 20 s, then goes on with a note) until the thread that owns `via` has handled the
// messages posted to it so far.
void settle(HWND via);
void postAndSettle(HWND target, UINT message, WPARAM wParam, LPARAM lParam, HWND via);

}  // namespace windriver
