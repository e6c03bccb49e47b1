/*
 * Fills, selects and edits combo boxes through window messages, with -1 standing for no selection.
 * Names go through SendMessageA because they are ANSI bytes, which Windows converts for a Unicode
 * control.
 */
#include "common/win/list_fill.h"

namespace common::win {

void fillCombo(HWND combo, const std::vector<std::string>& names) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void selectCombo(HWND combo, int index) {
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    // With three entries, index 7 becomes 2; in an empty list index 0 becomes -1, which clears the
    // selection.
    if (index >= count) index = count - 1;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index < 0 ? -1 : index), 0);
}

int comboSelection(HWND combo) {
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void replaceComboEntry(HWND combo, int index, const std::string& name) {
    // Deleting the selected entry clears the selection, so it is read first and set again after
    // the insert.
    const int selected = comboSelection(combo);
    SendMessageW(combo, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessageA(combo, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name.c_str()));
    if (selected >= 0) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

}  // namespace common::win
