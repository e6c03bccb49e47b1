// Saving, recalling and deleting chords, through the session the window drives.
#include "chord_fixtures.h"
#include "chordscope/chordscope_session.h"

#include <gtest/gtest.h>

using namespace chordscope;
using namespace chordscope::test;

namespace {

struct Silent : MidiSink, Pause {
    int notes = 0;
    void shortMessage(std::uint32_t m) override { notes += (m & 0xF0) == 0x90 ? 1 : 0; }
    void wait(unsigned) override {}
};

class Library : public ::testing::Test {
protected:
    Silent silent;
    ChordPlayer player{silent, silent};
    Session session{player};

    void pressFrets(const char* frets) {
        const ChordPitches p = tab(frets, session.board().tuning());
        for (int s = 0; s < kStringCount; ++s)
            if (isPlayed(p[s])) session.pressAt({s, static_cast<int>(p[s] - session.board().tuning()[s])});
    }
    void tuneLowString(int semitones) {
        for (int i = 0; i < std::abs(semitones); ++i) ASSERT_TRUE(session.retune(0, semitones < 0 ? -1 : 1));
    }
};

}  // namespace

TEST(StoredChord, ShiftsDownTowardsTheLowestTuningByAtMost20) {
    // G major in the open position: every string is 12 or more above its lowest tuning.
    const ChordRecord g = storedChord(tab("3 2 0 0 0 3"), at(G, 2), "Major");
    EXPECT_EQ(g.pitch, (std::array<std::uint16_t, 6>{7, 11, 14, 19, 23, 31}));
    EXPECT_EQ(g.root, 7);
    // High up the neck the shift stops at 20.
    const ChordRecord high = storedChord(tab("x x 14 14 14 x"), at(E, 4), "x");
    EXPECT_EQ(high.pitch[2], 26 + 14 - 20);
    EXPECT_EQ(high.pitch[0], kStoredNotPlayed);
    // A chord without a root stores none.
    EXPECT_EQ(storedChord(tab("x 3 x 5 x 8"), kNotPlayed, "octaves").root, kStoredNotPlayed);
}

TEST_F(Library, RecallAfterRetuningTheLowStringKeepsTheChordPlayableAndItsRoot) {
    pressFrets("0 2 2 1 0 0");
    ASSERT_EQ(session.resultText(), "E Major");
    ASSERT_EQ(session.save().status, SaveStatus::Saved);
    const ChordPitches saved = session.board().pitches();

    struct Case {
        int lowStringShift;
        ChordPitches expected;
        const char* text;
    };
    const Case cases[] = {
        {0, saved, "E Major"},
        // Tuned down a tone: the low E moves to the second fret, nothing else changes.
        {-2, saved, "E Major"},
        // Tuned up three semitones the open string is G: the whole chord is raised to fit.
        {+3, onStrings({at(G, 2), at(D, 3), at(G, 3), at(B, 3), at(D, 4), at(G, 4)}), "G Major"},
    };
    for (const auto& c : cases) {
        session.standardTuning();
        tuneLowString(c.lowStringShift);
        ASSERT_EQ(session.recall(0), RecallStatus::Recalled) << c.lowStringShift;
        EXPECT_EQ(session.board().pitches(), c.expected) << c.lowStringShift;
        EXPECT_EQ(session.resultText(), c.text) << c.lowStringShift;
        EXPECT_EQ(session.nameText(), "Major");
        EXPECT_EQ(session.selected(), 0u);
        for (int s = 0; s < kStringCount; ++s) EXPECT_TRUE(session.board().positionOf(s)) << s;
    }
}

TEST_F(Library, ARecordThatWouldLeaveTheBoardIsRefused) {
    pressFrets("0 x x x x 14");  // E2 and F#5 (with a third note to make a chord)
    pressFrets("x x x 1 x x");
    ASSERT_EQ(session.save().status, SaveStatus::Saved);
    session.clear();
    pressFrets("x 3 x x x x");
    tuneLowString(+1);  // clears the board; the chord now needs the top string past fret 14
    pressFrets("x 3 x x x x");
    EXPECT_EQ(session.recall(0), RecallStatus::DoesNotFit);
    EXPECT_EQ(session.board().pitches(), tab("x 3 x x x x"));
    EXPECT_EQ(session.recall(5), RecallStatus::NoSuchChord);

    // A damaged record whose notes can never share the board is refused the same way.
    std::vector<std::uint8_t> file =
        encodeLibrary(std::vector<ChordRecord>{{{4, 999, 1000, 1000, 1000, 1000}, 4, "wild"}});
    session.load(std::nullopt, file);
    EXPECT_EQ(session.recall(0), RecallStatus::DoesNotFit);
}

TEST_F(Library, SaveNeedsAChordAndANameAndAddsNoTwin) {
    pressFrets("x 3 2 x x x");
    EXPECT_EQ(session.save().status, SaveStatus::NotAChord);
    pressFrets("x x x 0 x x");
    ASSERT_EQ(session.nameText(), "Major");
    session.setNameText("   ");
    EXPECT_EQ(session.save().status, SaveStatus::NoName);
    EXPECT_TRUE(session.library().records().empty());

    session.setNameText("  My C  ");
    EXPECT_EQ(session.save().status, SaveStatus::Saved);
    EXPECT_EQ(session.save().status, SaveStatus::AlreadySaved);
    ASSERT_EQ(session.library().records().size(), 1u);
    EXPECT_EQ(session.library().records()[0].name, "My C");

    // The same name over other notes is kept apart by a number.
    session.pressAt({3, 0});
    session.pressAt({3, 2});  // C E A
    session.setNameText("My C");
    const SaveResult second = session.save();
    EXPECT_EQ(second.status, SaveStatus::Saved);
    EXPECT_EQ(second.name, "My C (2)");
    EXPECT_EQ(session.nameText(), "My C (2)");
    session.setNameText("My C (2)");
    EXPECT_EQ(session.save().status, SaveStatus::AlreadySaved);
    session.setNameText("My C");
    EXPECT_EQ(session.save().status, SaveStatus::AlreadySaved);  // "My C (2)" already holds these notes

    // A long name is cut to the name box's 23 characters, numbered names too.
    session.pressAt({3, 4});
    session.setNameText(std::string(30, 'n'));
    EXPECT_EQ(session.save().name, std::string(23, 'n'));
    session.pressAt({3, 5});
    session.setNameText(std::string(23, 'n'));
    EXPECT_EQ(session.save().name, std::string(19, 'n') + " (2)");
}

TEST(ChordLibrary, StopsAt999Chords) {
    ChordLibrary library;
    library.assign(std::vector<ChordRecord>(kMaxChords, ChordRecord{{1000, 12, 14, 19, 1000, 1000}, 12, "c"}));
    EXPECT_EQ(library.save(tab("x 3 2 0 x x"), at(C, 3), "new").status, SaveStatus::Full);
    EXPECT_EQ(library.records().size(), kMaxChords);
    EXPECT_EQ(baseChordName("Blues (12)"), "Blues");
    EXPECT_EQ(baseChordName("(2)"), "(2)");
    EXPECT_EQ(baseChordName("A (b)"), "A (b)");
}

TEST_F(Library, DeleteRemovesTheSelectedChordAndClearsTheLine) {
    pressFrets("x 3 2 0 x x");
    session.setNameText("one");
    session.save();
    session.pressAt({3, 0});
    session.pressAt({3, 2});
    session.setNameText("two");
    session.save();
    session.pressAt({3, 2});  // a change of the chord clears the list selection
    EXPECT_FALSE(session.selected());
    EXPECT_FALSE(session.removeSelected());
    ASSERT_EQ(session.recall(0), RecallStatus::Recalled);
    EXPECT_TRUE(session.removeSelected());
    ASSERT_EQ(session.library().records().size(), 1u);
    EXPECT_EQ(session.library().records()[0].name, "two");
    EXPECT_FALSE(session.selected());
    EXPECT_EQ(session.resultText(), "");
}

TEST_F(Library, FilesRoundTripThroughTheSession) {
    tuneLowString(-2);
    session.setFlats(true);
    session.setProgram(25);
    session.setProgram(200);  // ignored
    session.setPlayMode(PlayMode::ArpeggioFast);
    pressFrets("x 1 3 3 3 1");
    session.setNameText("Bb");
    session.save();
    const auto options = session.optionsBytes();
    const auto library = session.libraryBytes();

    Silent other;
    ChordPlayer player2(other, other);
    Session again(player2);
    const auto report = again.load(options, library);
    EXPECT_FALSE(report.optionsRepaired);
    EXPECT_FALSE(report.libraryDamaged);
    EXPECT_EQ(again.board().tuning()[0], 14);
    EXPECT_TRUE(again.options().useFlats);
    EXPECT_EQ(again.options().program, 25u);
    EXPECT_EQ(again.options().playMode, PlayMode::ArpeggioFast);
    // A recalled chord comes back in its lowest place on the board: the barre at the first fret
    // returns as the open A shape, named by its new root.
    ASSERT_EQ(again.recall(0), RecallStatus::Recalled);
    EXPECT_EQ(again.board().pitches(), tab("x 0 2 2 2 0", again.board().tuning()));
    EXPECT_EQ(again.resultText(), "A Bb");

    // Missing files: standard tuning, default options, an empty library.
    const auto fresh = again.load(std::nullopt, std::nullopt);
    EXPECT_FALSE(fresh.optionsRepaired || fresh.libraryDamaged);
    EXPECT_EQ(again.board().tuning(), kStandardTuning);
    EXPECT_EQ(again.options().program, 0u);
    EXPECT_TRUE(again.library().records().empty());
}
