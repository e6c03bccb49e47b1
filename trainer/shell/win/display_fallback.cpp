// Stand-in for the display while trainer/display is not built into the program: the window's
// background colour and nothing else.
#include "trainer/display/win/display_hooks.h"

#include "common/win/gdi_guard.h"

namespace trainer {

void paintMainScreen(HDC dc, const TrainerState& state) {
    RECT client{state.clientRect[0], state.clientRect[1], state.clientRect[2], state.clientRect[3]};
    common::win::GdiObject<HBRUSH> background(CreateSolidBrush(RGB(155, 160, 154)));
    FillRect(dc, &client, background.get());
}

void showSplash() {}

bool playFirstPaintShow(HWND, TrainerState&) { return true; }

}  // namespace trainer
