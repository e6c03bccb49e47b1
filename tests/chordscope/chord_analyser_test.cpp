#include "chordscope/chord_analyser.h"
#include "chord_fixtures.h"

#include <gtest/gtest.h>

using namespace chordscope;
using namespace chordscope::test;

namespace {

struct NamedChord {
    const char* what;
    ChordPitches pitches;
    const char* text;
};

constexpr common::NoteNameStyle kLetters{};

}  // namespace

TEST(ChordAnalyser, NamesNotesIntervalsAndChords) {
    const NamedChord cases[] = {
        {"nothing", tab("x x x x x x"), ""},
        {"one note", tab("x 3 x x x x"), "C"},
        {"open low E and B on the A string: a fifth", tab("0 2 x x x x"), "Fifth"},
        {"E2 and E3: an octave names the note", tab("0 x 2 x x x"), "E"},
        {"unison on two strings", tab("5 0 x x x x"), "A"},
        {"interval measured between the outer strings", tab("x 3 x x x 0"), "Major third"},
        {"C E G", tab("x 3 2 0 x x"), "C Major"},
        {"C E G A#", tab("x 3 2 0 x 6"), "C Major,7"},
        {"A C E", tab("x 0 x x 1 0"), "A minor"},
        {"C E G A", tab("x 3 2 0 x 5"), "C Major,6"},
        {"C G C", tab("x 3 x 0 1 x"), "C"},
        {"open C shape: doubled third adds nothing", tab("x 3 2 0 1 0"), "C Major"},
        {"open A minor shape", tab("x 0 2 2 1 0"), "A minor"},
        {"E7 shape", tab("0 2 0 1 0 0"), "E Major,7"},
        {"G7 shape", tab("3 2 0 0 0 1"), "G Major,7"},
        {"Dmaj7", tab("x x 0 2 2 2"), "D Major,7M"},
        {"added tones follow the third in string order", tab("x 3 2 2 3 3"), "C Major,6,9"},
        {"a major and a minor third: the later one is the sharp ninth", tab("x 3 2 0 4 x"), "C Major,9+"},
        {"fourth with its fifth close by: the fifth names the root", onStrings({at(C, 3), at(F, 3), at(G, 3)}), "C 4"},
        {"fourth with its fifth two octaves wide: the fourth names the root", onStrings({at(C, 3), at(F, 3), at(G, 4)}),
         "F 9"},
        {"three octaves: no interval names a root", tab("x 3 x 5 x 8"), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(analyse(c.pitches, kLetters).text, c.text) << c.what;
}

// Every inversion of the chords the root table is built for, voiced closely from the bass up.
// Where an inversion reads as another chord with the same notes, the case says which one.
TEST(ChordAnalyser, InversionsKeepTheirRoot) {
    const NamedChord cases[] = {
        {"C major, root position", onStrings({at(C, 3), at(E, 3), at(G, 3)}), "C Major"},
        {"C major, first inversion", onStrings({at(E, 3), at(G, 3), at(C, 4)}), "C Major"},
        {"C major, second inversion", onStrings({at(G, 3), at(C, 4), at(E, 4)}), "C Major"},
        {"A minor, root position", onStrings({at(A, 2), at(C, 3), at(E, 3)}), "A minor"},
        {"A minor, first inversion", onStrings({at(C, 3), at(E, 3), at(A, 3)}), "A minor"},
        {"A minor, second inversion", onStrings({at(E, 3), at(A, 3), at(C, 4)}), "A minor"},
        {"C7, root position", onStrings({at(C, 3), at(E, 3), at(G, 3), at(As, 3)}), "C Major,7"},
        {"C7, first inversion", onStrings({at(E, 3), at(G, 3), at(As, 3), at(C, 4)}), "C Major,7"},
        {"C7, second inversion", onStrings({at(G, 3), at(As, 3), at(C, 4), at(E, 4)}), "C Major,7"},
        {"C7, third inversion", onStrings({at(As, 3), at(C, 4), at(E, 4), at(G, 4)}), "C Major,7"},
        {"Cmaj7, root position", onStrings({at(C, 3), at(E, 3), at(G, 3), at(B, 3)}), "C Major,7M"},
        // E G B C: the fifth E-B outranks every interval that points at C; E minor with a flat sixth.
        {"Cmaj7, first inversion", onStrings({at(E, 3), at(G, 3), at(B, 3), at(C, 4)}), "E minor,6m"},
        {"Cmaj7, second inversion", onStrings({at(G, 3), at(B, 3), at(C, 4), at(E, 4)}), "C Major,7M"},
        {"Cmaj7, third inversion", onStrings({at(B, 3), at(C, 4), at(E, 4), at(G, 4)}), "C Major,7M"},
        {"Am7, root position", onStrings({at(A, 2), at(C, 3), at(E, 3), at(G, 3)}), "A minor,7"},
        // C E G A is C6, the same notes as Am7 over C.
        {"Am7, first inversion", onStrings({at(C, 3), at(E, 3), at(G, 3), at(A, 3)}), "C Major,6"},
        {"Am7, second inversion", onStrings({at(E, 3), at(G, 3), at(A, 3), at(C, 4)}), "A minor,7"},
        {"Am7, third inversion", onStrings({at(G, 3), at(A, 3), at(C, 4), at(E, 4)}), "A minor,7"},
        {"Csus4, root position", onStrings({at(C, 3), at(F, 3), at(G, 3)}), "C 4"},
        // F G C is Fsus2, the same notes as Csus4.
        {"Csus4, first inversion", onStrings({at(F, 3), at(G, 3), at(C, 4)}), "F 9"},
        {"Csus4, second inversion", onStrings({at(G, 3), at(C, 4), at(F, 4)}), "C 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(analyse(c.pitches, kLetters).text, c.text) << c.what;
}

TEST(ChordAnalyser, ChordsNameTheirRootInEveryNameSet) {
    struct Case {
        common::NoteNameStyle style;
        const char* bFlatMajor;
        const char* fSharpMinor;
    };
    const Case cases[] = {
        {{false, false}, "A# Major", "F# minor"},
        {{true, false}, "Bb Major", "Gb minor"},
        {{false, true}, "La# Major", "Fa# minor"},
        {{true, true}, "Sib Major", "Solb minor"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(analyse(tab("x 1 3 3 3 1"), c.style).text, c.bFlatMajor);
        EXPECT_EQ(analyse(tab("2 4 4 2 2 2"), c.style).text, c.fSharpMinor);
    }
}

TEST(ChordAnalyser, ProposesTheNameAfterTheRootForChordsOnly) {
    EXPECT_EQ(analyse(tab("x 3 2 0 x 6"), kLetters).proposedName, "Major,7");
    EXPECT_EQ(analyse(tab("x 3 x 0 1 x"), kLetters).proposedName, "");
    EXPECT_EQ(analyse(tab("x 3 2 x x x"), kLetters).proposedName, "");  // "Major third" is no chord name
}

TEST(ChordAnalyser, RootStringIsTheStringHoldingTheRootInCrossedTunings) {
    // The lowest string tuned up above the A string: a higher string now holds the lower note.
    Tuning crossed = kStandardTuning;
    crossed[0] = 28;  // E3
    // E3 on string 0 and C3 on string 1: the major third's root C is on string 1, and E stays the third.
    const ChordPitches c7 = tab("0 3 8 x x x", crossed);  // E3 C3 A#3
    const ChordRoot root = findRoot(c7);
    EXPECT_EQ(root.pitch, at(C, 3));
    EXPECT_EQ(root.string, 1);
    EXPECT_EQ(analyse(c7, kLetters).text, "C Major,7");

    // C3 on string 0 above A2 on string 1: the minor third keeps its "minor,".
    crossed[0] = 24;                                       // C3
    const ChordPitches am9 = tab("0 0 9 x x x", crossed);  // C3 A2 B3
    EXPECT_EQ(findRoot(am9).string, 1);
    EXPECT_EQ(analyse(am9, kLetters).text, "A minor,9");
}

TEST(ChordAnalyser, NotesFarBelowTheRootStillHaveAToneClass) {
    // Low string down an octave, high strings up an octave: E1 more than four octaves under A5, the
    // root of the fourth E-A.
    Tuning wide = kStandardTuning;
    wide[0] = 4;
    wide[4] = 47;
    wide[5] = 52;
    const ChordPitches chord = tab("0 x x x 10 9", wide);  // E1, A5, C#6
    EXPECT_EQ(findRoot(chord).pitch, at(A, 5));
    EXPECT_EQ(analyse(chord, kLetters).text, "A Major");
    EXPECT_EQ(pitchClassOf(-53), 7);
    EXPECT_EQ(pitchClassOf(-12), 0);
}

TEST(ChordAnalyser, AMajorSeventhAloneStillNamesItsRoot) {
    // Two pitch classes a major seventh apart, spread wider than an octave: the only interval there
    // is still names the root rather than leaving the line empty.
    const ChordPitches chord = onStrings({at(C, 3), at(C, 4), at(B, 5)});
    EXPECT_EQ(findRoot(chord).pitch, at(C, 3));
    EXPECT_EQ(analyse(chord, kLetters).text, "C 7M");
}

TEST(ChordAnalyser, NamedChordTextPutsTheRootBeforeTheName) {
    EXPECT_EQ(namedChordText(at(D, 3), "Major,7", kLetters), "D Major,7");
    EXPECT_EQ(namedChordText(at(D, 3), "", kLetters), "D");
    EXPECT_EQ(namedChordText(kNotPlayed, "My chord", kLetters), "My chord");
}

TEST(NoteNames, FourSetsAndTheIntervalAndToneNames) {
    auto all = [](common::NoteNameStyle style) {
        std::string joined;
        for (std::uint32_t p = 24; p < 36; ++p) joined += std::string(common::noteName(p, style)) + " ";
        return joined;
    };
    EXPECT_EQ(all({false, false}), "C C# D D# E F F# G G# A A# B ");
    EXPECT_EQ(all({false, true}), "Do Do# Re Re# Mi Fa Fa# Sol Sol# La La# Si ");
    EXPECT_EQ(all({true, false}), "C Db D Eb E F Gb G Ab A Bb B ");
    EXPECT_EQ(all({true, true}), "Do Reb Re Mib Mi Fa Solb Sol Lab La Sib Si ");
    EXPECT_EQ(intervalName(1), "Minor second");
    EXPECT_EQ(intervalName(6), "Augmented fourth");
    EXPECT_EQ(intervalName(11), "Major seventh");
    EXPECT_EQ(intervalName(12), "");
    EXPECT_EQ(chordToneName(kAugmentedNinthClass), "9+");
    EXPECT_EQ(chordToneName(12), "");
    EXPECT_EQ(chordToneName(-1), "");
}
