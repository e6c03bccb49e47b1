/*
 * Compares answers with the current question and keeps no state of its own. Single answers get a
 * plain yes or no. The note graders instead read a mask of notes already found and return the
 * index of the newly matched one, leaving the mask itself unchanged. Both go through one search
 * limited to eight notes, since the mask is a single byte.
 */
#include "trainer/drills/answer_grading.h"

#include <algorithm>

#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

bool samePitchClass(int a, int b) {
    // Widened first, so that two extreme ints cannot overflow; a negative multiple such as -24
    // still leaves remainder 0.
    const long long d = static_cast<long long>(a) - b;
    return d % 12 == 0;
}

bool melodyNoteRight(std::span<const int> questionNotes, std::size_t position, int answer, bool randomTimbre) {
    if (position >= questionNotes.size()) return false;
    const int expected = questionNotes[position];
    if (answer == expected) return true;
    return questionNotes.size() == 1 && randomTimbre && samePitchClass(answer, expected);
}

bool melodicSecondRight(const IntervalQuestion& question, int answerMidi, bool randomTimbre) {
    if (!question.valid) return false;
    return answerMidi == question.second || (randomTimbre && samePitchClass(answerMidi, question.second));
}

bool intervalNameRight(const IntervalQuestion& question, int semitones) {
    return question.valid && semitones >= 1 && semitones <= 12 && semitones == question.size;
}

bool chordNameRight(const ChordQuestion& question, int chordIndex) {
    return question.valid && chordIndex >= 0 && chordIndex == question.index;
}

namespace {

constexpr std::size_t kMaxGraded = 8;

bool isFound(std::uint8_t mask, std::size_t k) { return (mask >> k) & 1u; }

// The first note (exact first, then by pitch class when lenient) among those `eligible` accepts.
template <class Eligible>
int firstMatch(std::span<const int> notes, int answer, bool lenient, Eligible eligible) {
    const std::size_t n = std::min(notes.size(), kMaxGraded);
    // The exact pass runs to its end before any octave is accepted. With notes 48 and 60 and a
    // lenient answer 60, index 1 is returned; a single mixed pass would stop at 48.
    for (std::size_t k = 0; k < n; ++k)
        if (eligible(k) && notes[k] == answer) return static_cast<int>(k);
    if (lenient)
        for (std::size_t k = 0; k < n; ++k)
            if (eligible(k) && samePitchClass(notes[k], answer)) return static_cast<int>(k);
    return -1;
}

}  // namespace

NoteMatch gradeHarmonicNote(const IntervalQuestion& question, std::uint8_t foundMask, int answerMidi, bool lenient) {
    if (!question.valid) return {};
    const int notes[2] = {question.first, question.second};
    // Found notes are left out, yet a lenient repeat can still score in an octave: with 48 found
    // and 60 open, a second 48 matches 60.
    const int k = firstMatch(notes, answerMidi, lenient, [&](std::size_t i) { return !isFound(foundMask, i); });
    if (k < 0) return {};
    return {NoteMatch::Found, k};
}

NoteMatch gradeChordNote(std::span<const int> chordNotes, std::uint8_t foundMask, int answerMidi, bool lenient) {
    const int k = firstMatch(chordNotes, answerMidi, lenient, [&](std::size_t i) { return !isFound(foundMask, i); });
    if (k >= 0) return {NoteMatch::Found, k};
    // Reached only when no open note matched, so a match here is a note already found.
    if (firstMatch(chordNotes, answerMidi, lenient, [](std::size_t) { return true; }) >= 0)
        return {NoteMatch::Repeat, -1};
    return {};
}

bool allFound(std::uint8_t foundMask, std::size_t count) {
    const std::size_t n = std::min(count, kMaxGraded);
    // Three notes give binary 111; higher mask bits are ignored. The n > 0 test below keeps an
    // empty chord from counting as complete.
    const unsigned all = n >= 8 ? 0xFFu : (1u << n) - 1u;
    return n > 0 && (foundMask & all) == all;
}

int givenChordNote(std::span<const int> chordNotes, bool bassGiven) {
    const std::size_t n = std::min(chordNotes.size(), kMaxGraded);
    if (n == 0) return -1;
    std::size_t best = 0;
    // Strict comparisons keep the earliest index when two notes share the extreme pitch.
    for (std::size_t k = 1; k < n; ++k)
        if (bassGiven ? chordNotes[k] < chordNotes[best] : chordNotes[k] > chordNotes[best]) best = k;
    return static_cast<int>(best);
}

bool rhythmUnitRight(std::string_view steps, int patternLength, int beat, int unit) {
    if (unit < 0 || unit >= static_cast<int>(kRhythmUnits.size())) return false;
    if (beat < 0 || patternLength <= 0) return false;
    // Both the pattern and the steps actually held bound the beat.
    const long long end = (static_cast<long long>(beat) + 1) * kUnitTicks;
    if (end > patternLength || end > static_cast<long long>(steps.size())) return false;
    const std::string_view written = kRhythmUnits[static_cast<std::size_t>(unit)];
    const std::size_t start = static_cast<std::size_t>(beat) * kUnitTicks;
    // Only onsets are compared, so two different codes other than 'l' count as equal. Each unit
    // must hold at least kUnitTicks characters, as its length isn't checked here.
    for (std::size_t t = 0; t < static_cast<std::size_t>(kUnitTicks); ++t)
        if ((steps[start + t] == 'l') != (written[t] == 'l')) return false;
    return true;
}

}  // namespace trainer::drills
