/*
 * Keeps a constant table of the panel's programs, looks a button up by number and turns its entry
 * into the paths for starting it. The views and pointers handed out refer to static data, so they
 * stay valid while the program runs.
 */
#include "startdeck/launch_table.h"

#include "common/windows_path.h"

#include <array>

namespace startdeck {

namespace {

constexpr std::array<ProgramButton, 8> kButtons{{
    {1, L"Aurelon", L"", L"aurelon30.exe", true},
    {2, L"Cantorix", L"", L"cantorix25.exe", true},
    {3, L"Voxstrip", L"", L"voxstrip.exe", true},
    {4, L"Metronome", L"Metronome", L"metronome.exe", true},
    {5, L"Tempotrue", L"", L"tempotrue.exe", true},
    {6, L"Chordscope", L"", L"chordscope.exe", true},
    {7, L"Keyshifter", L"", L"keyshifter.exe", false},
    {8, L"Clockreel", L"", L"clockreel.exe", true},
}};

}  // namespace

std::span<const ProgramButton> programButtons() { return kButtons; }

const ProgramButton* findButton(int number) {
    for (const auto& button : kButtons)
        if (button.number == number) return &button;
    return nullptr;
}

// For the metronome and a panel in C:\Suite, the working folder is C:\Suite\Metronome and the
// program C:\Suite\Metronome\metronome.exe.
Launch launchFor(const ProgramButton& button, std::wstring_view panelFolder) {
    Launch launch;
    launch.workingFolder =
        button.folder.empty() ? std::wstring(panelFolder) : common::joinPath(panelFolder, button.folder);
    launch.program = common::joinPath(launch.workingFolder, button.file);
    return launch;
}

}  // namespace startdeck
