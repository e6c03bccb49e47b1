// A NoteSounder that records what the display asked to sound.
#pragma once

#include "trainer/display/surface_input.h"

#include <string>
#include <vector>

namespace trainer::display {

class RecordingSounder : public NoteSounder {
public:
    void startNote(int midi) override { events.push_back("on " + std::to_string(midi)); }
    void stopNote(int midi) override { events.push_back("off " + std::to_string(midi)); }
    std::vector<std::string> take() {
        auto out = std::move(events);
        events.clear();
        return out;
    }
    std::vector<std::string> events;
};

}  // namespace trainer::display
