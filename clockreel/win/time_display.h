// TimeDisplay: the clock window's static control 1048, taken over to show the time in rolling
// digits. A one-second timer reads the clock and hands each new second to the window (which runs
// the alarm's tick); a fast timer moves the rolling digits one pixel per step.
#pragma once

#include "clockreel/civil_time.h"
#include "clockreel/rolling_digits.h"

#include <windows.h>

#include <functional>

namespace clockreel {

class TimeDisplay {
public:
    using SecondHandler = std::function<void(LocalSeconds)>;

    // Subclasses the control. The display lives as long as the control.
    void attach(HWND control, const WallClock& clock, SecondHandler onSecond);
    // (Re)starts: cells from the present size, everything drawn still, both timers running.
    void start();
    void stop();
    // Red with white digits while an alarm rings.
    void setAlarmColours(bool alarm);
    HWND window() const { return control_; }

private:
    static LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void onTimer(UINT_PTR id);
    void paint();

    HWND control_ = nullptr;
    const WallClock* clock_ = nullptr;
    SecondHandler onSecond_;
    RollingDigits digits_;
    LocalSeconds lastRead_ = 0;
    bool alarmColours_ = false;
};

}  // namespace clockreel
