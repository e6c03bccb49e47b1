// The intro the first paint plays: the 17 lamps light one by one 30 ms apart, stay lit for 100 ms,
// then go dark in reverse order 50 ms apart. The window runs it on a timer, step by step.
#pragma once

#include <cstdint>

namespace tempotrue {

struct IntroStep {
    std::uint32_t litLamps = 0;  // bit i: lamp i is lit
    std::uint32_t waitMs = 0;    // until the next step
    bool last = false;
};

// Step 0 lights lamp 0; step 16 all of them; step 33, the last, leaves all dark.
IntroStep introStep(unsigned index);

}  // namespace tempotrue
