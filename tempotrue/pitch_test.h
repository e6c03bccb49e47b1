// The "Pitch Test" button starts the suite's pitch-discrimination test from the trainer's own folder.
#pragma once

#include <string>
#include <string_view>

namespace tempotrue {

inline constexpr wchar_t kPitchTestProgram[] = L"pitchprobe2.exe";

// Full path of the pitch test beside the trainer.
std::wstring pitchTestPath(std::wstring_view programFolder);

// What the user is told when it could not be started (missing, or not a program).
std::wstring pitchTestFailure(std::wstring_view path);

}  // namespace tempotrue
