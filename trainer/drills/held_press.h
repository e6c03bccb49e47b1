// What the mouse holds on the answer surfaces between a press and its release: a key or fret
// pressed with the right button answers when the button comes up, for the question asked at the
// press; a name stays drawn pressed with its example sounding; a rhythm unit answered with the
// right button is let go at the release. Each release hands back what it ends, once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace trainer::drills {

struct HeldPress {
    std::optional<int> answerPitch;    // right button on a key or fret: answered at the release
    std::uint32_t answerQuestion = 0;  // ... for the question asked when it was pressed
    bool rhythmUnitAnswered = false;   // a rhythm unit was answered with the right button
    std::optional<int> nameItem;       // a name drawn pressed
    std::vector<int> exampleNotes;     // the name's example, sounding until the release
};

struct HeldAnswer {
    int pitch = 0;
    std::uint32_t question = 0;
    bool operator==(const HeldAnswer&) const = default;
};

// The name's release: the item to draw released, and the example's notes to stop.
struct NameRelease {
    std::optional<int> item;
    std::vector<int> notesToStop;
    bool operator==(const NameRelease&) const = default;
};

void holdAnswer(HeldPress& held, int pitch, std::uint32_t question);
// The answer held by the right button; nothing for the left button (it leaves the answer held).
std::optional<HeldAnswer> releaseHeldAnswer(HeldPress& held, bool rightButton);

void holdName(HeldPress& held, int item);
void holdExample(HeldPress& held, std::vector<int> notes);
NameRelease releaseHeldName(HeldPress& held);

void holdRhythmUnit(HeldPress& held);
// True when the right button lets go of a rhythm unit it answered.
bool releaseHeldRhythmUnit(HeldPress& held, bool rightButton);

}  // namespace trainer::drills
