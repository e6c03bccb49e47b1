// Interval and chord questions: selection, first notes, ranges per input, program changes within
// their kind, players and prompts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/chords.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/intervals.h"
#include "trainer/drills/prompts.h"

using namespace trainer;
using namespace trainer::drills;
using drills_test::RecordingSound;
using drills_test::ScriptedRandom;
using drills_test::SoundEvent;

namespace {

// Runs the interval and chord generators, their players, the program selection and the prompts
// without any real sound. Seeded draws check properties that must hold for every outcome, such as
// ranges; scripted draws fix one outcome whose notes can be written down. A generator takes a
// request, a random source and a memory that carries over what was asked before, so a test uses a
// fresh memory for independent questions and a shared one to check repeats. The players write to a
// recorder whose event order and velocities are then compared.
TEST(IntervalGenerator, OneIntervalInTheMaskIsAlwaysAsked) {
    for (int firstNote : {0, 5}) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            common::SeededRandom random(seed);
            IntervalMemory memory;
            IntervalRequest r;
            // Bit n stands for n + 1 semitones, so bit 6 is the interval of 7.
            r.mask = 1u << 6;  // the fifth
            r.firstNote = firstNote;
            IntervalQuestion q = generateInterval(r, random, memory);
            ASSERT_TRUE(q.valid);
            ASSERT_EQ(q.size, 7);
            // The second note may lie below the first, hence the absolute distance.
            ASSERT_EQ(std::abs(q.second - q.first), 7);
        }
    }
}

TEST(IntervalGenerator, BothNotesWithinTheRangeOfEveryInput) {
    for (InputMode mode :
         {InputMode::Microphone, InputMode::Name, InputMode::Notation, InputMode::Piano, InputMode::Guitar}) {
        const NoteRange range = intervalRange(mode);
        for (std::uint32_t seed = 1; seed <= 500; ++seed) {
            common::SeededRandom random(seed);
            IntervalMemory memory;
            IntervalRequest r;
            // All twelve intervals, from 1 to 12 semitones.
            r.mask = 0x0FFF;
            r.mode = mode;
            r.harmonic = seed % 2;
            r.voiceRange = static_cast<int>(seed % 6);
            IntervalQuestion q = generateInterval(r, random, memory);
            ASSERT_TRUE(q.valid);
            // A descending interval has its lower note second, so the bounds are checked on the
            // smaller and the larger note.
            ASSERT_GE(std::min(q.first, q.second), range.low);
            ASSERT_LE(std::max(q.first, q.second), range.high);
        }
    }
}

TEST(IntervalGenerator, FixedFirstNoteCIsMiddleCAndMaskBitsPastTheOctaveAreIgnored) {
    ScriptedRandom random({0, 0});
    IntervalMemory memory;
    IntervalRequest r;
    // Bits 12 to 15 would mean 13 to 16 semitones. Bit 3 means 4, which makes 60 and 64.
    r.mask = 0xF000 | (1u << 3);  // only the major third is real
    r.firstNote = 1;
    r.direction = 0;
    r.mode = InputMode::Name;  // range 36..84 leaves 60 where it is
    IntervalQuestion q = generateInterval(r, random, memory);
    ASSERT_TRUE(q.valid);
    EXPECT_EQ(q.first, 60);
    EXPECT_EQ(q.second, 64);
    // With the ignored bits alone nothing is left to choose, and the question must be invalid
    // instead of falling back to some interval.
    r.mask = 0xF000;
    EXPECT_FALSE(generateInterval(r, random, memory).valid);
}

TEST(IntervalGenerator, FixedFirstNoteNeverRepeatsTheInterval) {
    // Shared by all rounds: the generator can only avoid the last interval if the memory survives
    // from one question to the next.
    IntervalMemory memory;
    // Matches no size, so the first round passes.
    int previous = -1;
    common::SeededRandom random(99);
    for (int i = 0; i < 200; ++i) {
        IntervalRequest r;
        // Bits 0, 2 and 4 allow 1, 3 and 5 semitones, so two choices remain when the last one is
        // excluded.
        r.mask = 0x0015;
        r.firstNote = 3;
        IntervalQuestion q = generateInterval(r, random, memory);
        ASSERT_NE(q.size, previous);
        previous = q.size;
    }
}

TEST(IntervalPlayer, HarmonicMelodicWithNamesAndMelodicFirstOnly) {
    IntervalQuestion q{true, 60, 67, 7, false, 0};
    RecordingSound harmonic;
    playInterval(q, {2, 3, 400, true, false}, harmonic);
    ASSERT_EQ(harmonic.events.size(), 5u);
    EXPECT_EQ(harmonic.events[0].velocity, 80);
    // The second note comes directly after the first with no pause between, so the two sound
    // together.
    EXPECT_EQ(harmonic.events[1].note, 67);
    // A note-on, 0x90, on channel 2.
    EXPECT_EQ(harmonic.events[0].status, 0x92);
    RecordingSound named;
    playInterval(q, {0, 1, 200, false, true}, named);
    ASSERT_EQ(named.events.size(), 7u);
    EXPECT_EQ(named.events[0].velocity, 94);
    EXPECT_EQ(named.events[3].ms, 50u);  // level 1's gap
    // The second note follows the gap, so here the notes are heard one after the other.
    EXPECT_EQ(named.events[4].note, 67);
    RecordingSound firstOnly;
    // With both flags off only the first note is played; the second is what the user has to find.
    playInterval(q, {0, 1, 200, false, false}, firstOnly);
    ASSERT_EQ(firstOnly.notesOn().size(), 1u);
    EXPECT_EQ(firstOnly.notesOn()[0].note, 60);
}

TEST(IntervalPrograms, RandomTimbreByLevelAndRememberedForReplays) {
    IntervalMemory memory;
    // Holds a single draw. Any further draw would give 0 and so pick the first program of the
    // table.
    ScriptedRandom random({10});
    EXPECT_EQ(intervalPrograms(true, 2, false, 5, random, memory), std::vector<std::uint8_t>{kMelodyPrograms[10]});
    // The replay must reuse the remembered program; a new draw would return another one. At level
    // 5 program 25 comes before it.
    EXPECT_EQ(intervalPrograms(true, 5, true, 5, random, memory), (std::vector<std::uint8_t>{25, kMelodyPrograms[10]}));
    EXPECT_EQ(intervalPrograms(false, 5, true, 5, random, memory), std::vector<std::uint8_t>{5});
    // A fixed program is remembered too and replaces the random one.
    EXPECT_EQ(memory.program, 5);
}

ChordLibrary library() {
    ChordLibrary lib;
    lib.piano[0] = {{67, 4, 3, 5, 0, 0}, "G6"};  // 67, 71, 74, 79
    lib.piano[1] = {{48, 4, 3, 0, 0, 0}, "C"};
    // Frets from the high string down; 100 marks a string that is not played.
    lib.guitar[0] = {{0, 1, 0, 2, 3, 100}, "C"};  // the open C shape
    // The last place in the library, which bit 29 selects.
    lib.piano[29] = {{60, 3, 4, 0, 0, 0}, "Cm"};
    return lib;
}

TEST(ChordGenerator, PianoChordAboveTheKeyboardMovesDownThreeSemitones) {
    ScriptedRandom random;
    ChordMemory memory;
    ChordRequest r;
    r.mask = 1;
    r.rootFixed = true;
    r.mode = InputMode::Piano;
    ChordQuestion c = generateChord(r, library(), random, memory);
    ASSERT_TRUE(c.valid);
    // The top note 79 lies above 76, the highest key, so the whole chord moves down by 3 and keeps
    // its shape.
    EXPECT_EQ(c.notes, (std::vector<int>{64, 68, 71, 76}));
    EXPECT_EQ(c.shift, -3);
    r.mode = InputMode::Name;  // Name is not bounded
    EXPECT_EQ(generateChord(r, library(), random, memory).notes, (std::vector<int>{67, 71, 74, 79}));
}

TEST(ChordGenerator, GuitarShapeAtFixedRootSoundsItsFretboardNotes) {
    ScriptedRandom random;
    ChordMemory memory;
    ChordRequest r;
    r.mask = 1;
    r.guitar = true;
    r.rootFixed = true;
    r.mode = InputMode::Guitar;
    ChordQuestion c = generateChord(r, library(), random, memory);
    ASSERT_TRUE(c.valid);
    // Frets 0, 1, 0, 2, 3 on open strings 64, 59, 55, 50, 45. The sixth string is silent, which
    // leaves five notes.
    EXPECT_EQ(c.notes, (std::vector<int>{64, 60, 55, 52, 48}));  // E4 C4 G3 E3 C3
}

TEST(ChordGenerator, RandomRootsStayOnTheirStringsAndKeys) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        common::SeededRandom random(seed);
        ChordMemory memory;
        ChordRequest r;
        // Most of these bits point to empty records or past the library, and still a filled chord
        // must be found each time.
        r.mask = 0xFFFFFFFFu;
        r.randomTimbre = seed % 2;
        r.mode = InputMode::Piano;
        ChordQuestion piano = generateChord(r, library(), random, memory);
        ASSERT_TRUE(piano.valid);
        ASSERT_GE(*std::min_element(piano.notes.begin(), piano.notes.end()), 48);
        ASSERT_LE(*std::max_element(piano.notes.begin(), piano.notes.end()), 76);
        r.guitar = true;
        r.mode = InputMode::Guitar;
        ChordQuestion guitar = generateChord(r, library(), random, memory);
        ASSERT_TRUE(guitar.valid);
        // The only guitar shape in the library sounds the first five strings, so note n lies on
        // string n. A shape that skips a string in between would need another list.
        const std::array<int, 5> strings = {0, 1, 2, 3, 4};
        for (std::size_t n = 0; n < guitar.notes.size(); ++n) {
            const int open = kOpenStrings[static_cast<std::size_t>(strings[n])] + 36;
            ASSERT_GE(guitar.notes[n], open) << "seed " << seed;
            // At most twelve frets above the open string.
            ASSERT_LE(guitar.notes[n], open + 12) << "seed " << seed;
        }
    }
}

TEST(ChordGenerator, EmptySelectionAndBitsPastTheLibraryGiveNoChord) {
    ScriptedRandom random;
    ChordMemory memory;
    ChordRequest r;
    r.mask = 0xC0000000u;  // bits 30 and 31
    EXPECT_FALSE(generateChord(r, library(), random, memory).valid);
    r.mask = 1u << 5;  // a record the file did not fill
    EXPECT_FALSE(generateChord(r, library(), random, memory).valid);
}

TEST(ChordPrograms, LevelZeroFansOutOverSixChannelsThatWrapWithinSixteen) {
    ScriptedRandom random({1, 2, 3, 4, 5, 6});
    auto fan = chordPrograms(true, 0, 13, 0, random);
    ASSERT_EQ(fan.size(), 6u);
    // The program change 0xC0 plus the channel: 13, 14 and 15, then 16 wraps to 0. Without the
    // wrap the sum would run into 0xD0, a different message.
    const std::vector<int> statuses = {0xCD, 0xCE, 0xCF, 0xC0, 0xC1, 0xC2};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(fan[k].status, statuses[k]);
        // Each channel takes its own draw, so the script 1 to 6 gives six different table entries.
        EXPECT_EQ(fan[k].program, kChordPrograms[k + 1]);
    }
    auto same = chordPrograms(false, 3, 15, 200, random);
    // Without random timbre all entries are equal, and 200 is limited to 127, the highest MIDI
    // program.
    for (const auto& pc : same) EXPECT_EQ(pc, (ProgramChange{0xCF, 127}));
}

TEST(ChordPlayer, TogetherArpeggioAndCreateTask) {
    ChordQuestion c{true, 0, false, {60, 64, 67}, 0};
    RecordingSound together;
    playChord(c, {4, 300, 100, false, false, true}, together);
    ASSERT_EQ(together.notesOn().size(), 3u);
    for (const auto& e : together.notesOn()) EXPECT_EQ(e.velocity, 75);
    EXPECT_EQ(together.notesOn()[0].status, 0x94);
    // The last event is a release, with its own velocity of 84.
    EXPECT_EQ(together.events.back().velocity, 84);

    RecordingSound arpeggio;
    // Guitar notes are stored from the high string down, so the arpeggio has to run backwards to
    // start at the lowest.
    ChordQuestion g{true, 0, true, {64, 60, 55}, 0};
    playChord(g, {0, 300, 100, true, false, true}, arpeggio);
    // Three events for each of the three notes.
    ASSERT_EQ(arpeggio.events.size(), 9u);
    EXPECT_EQ(arpeggio.events[0].note, 55);  // from the last string back
    EXPECT_EQ(arpeggio.events[0].velocity, 100);

    RecordingSound soprano;
    // The create task plays only the given note, here the highest; the others are left for the
    // user to find.
    playChord(c, {0, 300, 100, false, true, false}, soprano);
    ASSERT_EQ(soprano.notesOn().size(), 1u);
    EXPECT_EQ(soprano.notesOn()[0].note, 67);
}

TEST(Prompts, Texts) {
    // The last flag chooses the spelling of note 61: Db with flats, C# without.
    EXPECT_EQ(intervalPrompt(InputMode::Piano, false, 7, true, 61, true), " Find the \"Fifth\" below Db ");
    EXPECT_EQ(intervalPrompt(InputMode::Microphone, false, 1, false, 61, false),
              " Sing the \"Minor second\" above C# ");
    EXPECT_EQ(intervalPrompt(InputMode::Notation, true, 12, false, 60, false),
              " Find each note of this \"Octave\" interval ");
    // Naming the interval is the task here, so the prompt must stay empty and not give it away.
    EXPECT_EQ(intervalPrompt(InputMode::Name, true, 12, false, 60, false), "");
    // The create task counts only the notes still to be found and names the given one.
    EXPECT_EQ(chordPrompt(InputMode::Guitar, true, 2, true, 60, "C", false),
              " Find the 2 notes above C to get a \"C\" chord ");
    EXPECT_EQ(chordPrompt(InputMode::Microphone, false, 2, true, 60, "Cm", false),
              " Sing each note of this \"Cm\" chord ");
}

}  // namespace
