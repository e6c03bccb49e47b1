// A scroll bar's notification code as the scroll laws' action (the up arrow of a vertical bar is
// its "line left").
#pragma once

#include <windows.h>

#include "trainer/settings/scroll_laws.h"

namespace trainer::settings {

inline ScrollAction scrollActionOf(WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: return ScrollAction::LineLeft;
    case SB_LINERIGHT: return ScrollAction::LineRight;
    case SB_PAGELEFT: return ScrollAction::PageLeft;
    case SB_PAGERIGHT: return ScrollAction::PageRight;
    case SB_LEFT: return ScrollAction::FarLeft;
    case SB_RIGHT: return ScrollAction::FarRight;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return ScrollAction::Thumb;
    default: return ScrollAction::Other;
    }
}

}  // namespace trainer::settings
