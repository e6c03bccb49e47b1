// The system's local time as the alarm logic counts it.
#pragma once

#include "clockreel/civil_time.h"

namespace clockreel {

class LocalClock : public WallClock {
public:
    LocalSeconds now() const override;
};

}  // namespace clockreel
