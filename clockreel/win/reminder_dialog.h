// The reminder shown when the clock is closed with the alarm on.
#pragma once

#include <windows.h>

#include <string>

namespace clockreel {

enum class ReminderChoice { Ok, Change, TurnOffAndQuit };

ReminderChoice showReminder(HINSTANCE instance, HWND owner, const std::wstring& text);

}  // namespace clockreel
