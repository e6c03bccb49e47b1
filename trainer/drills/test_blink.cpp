/*
 * A tick flips the kept phase and returns its colour; a stop changes nothing.
 */
#include "trainer/drills/test_blink.h"

namespace trainer::drills {

BlinkColour testBlink(TestBlink& blink, BlinkEvent event) {
    if (event == BlinkEvent::Stop) return BlinkColour::Normal;
    blink.red = !blink.red;
    return blink.red ? BlinkColour::Red : BlinkColour::Normal;
}

}  // namespace trainer::drills
