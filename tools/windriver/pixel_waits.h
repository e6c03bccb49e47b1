// Waiting for what a window shows: a colour appearing in a box (a verdict drawn, a question's marks),
// or a box changing (a counter moving). Each poll takes a settled, steady picture (captureClient), so
// a program busy playing or drawing is waited for, not sampled half way.
#pragma once

#include <string>
#include <vector>

namespace windriver {

// wait-colour <title> <x> <y> <w> <h> <rrggbb> [count] [timeout_ms]: waits until at least count
// (default 1) pixels of the box have the colour; prints how many there are then.
int commandWaitColour(const std::vector<std::wstring>& args);
// wait-change <title> <x> <y> <w> <h> [timeout_ms]: waits until the box shows other pixels than it
// did when the command began.
int commandWaitChange(const std::vector<std::wstring>& args);

}  // namespace windriver
