/*
 * Sizes the answer slots from the question when one was asked in the drill now shown; a question
 * left over from another drill is ignored. Melody then falls back to the level's setting, while
 * chords report no slots.
 */
#include "trainer/drills/answer_slots.h"

#include <algorithm>

namespace trainer::drills {

namespace {

bool askedInDrill(const DrillEngine& engine, DrillType drill) {
    const AnswerProgress& q = engine.answers.question;
    return q.asked && q.drill == drill;
}

// The create task of the chords drill plays one note of the chord and asks for the others.
bool chordNoteGiven(const TrainerState& s) { return s.chordArpeggio && s.currentMode() != InputMode::Name; }

}  // namespace

AnswerSlots answerSlots(const DrillEngine& engine, const TrainerState& s) {
    const int level = std::clamp<int>(s.currentLevel(), 0, kLevelCount - 1);
    switch (s.drillType) {
    case DrillType::Melody: {
        const int notes = askedInDrill(engine, DrillType::Melody)
                              ? static_cast<int>(engine.melodyNotes.size())
                              : s.config.melodyNoteCount[static_cast<std::size_t>(level)];
        // A one-note melody gets a name slot but no staff column: 1 gives {1, 0}, 5 gives {5, 5}.
        return {notes, notes > 1 ? notes : 0};
    }
    case DrillType::Intervals: return {2, 2};
    case DrillType::Chords: {
        if (!askedInDrill(engine, DrillType::Chords) || !engine.chord.valid) return {};
        const int notes = static_cast<int>(engine.chord.notes.size());
        // A three-note chord with one note given yields {2, 3}.
        return {std::max(0, notes - (chordNoteGiven(s) ? 1 : 0)), notes};
    }
    case DrillType::Rhythm: break;
    }
    return {};
}

bool staffTakesNotes(const DrillEngine& engine, const TrainerState& s) {
    return s.questionPending && askedInDrill(engine, s.drillType) && !engine.answers.question.complete;
}

// Column 0 belongs to the given note, so the first found note, with foundCount 0, lands in column
// 1.
int chordStaffColumn(const TrainerState& s, int foundCount) { return foundCount + (chordNoteGiven(s) ? 1 : 0); }

}  // namespace trainer::drills
