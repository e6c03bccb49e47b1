// The launcher's panel: a modal dialog from the IDD_STARTDECK template with the logo, the eight
// program buttons (owner-drawn pictures), "Help" and "Exit".
#pragma once

#include <windows.h>

namespace startdeck {

// Shows the panel until "Exit" (or Escape, or the close box); returns DialogBox's result.
INT_PTR runPanel(HINSTANCE instance);

}  // namespace startdeck
