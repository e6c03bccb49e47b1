/*
 * Each hold function records one part of a press in the shared HeldPress, overwriting what was
 * there, and the matching release moves that part out and clears it, so a second release finds
 * nothing.
 */
#include "trainer/drills/held_press.h"

#include <utility>

namespace trainer::drills {

void holdAnswer(HeldPress& held, int pitch, std::uint32_t question) {
    held.answerPitch = pitch;
    held.answerQuestion = question;
}

std::optional<HeldAnswer> releaseHeldAnswer(HeldPress& held, bool rightButton) {
    if (!rightButton || !held.answerPitch) return std::nullopt;
    return HeldAnswer{*std::exchange(held.answerPitch, std::nullopt), held.answerQuestion};
}

void holdName(HeldPress& held, int item) { held.nameItem = item; }

void holdExample(HeldPress& held, std::vector<int> notes) { held.exampleNotes = std::move(notes); }

NameRelease releaseHeldName(HeldPress& held) {
    return {std::exchange(held.nameItem, std::nullopt), std::exchange(held.exampleNotes, {})};
}

void holdRhythmUnit(HeldPress& held) { held.rhythmUnitAnswered = true; }

bool releaseHeldRhythmUnit(HeldPress& held, bool rightButton) {
    // The button is tested first, so a left release skips the exchange and leaves the flag set.
    return rightButton && std::exchange(held.rhythmUnitAnswered, false);
}

}  // namespace trainer::drills
