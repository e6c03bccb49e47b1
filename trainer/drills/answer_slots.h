// How many notes the answer to the current question is made of, for the "x" slots of the
// answer-name box and of the staff, and whether the staff still takes a note. They follow the
// question asked (a custom melody has its own length, a chord its own notes), not the level's
// setting; before any question of the drill, the level's melody length stands in.
#pragma once

#include "trainer/drills/questions.h"

namespace trainer::drills {

struct AnswerSlots {
    int names = 0;  // the answer-name box: one per note the student enters
    int staff = 0;  // the staff's columns: every note of the question (a given one included)
    bool operator==(const AnswerSlots&) const = default;
};

AnswerSlots answerSlots(const DrillEngine& engine, const TrainerState& state);

// The staff takes placements while the current question waits for notes: asked, of the drill
// shown, not answered completely.
bool staffTakesNotes(const DrillEngine& engine, const TrainerState& state);

// The staff column a chord's found note goes to: after the note the create task gave.
int chordStaffColumn(const TrainerState& state, int foundCount);

}  // namespace trainer::drills
