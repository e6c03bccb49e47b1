// tempotrue.dll: tempotrue's beat clock. The program calls `metronom` once directly with its
// ClickRecord as user data and then arms a periodic timer on it; each call is one click.
#include <windows.h>

#include "beatclock/tempotruedll/click_tick.h"
#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" void CALLBACK metronom(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    if (user == 0) return;
    beatclock::win::WinmmClockPorts ports(metronom, user);
    beatclock::runClickTick(*reinterpret_cast<beatclock::ClickRecord*>(user), ports);
}
