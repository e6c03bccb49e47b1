// The panel's program buttons and where each one starts its program. Platform-free: the Win32
// front only passes the result to common/win/process_start.h.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace startdeck {

struct ProgramButton {
    int number;                 // 1 to 8: the button's place in the panel and its control's order
    std::wstring_view caption;  // drawn on the button
    std::wstring_view folder;   // subfolder of the panel's folder the program runs in; empty: none
    std::wstring_view file;     // the program file in that folder
    bool visible;
};

// Buttons 1 to 8 in order. Button 7 ("Keyshifter") exists but is not shown.
std::span<const ProgramButton> programButtons();

// The button with this number, or nullptr.
const ProgramButton* findButton(int number);

struct Launch {
    std::wstring program;        // full path of the program file
    std::wstring workingFolder;  // the started program's current folder
};

// A program is started from the panel's current folder by full path, and runs in that folder;
// the metronome runs in its own subfolder, where it keeps its data files. The panel's own current
// folder is never changed: the folder is handed to the new process instead.
Launch launchFor(const ProgramButton& button, std::wstring_view panelFolder);

}  // namespace startdeck
