/*
 * Assembles the instruction sentence from the question's parameters. The input mode picks the
 * verb, "Sing" for the microphone and "Find" otherwise, and Name input gets an empty string
 * because the sentence would contain the answer.
 */
#include "trainer/drills/prompts.h"

#include <algorithm>

#include "common/note_names.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

std::string intervalPrompt(InputMode mode, bool harmonic, int size, bool descending, int firstMidi, bool flats) {
    // Checked before the table is read: a size of 1 to 12 maps to index 0 to 11, so size 7 reads
    // entry 6.
    if (mode == InputMode::Name || size < 1 || size > 12) return {};
    const std::string name(kIntervalNames[static_cast<std::size_t>(size - 1)]);
    const bool sing = mode == InputMode::Microphone;
    if (harmonic) return std::string(sing ? " Sing" : " Find") + " each note of this \"" + name + "\" interval ";
    return std::string(sing ? " Sing" : " Find") + " the \"" + name + "\" " + (descending ? "below" : "above") + " " +
           std::string(common::noteName(firstMidi, {.flats = flats})) + " ";
}

std::string chordPrompt(InputMode mode, bool create, int notesToAdd, bool bassGiven, int givenMidi,
                        std::string_view chordName, bool flats) {
    if (mode == InputMode::Name) return {};
    const bool sing = mode == InputMode::Microphone;
    const std::string name(chordName);
    // Here the student completes a chord from one given note. With notesToAdd 2 and bassGiven set,
    // the text asks for "the 2 notes above" that note, and without bassGiven for those below it.
    if (create)
        return std::string(sing ? " Sing" : " Find") + " the " + std::to_string(notesToAdd) + " notes " +
               (bassGiven ? "above" : "below") + " " + std::string(common::noteName(givenMidi, {.flats = flats})) +
               " to get a \"" + name + "\" chord ";
    return std::string(sing ? " Sing" : " Find") + " each note of this \"" + name + "\" chord ";
}

}  // namespace trainer::drills
