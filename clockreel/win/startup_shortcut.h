// The tray companion's autostart shortcut "clockreeltray.lnk" in the Startup folder.
#pragma once

#include <string>

namespace clockreel {

// Creates the link to target with the description "Clockreel on Tray" and the target's folder as
// start folder. It goes to the all-users Startup folder; where this user may not write there, to
// the user's own. COM must be initialised. Returns false when no link could be written.
bool createStartupShortcut(const std::wstring& target);

// Removes the link from both Startup folders.
void deleteStartupShortcut();

}  // namespace clockreel
