// What the user sees after clicks, transposes and option changes.
#include "chord_fixtures.h"
#include "chordscope/chordscope_session.h"

#include <gtest/gtest.h>

using namespace chordscope;
using namespace chordscope::test;

namespace {

// Keeps the raw messages in order and returns from wait at once, so playing takes no real time.
struct Counting : MidiSink, Pause {
    std::vector<std::uint32_t> messages;
    void shortMessage(std::uint32_t m) override { messages.push_back(m); }
    void wait(unsigned) override {}
};

// Members are built in the order they are declared: the player needs the sink and the session
// needs the player, so this order must stay.
class SessionTest : public ::testing::Test {
protected:
    Counting sink;
    ChordPlayer player{sink, sink};
    Session session{player};
};

}  // namespace

// The three clicks give C (21 + 3 = 24), E (26 + 2 = 28) and G (31). One note shows its name, two
// show their interval and three the root with the chord's name. The name box stays empty for an
// interval, and holds the name without its root for a chord.
TEST_F(SessionTest, ClicksBuildTheChordAndNameIt) {
    session.pressAt({1, 3});
    EXPECT_EQ(session.resultText(), "C");
    session.pressAt({2, 2});
    EXPECT_EQ(session.resultText(), "Major third");
    EXPECT_EQ(session.nameText(), "");
    session.pressAt({3, 0});
    EXPECT_EQ(session.resultText(), "C Major");
    EXPECT_EQ(session.nameText(), "Major");
    // The touched note sounds at velocity 94 and stops on release.
    EXPECT_EQ(sink.messages.back(), common::midi::noteOn(kMidiChannel, 55, kTouchVelocity));
    session.release();
    EXPECT_EQ(sink.messages.back(), common::midi::noteOff(kMidiChannel, 55));
    // Clicking the marked position again leaves the string unplayed.
    session.pressAt({3, 0});
    EXPECT_EQ(session.board().pitches()[3], kNotPlayed);
    EXPECT_EQ(session.resultText(), "Major third");
    session.clear();
    EXPECT_EQ(session.resultText(), "");
    EXPECT_EQ(playedCount(session.board().pitches()), 0);
}

// The press on string 0 both sounds and sets a note. Drags only sound: they end the previous key
// before starting the next, and send no second program change.
TEST_F(SessionTest, DraggingSoundsEachNewPositionWithoutChangingTheChord) {
    session.pressAt({0, 0});  // E2, key 40
    session.dragTo({0, 1});
    session.dragTo({1, 0});  // A2, key 45
    session.release();
    using namespace common::midi;
    // The open strings are 16 and 21 on the board, which are keys 40 and 45 here, and fret 1 on
    // the low string is 41.
    EXPECT_EQ(sink.messages, (std::vector<std::uint32_t>{programChange(kMidiChannel, 0), noteOn(kMidiChannel, 40, 94),
                                                         noteOff(kMidiChannel, 40), noteOn(kMidiChannel, 41, 94),
                                                         noteOff(kMidiChannel, 41), noteOn(kMidiChannel, 45, 94),
                                                         noteOff(kMidiChannel, 45)}));
    EXPECT_EQ(session.board().pitches()[0], 16u);  // only the press chose a note
    EXPECT_EQ(session.board().pitches()[1], kNotPlayed);
}

// A name typed by the user must survive a transpose; only the root in front of it is worked out
// again.
TEST_F(SessionTest, TransposeKeepsTheNameUnderTheNewRoot) {
    session.pressAt({1, 3});
    session.pressAt({2, 2});
    session.pressAt({3, 0});
    session.setNameText("campfire");
    EXPECT_TRUE(session.transpose(+1));
    EXPECT_EQ(session.resultText(), "C# campfire");
    EXPECT_TRUE(session.rootShown());  // the chord was played
    // After the step up, string 1 holds the root C# and string 2 holds the third, so only the
    // first counts as a root note.
    EXPECT_TRUE(session.isRootNote(1));
    EXPECT_FALSE(session.isRootNote(2));
    // Switching to flats respells the root at once and leaves the typed name alone.
    session.setFlats(true);
    EXPECT_EQ(session.resultText(), "Db campfire");
    EXPECT_TRUE(session.transpose(-1));
    EXPECT_FALSE(session.transpose(-1));  // the G string is open again: no room below
    EXPECT_EQ(session.resultText(), "C campfire");

    // Flats are still on here, so the lone C on string 4 reads as Db after one step up.
    session.clear();
    session.pressAt({4, 1});
    EXPECT_TRUE(session.transpose(+1));
    EXPECT_EQ(session.resultText(), "Db");  // the single note's name
    session.clear();
    EXPECT_FALSE(session.transpose(+1));  // no notes: nothing happens
    EXPECT_EQ(session.resultText(), "");
}

// The clicks give 22, 29, 34 and 38, that is A#, F, A# and D. Both switches act on the text
// already shown, without another click, and they combine: La# becomes Sib when flats are added to
// syllables.
TEST_F(SessionTest, NameSetChangesRenameWhatIsShown) {
    session.pressAt({1, 1});
    session.pressAt({2, 3});
    session.pressAt({3, 3});
    session.pressAt({4, 3});
    EXPECT_EQ(session.resultText(), "A# Major");
    session.setItalianNames(true);
    EXPECT_EQ(session.resultText(), "La# Major");
    session.setFlats(true);
    EXPECT_EQ(session.resultText(), "Sib Major");
}

// Lowering the string from 16 to 15 makes its open note D#, since 15 % 12 = 3. The chord is
// cleared by a single retune and also by the return to standard tuning.
TEST_F(SessionTest, RetuningClearsTheChord) {
    session.pressAt({0, 3});
    EXPECT_TRUE(session.retune(0, -1));
    EXPECT_EQ(session.resultText(), "");
    EXPECT_EQ(session.board().tuning()[0], 15);
    session.pressAt({0, 0});
    EXPECT_EQ(session.resultText(), "D#");
    session.standardTuning();
    EXPECT_EQ(session.board().tuning(), kStandardTuning);
    EXPECT_EQ(playedCount(session.board().pitches()), 0);
}
