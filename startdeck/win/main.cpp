// startdeck: the suite's start panel.
#include "startdeck/win/panel_dialog.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    startdeck::runPanel(instance);
    return 0;
}
