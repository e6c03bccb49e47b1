/*
 * Builds the pitch test's path and the message for a failed start; starting the program is left to
 * the caller.
 */
#include "tempotrue/pitch_test.h"

#include "common/windows_path.h"

namespace tempotrue {

std::wstring pitchTestPath(std::wstring_view programFolder) {
    return common::joinPath(programFolder, kPitchTestProgram);
}

std::wstring pitchTestFailure(std::wstring_view path) {
    return L"The pitch test could not be started: " + std::wstring(path) +
           L" is missing or is not a program. Tempotrue stays open.";
}

}  // namespace tempotrue
