#include "clockreel/media_alarm.h"

namespace clockreel {

bool MediaAlarm::play(const std::wstring& /*path*/, bool /*fullScreen*/) {
    playing_ = false;
    return false;
}

void MediaAlarm::stop() { playing_ = false; }

}  // namespace clockreel
