// The settings dialog's working copy and what committing it changes around the clock.
#pragma once

#include "clockreel/alarm_settings.h"

#include <string_view>

namespace clockreel {

// The Daily Setup page's copy button: "Same Everyday" while Monday is selected, else "Same as Monday".
std::string_view sameTimeButtonCaption(int selectedDay);

// Both captions do the same: Monday's time goes to every day.
void copyMondayToAllDays(AlarmSettings& draft);

// Side effects of OK beyond writing the values back.
struct SettingsCommit {
    bool startCompanion = false;   // run-on-tray switched on
    bool removeCompanion = false;  // run-on-tray switched off
    bool createShortcut = false;   // autostart switched on
    bool deleteShortcut = false;   // autostart switched off
};

// Writes the dialog's values into settings (alarmOn is not the dialog's) and says what else to do.
SettingsCommit commitSettings(AlarmSettings& settings, const AlarmSettings& draft);

}  // namespace clockreel
