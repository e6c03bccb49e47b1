// Changing a control as a user would, for the controls a click cannot drive reliably: choosing a
// combo box entry and typing a control's whole text. The owner is told as the control would tell
// it (CBN_SELCHANGE, CBN_EDITCHANGE or EN_CHANGE), and the driver waits until it has handled that.
#pragma once

#include <string>
#include <vector>

namespace windriver {

// select <title> <id> <index>: chooses entry index of a combo box (or list box).
int commandSelect(const std::vector<std::wstring>& args);
// set-text <title> <id> <text>: replaces the text of an edit control or an editable combo box.
int commandSetText(const std::vector<std::wstring>& args);

}  // namespace windriver
