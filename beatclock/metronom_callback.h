// The trainer's sources reach the `metronom` declaration by this path; it lives in win/ with the
// rest of the clocks' Win32 side.
#pragma once

#include "beatclock/win/metronom_callback.h"
