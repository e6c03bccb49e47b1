// The "x" slots of the answer-name box and the staff follow the question asked (a custom melody's
// length, a chord's notes), chord notes found on the staff take columns of their own, and the staff
// takes no note once the answer is complete.
#include <gtest/gtest.h>

#include <string>

#include "drills_answers_fakes.h"
#include "trainer/drills/answer_flow.h"
#include "trainer/drills/answer_slots.h"

namespace trainer::drills {
namespace {

using answers_test::AnswerRig;
using answers_test::Log;

// The first AnswerSlots number counts the places in the answer-name box, the second the columns on
// the staff. Before any question they come from the level's setting; once one is asked, from the
// melody held in the engine.
TEST(AnswerSlots, AMelodyHasTheSlotsOfTheMelodyAsked) {
    AnswerRig r(DrillType::Melody);
    r.state.config.melodyNoteCount[3] = 4;
    EXPECT_EQ((AnswerSlots{4, 4}), answerSlots(r.engine, r.state)) << "before a question: the level's length";
    r.state.config.melodySource = 3;  // the selected custom melody, longer than the level's setting
    r.state.melodies = {MelodyRecord{3, {60, 62, 64, 65, 67, 69}, "six"}, MelodyRecord{3, {60}, "one"}};
    // The six-note melody gives {6, 6}, beyond the 4 set for the level. The one-note melody gives
    // {1, 0}: one name to find and no staff column. The selection is changed before each ask(),
    // because the slots are taken from the question asked.
    for (const auto& [selected, slots] : {std::pair{0, AnswerSlots{6, 6}}, {1, AnswerSlots{1, 0}}}) {
        r.state.customMelodySelected = selected;
        ASSERT_TRUE(r.ask());
        EXPECT_EQ(slots, answerSlots(r.engine, r.state)) << "custom melody " << selected;
    }
}

// Leaves one possible chord: mask 1 << 2 has only bit 2 set, which matches piano[2], the entry
// filled here. Every question of this rig therefore has the four notes the tests count on.
struct ChordSlotRig : AnswerRig {
    explicit ChordSlotRig(InputMode mode, bool create) : AnswerRig(DrillType::Chords) {
        state.chords.piano[2] = {{48, 4, 3, 3, 0, 0}, "C7"};  // four notes
        state.config.chordMask[3] = 1 << 2;
        state.config.chordRootFixed = 1;
        state.config.chordMelodyVoice = 1;  // the create task gives the bass
        state.config.setModeOf(DrillType::Chords, mode);
        state.config.autoStart = 0;
        state.chordArpeggio = create;
    }
};

TEST(AnswerSlots, AChordHasASlotPerNoteToFindAndAStaffColumnPerNote) {
    const struct {
        InputMode mode;
        bool create;
        AnswerSlots slots;
    } cases[] = {
        {InputMode::Piano, false, {4, 4}},
        {InputMode::Piano, true, {3, 4}},  // the given bass is not entered
        {InputMode::Notation, true, {3, 4}},
        {InputMode::Name, true, {4, 4}},  // with names the chord is played whole
    };
    for (const auto& c : cases) {
        ChordSlotRig r(c.mode, c.create);
        // Unlike a melody, a chord has no length set by the level, so both counts are zero until
        // one is asked.
        EXPECT_EQ(AnswerSlots{}, answerSlots(r.engine, r.state)) << "no chord asked yet";
        ASSERT_TRUE(r.ask());
        ASSERT_EQ(4u, r.engine.chord.notes.size());
        EXPECT_EQ(c.slots, answerSlots(r.engine, r.state))
            << "input " << static_cast<int>(c.mode) << (c.create ? ", create task" : "");
    }
}

// A note's column is its index in the chord. In the create task index 0 is the given bass, so
// answering starts at 1 and the marks must fall in columns 1, 2 and 3.
TEST(AnswerSlots, ChordNotesOnTheStaffTakeTheColumnsAfterTheGivenOne) {
    for (const bool create : {false, true}) {
        ChordSlotRig r(InputMode::Notation, create);
        ASSERT_TRUE(r.ask());
        const std::vector<int> notes = r.engine.chord.notes;
        Log marks;
        for (std::size_t k = create ? 1 : 0; k < notes.size(); ++k) {
            ASSERT_TRUE(answerChordNote(r.context, notes[k]));
            // Line marks are collected along with staff marks although only staff marks are
            // expected, so a mark drawn in the wrong place fails the comparison.
            for (const std::string& e : r.log)
                if (e.rfind("mark staff", 0) == 0 || e.rfind("mark line", 0) == 0) marks.push_back(e);
            r.log.clear();
        }
        const int first = create ? 1 : 0;
        Log expected;
        for (std::size_t k = static_cast<std::size_t>(first); k < notes.size(); ++k)
            expected.push_back("mark staff " + std::to_string(k) + " " + std::to_string(notes[k]));
        EXPECT_EQ(expected, marks) << (create ? "create task" : "recognise");
    }
}

// The staff closes with the last missing note, here the second of two, and opens again with the
// next question.
TEST(AnswerSlots, TheStaffTakesNotesOnlyWhileTheAnswerIsOpen) {
    AnswerRig r(DrillType::Melody);
    r.state.config.setModeOf(DrillType::Melody, InputMode::Notation);
    r.state.config.melodyNoteCount[3] = 2;
    r.state.config.autoStart = 0;
    EXPECT_FALSE(staffTakesNotes(r.engine, r.state)) << "nothing asked";
    ASSERT_TRUE(r.ask());
    EXPECT_TRUE(staffTakesNotes(r.engine, r.state));
    const std::vector<int> notes = r.engine.melodyNotes;
    ASSERT_TRUE(answerMelodyNote(r.context, notes[0]));
    EXPECT_TRUE(staffTakesNotes(r.engine, r.state)) << "one of two notes found";
    ASSERT_TRUE(answerMelodyNote(r.context, notes[1]));
    EXPECT_FALSE(staffTakesNotes(r.engine, r.state)) << "the melody is complete";
    // A fresh question must be open before the drill is switched. With the completed one the staff
    // would be closed anyway, and the last check would prove nothing about the drill.
    ASSERT_TRUE(r.ask());
    r.state.drillType = DrillType::Intervals;
    EXPECT_FALSE(staffTakesNotes(r.engine, r.state)) << "the melody's question does not open the intervals' staff";
}

}  // namespace
}  // namespace trainer::drills
