// tickdll: the metronome beat clock. The timer service calls `metronom` with the metronome's
// BeatClockRecord as user data; everything the clock does is in runMetronomeTick. The only state
// of the DLL is the clock's tick schedule, touched by the timer thread alone (WinMM runs every
// timer callback of a process on its one timer thread).
#include <windows.h>

#include "beatclock/tickdll/metronome_tick.h"
#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"

namespace {
beatclock::TickSchedule g_tickSchedule;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" void CALLBACK metronom(UINT timerId, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    if (user == 0) return;
    beatclock::win::WinmmClockPorts ports(metronom, user);
    beatclock::runMetronomeTick(*reinterpret_cast<beatclock::BeatClockRecord*>(user), ports, timerId, g_tickSchedule);
}
