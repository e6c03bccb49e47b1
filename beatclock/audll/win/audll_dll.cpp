// AUDLL: the drill beat clock. The timer service calls `metronom` with the trainer's BeatBlock as
// user data; everything the clock does is in runDrillTick. The DLL keeps no state of its own.
#include <windows.h>

#include "beatclock/audll/drill_tick.h"
#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" void CALLBACK metronom(UINT timerId, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    if (user == 0) return;
    beatclock::win::WinmmClockPorts ports(metronom, user);
    beatclock::runDrillTick(*reinterpret_cast<beatclock::BeatBlock*>(user), ports, timerId);
}
