/*
 * Reads the system's local time and converts it to LocalSeconds, dropping the milliseconds.
 */
#include "clockreel/win/local_clock.h"

#include <windows.h>

namespace clockreel {

LocalSeconds LocalClock::now() const {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return toLocalSeconds(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

}  // namespace clockreel
