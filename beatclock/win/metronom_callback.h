// The one export of AUDLL and of tickdll: the multimedia-timer callback `metronom`. A program
// includes this to link its clock's DLL at load time; the timer's user data is the address of the
// clock's record (BeatBlock for AUDLL, BeatClockRecord for tickdll).
#pragma once

#include <windows.h>

extern "C" void CALLBACK metronom(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR reserved1, DWORD_PTR reserved2);
