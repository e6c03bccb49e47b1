// Our chord names against an independent chord-identification library (tonal's Chord.detect),
// on chords voiced from the bass up on the standard-tuned fretboard. The table is generated once
// by generate_tonal_reference.mjs and committed.
//
// For each chord the root we name must be the tonic of one of the library's candidates, and the
// tones we list after the root must be that candidate's intervals in our words. Where the library
// has a single candidate the chord is unambiguous and ours must be that one. Every chord that does
// not agree must be listed, by type and inversion, in kKnownDivergences with the reason; the
// analysis does not depend on the key, so a reason holds for all twelve roots.
#include "chordscope/chord_analyser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace chordscope;

namespace {

struct ReferenceChord {
    const char* type;
    int inversion;
    ChordPitches pitches;
    const char* notes;
    const char* candidates;
};

const ReferenceChord kReference[] = {
#include "tonal_reference.inc"
};

struct Candidate {
    std::string symbol;
    int tonic = -1;
    std::multiset<std::string> tones;  // in our words
};

// The library's interval names, in the words our chord names use after the root.
std::string ourWordFor(const std::string& interval) {
    static const std::map<std::string, std::string> words = {
        {"1P", ""},    {"8P", ""},   {"5P", ""},    {"2m", "9-"},    {"9m", "9-"},    {"2M", "9"},
        {"9M", "9"},   {"2A", "9+"}, {"9A", "9+"},  {"3m", "minor"}, {"3M", "Major"}, {"4P", "4"},
        {"11P", "4"},  {"4A", "4+"}, {"11A", "4+"}, {"5d", "4+"},    {"5A", "6m"},    {"6m", "6m"},
        {"13m", "6m"}, {"6M", "6"},  {"13M", "6"},  {"7d", "6"},     {"7m", "7"},     {"7M", "7M"},
    };
    const auto it = words.find(interval);
    return it == words.end() ? "?" + interval : it->second;
}

std::vector<Candidate> parseCandidates(const std::string& text) {
    std::vector<Candidate> out;
    std::istringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ';')) {
        Candidate c;
        std::istringstream fields(entry);
        std::string tonic, intervals;
        std::getline(fields, c.symbol, '|');
        std::getline(fields, tonic, '|');
        std::getline(fields, intervals);
        c.tonic = std::stoi(tonic);
        std::istringstream each(intervals);
        std::string interval;
        while (each >> interval) {
            const std::string word = ourWordFor(interval);
            if (!word.empty()) c.tones.insert(word);
        }
        out.push_back(std::move(c));
    }
    return out;
}

// "C Major,7,9+" -> {"Major", "7", "9+"}.
std::multiset<std::string> ourTones(const std::string& text) {
    std::multiset<std::string> tones;
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return tones;
    std::istringstream rest(text.substr(blank + 1));
    std::string tone;
    while (std::getline(rest, tone, ',')) tones.insert(tone);
    return tones;
}

// Chords whose name differs from every candidate of the library, by "type/inversion".
// In every case but the sharp ninth, the voicing holds a perfect fifth that does not stand on the
// chord's tonic, and a fifth is the first row of our root table: we name the same notes from that
// fifth's lower note, a reading the library does not offer.
const std::map<std::string, std::string> kKnownDivergences = {
    {"maj7/1", "E G# B D# over G#: the fifth G#-D# names G# minor with a flat sixth (E)"},
    {"maj9/1", "G# B D# E F#: the fifth G#-D# names G# minor,6m,7"},
    {"maj9/2", "B D# E F# G#: the fifth B-F# names B major with a fourth (E) and sixth (G#)"},
    {"9/1", "G# B D E F#: the only fifth is B-F#, so B minor with sixth G# and fourth E"},
    {"9/2", "B D E F# G#: the only fifth is B-F#, so B minor with fourth E and sixth G#"},
    {"m9/1", "G B D E F#: the fifth G-D (lower than B-F#) names G major with sixth E and major seventh F#"},
    {"m9/2", "B D E F# G: the fifth B-F# names B minor with fourth E and flat sixth G"},
    {"add9/1", "G# B E F#: the fifth B-F# names B (no third) with sixth G# and fourth E"},
    {"add9/2", "B E F# G#: the fifth B-F# names B (no third) with fourth E and sixth G#"},
    {"madd9/1", "G B E F#: the fifth B-F# names B (no third) with flat sixth G and fourth E"},
    {"madd9/2", "B E F# G: the fifth B-F# names B (no third) with fourth E and flat sixth G"},
    {"7sus4/2", "B D E A: the fifth D-A, no wider than an octave, displaces the fourth B-E; D6/9 without its third"},
    {"7sus4/3", "D E A B: the fifth D-A names D with ninth E and sixth B; D6/9 without its third"},
    {"dim/2", "A# E G: no fifth; the major sixth A#-G outranks the minor third E-G, so G minor sixth without "
              "its fifth, the same notes as E diminished over A#"},
    // Both thirds of E sound; the one lower in the voicing is taken as the third and the other
    // becomes "9+". Where G lies below G# we say E minor with a sharp ninth (G#) instead of E major
    // with a sharp ninth (G); the root is the same.
    {"7#9/2", "B D E G G#: G below G# is taken as the third"},
    {"7#9/3", "D E G G# B: G below G# is taken as the third"},
    {"7#9/4", "E G G# B D: G below G# is taken as the third"},
};

}  // namespace

TEST(ChordReference, AgreesWithTheReferenceLibraryOrTheDifferenceIsExplained) {
    std::map<std::string, std::string> unexplained;  // key -> one example
    std::set<std::string> seenDivergent;
    int compared = 0, unambiguous = 0;
    for (const auto& ref : kReference) {
        const std::vector<Candidate> candidates = parseCandidates(ref.candidates);
        if (candidates.empty()) continue;  // the library names nothing
        ++compared;
        if (candidates.size() == 1) ++unambiguous;
        const Analysis ours = analyse(ref.pitches, common::NoteNameStyle{});
        const int root = isPlayed(ours.root.pitch) ? static_cast<int>(ours.root.pitch % 12) : -1;
        const auto tones = ourTones(ours.text);
        const bool agrees = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const Candidate& c) { return c.tonic == root && c.tones == tones; });
        if (agrees) continue;
        const std::string key = std::string(ref.type) + "/" + std::to_string(ref.inversion);
        seenDivergent.insert(key);
        if (!kKnownDivergences.contains(key) && !unexplained.contains(key)) {
            unexplained[key] = std::string(ref.notes) + ": ours \"" + ours.text + "\", reference " + ref.candidates;
        }
    }
    for (const auto& [key, example] : unexplained) ADD_FAILURE() << "unexplained divergence " << key << "  " << example;
    for (const auto& [key, why] : kKnownDivergences) {
        EXPECT_TRUE(seenDivergent.contains(key)) << key << " is listed as diverging but now agrees";
    }
    EXPECT_GT(compared, 900);
    EXPECT_GT(unambiguous, 100);
    std::cout << compared << " chords compared, " << unambiguous << " unambiguous, " << seenDivergent.size()
              << " type/inversion groups diverge (explained)\n";
}
