// The chordscope program's window and message loop.
#pragma once

#include <windows.h>

namespace chordscope {

// Creates the "Chordscope" window, runs its message loop and returns the exit code.
int runChordscope(HINSTANCE instance, int show);

}  // namespace chordscope
