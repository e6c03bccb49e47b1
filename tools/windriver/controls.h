// Reading a window's controls: the list of all of them, and one control's text.
#pragma once

#include <string>
#include <vector>

namespace windriver {

// controls <title>: one line per control, in creation (Z) order, nested controls included:
//   id<TAB>class<TAB>visible<TAB>enabled<TAB>x,y,w,h<TAB>text
// visible and enabled are 1 or 0; x,y,w,h is the control's rectangle in the window's client
// coordinates; in the text, line breaks read "\n" and tabs "\t".
int commandControls(const std::vector<std::wstring>& args);
// text <title> <id>: the control's text exactly, line breaks as "\n".
int commandText(const std::vector<std::wstring>& args);

}  // namespace windriver
