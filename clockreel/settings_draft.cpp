/*
 * Compares the dialog's draft with the live settings to find which switches changed, then replaces
 * the live values.
 */
#include "clockreel/settings_draft.h"

namespace clockreel {

std::string_view sameTimeButtonCaption(int selectedDay) {
    return selectedDay == 0 ? "Same Everyday" : "Same as Monday";
}

void copyMondayToAllDays(AlarmSettings& draft) {
    const DayTime monday = draft.days[0];
    draft.days.fill(monday);
}

SettingsCommit commitSettings(AlarmSettings& settings, const AlarmSettings& draft) {
    SettingsCommit commit;
    // The flags are worked out before the assignment below; afterwards both sides would be equal
    // and no change would show.
    commit.startCompanion = draft.runOnTray && !settings.runOnTray;
    commit.removeCompanion = !draft.runOnTray && settings.runOnTray;
    commit.createShortcut = draft.autostart && !settings.autostart;
    commit.deleteShortcut = !draft.autostart && settings.autostart;
    // Kept across the copy, since the draft's value may be out of date.
    const bool alarmOn = settings.alarmOn;
    settings = draft;
    settings.alarmOn = alarmOn;
    return commit;
}

}  // namespace clockreel
