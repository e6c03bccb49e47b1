// The "TEST" label's blink while a test runs: every tick of the blink timer turns it red or back
// to its normal colour, and when the test ends (the timer is killed) it is left in its normal
// colour. The phase is kept from one test to the next.
#pragma once

namespace trainer::drills {

enum class BlinkEvent { Tick, Stop };
enum class BlinkColour { Normal, Red };

struct TestBlink {
    bool red = false;  // the last tick drew the label red
};

// The colour to draw the label in after `event`.
BlinkColour testBlink(TestBlink& blink, BlinkEvent event);

}  // namespace trainer::drills
