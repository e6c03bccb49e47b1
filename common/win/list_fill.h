// Filling combo boxes from lists of names, and reading back the chosen entry.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace common::win {

// Empties the combo box and adds the names in order (ANSI bytes, as the trainer's files hold them).
void fillCombo(HWND combo, const std::vector<std::string>& names);
template <class Range>
void fillComboWith(HWND combo, const Range& names) {
    std::vector<std::string> list;
    for (const auto& name : names) list.emplace_back(std::string_view(name));
    fillCombo(combo, list);
}
// Selects entry index (clamped into the list; -1 clears the selection).
void selectCombo(HWND combo, int index);
// The selected entry, or -1.
int comboSelection(HWND combo);
// Replaces entry index's text, keeping the selection.
void replaceComboEntry(HWND combo, int index, const std::string& name);

}  // namespace common::win
