// What a left press on a name sounds: nothing at the hard levels, a held note for a melody name,
// the interval from the question's first note in its direction, and a library chord moved as far
// as the question's chord (MIDI only for harmony).
#include <gtest/gtest.h>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/name_examples.h"

using namespace trainer;
using namespace trainer::drills;
using drills_test::RecordingSound;
using drills_test::SoundEvent;

namespace {

std::vector<int> notesOn(const RecordingSound& sound) {
    std::vector<int> notes;
    for (const auto& e : sound.notesOn()) notes.push_back(e.note);
    return notes;
}

TEST(NameExample, HardLevelsSoundNothing) {
    for (int level : {0, 1, 2}) {
        RecordingSound sound;
        NameExample e;
        e.level = level;
        EXPECT_TRUE(playNameExample(e, sound).empty());
        EXPECT_TRUE(sound.events.empty()) << level;
    }
}

TEST(NameExample, MelodyNameHoldsItsNoteAtTheDefaultVelocity) {
    RecordingSound sound;
    NameExample e;
    e.noteOfName = 64;
    e.channel = 2;
    EXPECT_EQ(playNameExample(e, sound), std::vector<int>{64});
    ASSERT_EQ(sound.events.size(), 1u);
    EXPECT_EQ(sound.events[0].status, 0x92);
    EXPECT_EQ(sound.events[0].velocity, 94);
}

TEST(NameExample, IntervalFollowsTheQuestionsDirectionAndKind) {
    struct Case {
        bool descending, harmonic, midi;
        std::vector<int> notes;
        std::vector<std::uint32_t> pauses;
    };
    for (const Case& c : {Case{false, false, true, {60, 67}, {400, 200, 400}},  // fifth up, one after the other
                          Case{true, false, false, {60, 53}, {400, 200, 400}},  // fifth down, even on the speaker
                          Case{false, true, true, {60, 67}, {700}},             // together for 700 ms
                          Case{false, true, false, {}, {}}}) {                  // no harmony on the speaker
        RecordingSound sound;
        NameExample e;
        e.drill = DrillType::Intervals;
        e.item = 6;  // "Fifth"
        e.firstNote = 60;
        e.descending = c.descending;
        e.harmonic = c.harmonic;
        e.midi = c.midi;
        EXPECT_TRUE(playNameExample(e, sound).empty()) << "nothing held after an interval";
        EXPECT_EQ(notesOn(sound), c.notes);
        std::vector<std::uint32_t> pauses;
        for (const auto& ev : sound.events)
            if (ev.kind == SoundEvent::Pause) pauses.push_back(ev.ms);
        EXPECT_EQ(pauses, c.pauses);
    }
}

TEST(NameExample, ChordIsMovedLikeTheQuestionAndHeldAtThreeQuartersVolume) {
    ChordLibrary library;
    library.piano[4] = {{48, 4, 3, 0, 0, 0}, "C"};  // C E G from C3
    library.guitar[4] = {{0, 1, 0, 2, 3, kStringNotPlayed}, "C"};
    RecordingSound sound;
    NameExample e;
    e.drill = DrillType::Chords;
    e.item = 4;
    e.chords = &library;
    e.chordShift = 2;
    e.volume = 100;
    EXPECT_EQ(playNameExample(e, sound), (std::vector<int>{50, 54, 57}));
    for (const auto& ev : sound.notesOn()) EXPECT_EQ(ev.velocity, 75);

    EXPECT_EQ(chordRecordNotes(library.guitar[4], true, 0), (std::vector<int>{64, 60, 55, 52, 48}));
    EXPECT_TRUE(chordRecordNotes(library.piano[5], false, 0).empty()) << "an unfilled record";

    RecordingSound arpeggio;
    e.arpeggio = true;
    EXPECT_TRUE(playNameExample(e, arpeggio).empty());
    EXPECT_EQ(notesOn(arpeggio), (std::vector<int>{50, 54, 57}));
    e.midi = false;
    RecordingSound speaker;
    playNameExample(e, speaker);
    EXPECT_TRUE(speaker.events.empty()) << "chords only through MIDI";
}

TEST(NameExample, OutOfRangeItemsSoundNothing) {
    ChordLibrary library;
    for (auto [drill, item] :
         {std::pair{DrillType::Intervals, 12}, {DrillType::Intervals, -1}, {DrillType::Chords, 30}}) {
        RecordingSound sound;
        NameExample e;
        e.drill = drill;
        e.item = item;
        e.chords = &library;
        playNameExample(e, sound);
        EXPECT_TRUE(sound.events.empty());
    }
}

}  // namespace
