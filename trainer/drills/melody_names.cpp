#include "trainer/drills/melody_names.h"

namespace trainer::drills {

int melodyNameNote(int key, int pipe, std::optional<int> expectedMidi) {
    const int first = key >= 1 && key <= 12 ? key - 1 : 0;  // pitch class of pipe 0
    const int offset = ((pipe % 12) + 12) % 12;
    int base;
    if (expectedMidi) {
        base = *expectedMidi - ((*expectedMidi - first) % 12 + 12) % 12;
    } else {
        // The generator's Name-input window: from the key's note above C3 (E and below one
        // octave higher), over one octave.
        base = 48 + (first <= 4 ? first + 12 : first);
    }
    return base + offset;
}

std::optional<int> expectedMelodyNote(const DrillEngine& engine) {
    const AnswerProgress& q = engine.answers.question;
    if (!q.asked || q.complete || q.drill != DrillType::Melody) return std::nullopt;
    if (q.answerPosition >= engine.melodyNotes.size()) return std::nullopt;
    return engine.melodyNotes[q.answerPosition] + 35;  // internal note numbers are MIDI - 35
}

}  // namespace trainer::drills
