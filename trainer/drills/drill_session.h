// What the drill hooks keep from one window message to the next: the engine's questions and
// answers, what a mouse press holds until its release, and the test label's blink. The running
// program owns one and hands it to the hooks through TrainerState::drillSession.
#pragma once

#include "trainer/drills/held_press.h"
#include "trainer/drills/questions.h"
#include "trainer/drills/test_blink.h"

namespace trainer::drills {

struct DrillSession {
    DrillEngine engine;
    HeldPress held;
    TestBlink blink;
};

}  // namespace trainer::drills
