// The grading rules of the four drills, as tables of question, answer and verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trainer/drills/answer_grading.h"
#include "trainer/drills/drill_tables.h"

using namespace trainer;
using namespace trainer::drills;

namespace {

TEST(AnswerGrading, MelodyNoteByNote) {
    struct Case {
        std::vector<int> question;
        std::size_t position;
        int answer;
        bool randomTimbre;
        bool right;
    };
    const Case cases[] = {
        {{25, 27, 29}, 0, 25, false, true},
        {{25, 27, 29}, 1, 27, false, true},
        {{25, 27, 29}, 1, 25, false, false},  // the note already found is not the next
        {{25, 27, 29}, 1, 39, true, false},   // octaves count only for one-note questions
        {{25}, 0, 37, true, true},            // one note, random timbre: the pitch class
        {{25}, 0, 13, true, true},
        {{25}, 0, 37, false, false},  // ... only with random timbre
        {{25}, 0, 26, true, false},
        {{25}, 1, 25, false, false},  // past the melody
        {{}, 0, 25, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.right, melodyNoteRight(c.question, c.position, c.answer, c.randomTimbre))
            << "position " << c.position << " answer " << c.answer;
}

IntervalQuestion interval(int first, int second) {
    IntervalQuestion q;
    q.valid = true;
    q.first = first;
    q.second = second;
    q.size = second > first ? second - first : first - second;
    q.descending = second < first;
    return q;
}

TEST(AnswerGrading, MelodicIntervalSecondNoteAndName) {
    const IntervalQuestion up = interval(60, 67), down = interval(60, 53);
    EXPECT_TRUE(melodicSecondRight(up, 67, false));
    EXPECT_FALSE(melodicSecondRight(up, 60, false));  // the given note is not the answer
    EXPECT_FALSE(melodicSecondRight(up, 79, false));
    EXPECT_TRUE(melodicSecondRight(up, 79, true));  // random timbre: the pitch class
    EXPECT_TRUE(melodicSecondRight(down, 53, false));
    EXPECT_FALSE(melodicSecondRight(IntervalQuestion{}, 0, true));

    struct Case {
        int semitones;
        bool right;
    };
    for (const Case c : {Case{7, true}, Case{5, false}, Case{0, false}, Case{-7, false}, Case{19, false}})
        EXPECT_EQ(c.right, intervalNameRight(down, c.semitones)) << c.semitones;
    IntervalQuestion invalid;
    EXPECT_FALSE(intervalNameRight(invalid, invalid.size));
}

TEST(AnswerGrading, HarmonicIntervalNotesInEitherOrderEachOnce) {
    const IntervalQuestion q = interval(60, 64);
    struct Case {
        std::uint8_t found;
        int answer;
        bool lenient;
        NoteMatch expected;
    };
    const Case cases[] = {
        {0, 64, false, {NoteMatch::Found, 1}},  // the upper note first
        {0, 60, false, {NoteMatch::Found, 0}},
        {2, 60, false, {NoteMatch::Found, 0}},
        {1, 60, false, {}},  // the note found is not the one still missing
        {0, 62, false, {}},
        {0, 76, false, {}},
        {0, 76, true, {NoteMatch::Found, 1}},  // random timbre or Microphone: pitch classes
        {1, 48, true, {}},                     // ... but still only the missing note
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, gradeHarmonicNote(q, c.found, c.answer, c.lenient)) << c.answer;

    // An octave: both notes share a pitch class, so a lenient answer finds the first one missing.
    const IntervalQuestion octave = interval(60, 72);
    EXPECT_EQ((NoteMatch{NoteMatch::Found, 0}), gradeHarmonicNote(octave, 0, 48, true));
    EXPECT_EQ((NoteMatch{NoteMatch::Found, 1}), gradeHarmonicNote(octave, 1, 48, true));
    EXPECT_EQ((NoteMatch{NoteMatch::Found, 1}), gradeHarmonicNote(octave, 0, 72, true));  // exact first
    EXPECT_EQ(NoteMatch{}, gradeHarmonicNote(IntervalQuestion{}, 0, 60, true));
}

TEST(AnswerGrading, ChordNotesAreCountedOnce) {
    const std::vector<int> e = {64, 59, 55, 52, 47, 40};  // a guitar E minor, high string first
    struct Case {
        std::uint8_t found;
        int answer;
        bool lenient;
        NoteMatch expected;
    };
    const Case cases[] = {
        {0, 55, false, {NoteMatch::Found, 2}},
        {4, 55, false, {NoteMatch::Repeat, -1}},  // found already: not counted again
        {0, 60, false, {}},
        {0, 52, true, {NoteMatch::Found, 3}},       // exact match before a pitch class
        {8, 52, true, {NoteMatch::Found, 0}},       // E4 found as E3 is taken
        {0x29, 76, true, {NoteMatch::Repeat, -1}},  // both E's found
        {0, 43, true, {NoteMatch::Found, 2}},
        {0, 61, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, gradeChordNote(e, c.found, c.answer, c.lenient)) << c.answer;
    EXPECT_EQ(NoteMatch{}, gradeChordNote({}, 0, 60, true));

    EXPECT_TRUE(allFound(0x3F, 6));
    EXPECT_FALSE(allFound(0x1F, 6));
    EXPECT_TRUE(allFound(0x07, 3));
    EXPECT_FALSE(allFound(0x00, 0));
}

TEST(AnswerGrading, ChordNameAndTheGivenNoteOfTheCreateTask) {
    ChordQuestion chord;
    chord.valid = true;
    chord.index = 4;
    chord.notes = {60, 64, 67};
    EXPECT_TRUE(chordNameRight(chord, 4));
    EXPECT_FALSE(chordNameRight(chord, 5));
    EXPECT_FALSE(chordNameRight(ChordQuestion{}, -1));

    EXPECT_EQ(0, givenChordNote(chord.notes, true));
    EXPECT_EQ(2, givenChordNote(chord.notes, false));
    const std::vector<int> guitar = {64, 59, 55, 52};
    EXPECT_EQ(3, givenChordNote(guitar, true));
    EXPECT_EQ(0, givenChordNote(guitar, false));
    EXPECT_EQ(-1, givenChordNote({}, true));

    EXPECT_TRUE(pitchClassCounts(true, InputMode::Piano));
    EXPECT_TRUE(pitchClassCounts(false, InputMode::Microphone));
    EXPECT_FALSE(pitchClassCounts(false, InputMode::Guitar));
}

TEST(AnswerGrading, WrittenRhythmUnitMatchesTheOnsetsOfItsBeat) {
    // Beats: quarter, two eighths, quarter rest, with release codes after the onsets; 84 steps.
    std::string steps = std::string(kRhythmUnits[0]) + std::string(kRhythmUnits[1]) + std::string(kRhythmUnits[8]);
    steps[2] = 'p';
    steps[14] = 'p';
    steps[20] = 'p';
    steps.resize(84, 'o');
    const int length = 36;
    struct Case {
        int beat, unit;
        bool right;
    };
    const Case cases[] = {
        {0, 0, true},   {0, 1, false},  {1, 1, true},   {1, 0, false},       {2, 8, true},
        {2, 14, false},  // a rest is not any figure of rests and notes
        {3, 8, false},   // past the pattern, though the steps go on
        {-1, 0, false}, {0, 22, false}, {0, -1, false}, {1000000, 8, false}, {0x7FFFFFFF, 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.right, rhythmUnitRight(steps, length, c.beat, c.unit)) << c.beat << "/" << c.unit;
    // Steps shorter than the pattern claims: the steps held bound the beat.
    EXPECT_FALSE(rhythmUnitRight(steps.substr(0, 20), length, 1, 1));
    EXPECT_FALSE(rhythmUnitRight("", 0, 0, 8));
    // A pattern of rests only is written with rests.
    const std::string rests(24, 'o');
    EXPECT_TRUE(rhythmUnitRight(rests, 24, 1, 8));
    EXPECT_FALSE(rhythmUnitRight(rests, 24, 1, 9));
}

}  // namespace
