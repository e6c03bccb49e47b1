/*
 * Turns the pitches of six strings into a line of text. One note gives its name and two give their
 * interval; from three on, findRoot picks a root from the pairs, chordTones measures the other
 * strings against it, and analyse joins the names. Unplayed strings are skipped at each stage, and
 * a chord without a root leaves the text empty.
 */
#include "chordscope/chord_analyser.h"

#include <algorithm>
#include <cstdlib>

namespace chordscope {

namespace {

// intervalClass is the pair's distance in semitones modulo 12. With upperIsRoot the higher note is
// the root: pitches 40 and 45 are 5 apart, so 45 is chosen.
struct RootRule {
    int intervalClass;
    bool upperIsRoot;
};

// Priority order: each interval is followed by its inversion.
constexpr std::array<RootRule, 11> kRootTable{{
    {7, false},
    {5, true},
    {4, false},
    {9, true},
    {3, false},
    {8, true},
    {6, false},
    {2, true},
    {10, false},
    {1, true},
    {11, false},
}};
// One past the last row and equal to ChordRoot's initial priority, so any matching row beats
// "none".
constexpr int kNoPriority = static_cast<int>(kRootTable.size());

constexpr int kFifthClass = 7;

}  // namespace

int playedCount(const ChordPitches& pitches) {
    return static_cast<int>(std::count_if(pitches.begin(), pitches.end(), isPlayed));
}

// The C++ remainder takes the sign of the difference, hence the added 12: -5 stays -5, becomes 7,
// and the second remainder leaves 7.
int pitchClassOf(long long difference) { return static_cast<int>(((difference % 12) + 12) % 12); }

// Looks at each pair of played strings once and keeps the best row so far. Unisons and octaves
// have class 0, which no row lists, so a chord made only of them returns the default root,
// kNotPlayed.
ChordRoot findRoot(const ChordPitches& pitches) {
    ChordRoot best;
    for (int a = 0; a < kStringCount; ++a) {
        if (!isPlayed(pitches[a])) continue;
        for (int b = a + 1; b < kStringCount; ++b) {
            if (!isPlayed(pitches[b])) continue;
            const std::uint32_t lower = std::min(pitches[a], pitches[b]);
            const std::uint32_t dist = std::max(pitches[a], pitches[b]) - lower;
            const int cls = static_cast<int>(dist % 12);
            // With retuned strings a higher string can hold the lower note, so the root's string
            // is the one whose pitch is the root, not the pair's lower or upper string index.
            const int lowerString = pitches[a] <= pitches[b] ? a : b;
            const int upperString = lowerString == a ? b : a;
            for (int j = 0; j < kNoPriority; ++j) {
                if (kRootTable[j].intervalClass != cls) continue;
                const std::uint32_t candidate = kRootTable[j].upperIsRoot ? lower + dist : lower;
                bool take;
                // Applies when an even row meets its own inversion already chosen. With 40 and 45
                // giving root 45, a fifth 48-55 is refused because 48 lies above 45, while 40-47
                // would win. The last test keeps row 10 out, since 10 + 1 is also the value for
                // "none".
                if (best.priority == j + 1 && j % 2 == 0 && best.priority != kNoPriority) {
                    take = candidate <= best.pitch && dist <= 12;
                } else {
                    // Within one row the lower root wins; at equal pitch the later pair sets the
                    // string.
                    take = j < best.priority || (j == best.priority && candidate <= best.pitch);
                }
                if (take) {
                    best.priority = j;
                    best.pitch = candidate;
                    best.string = kRootTable[j].upperIsRoot ? upperString : lowerString;
                }
            }
        }
    }
    return best;
}

// Works in three passes whose order matters: classes above the root, then thirds, then repeats.
// Thirds are settled before repeats are removed, so that a ninth made from a second third can
// itself be dropped as a repeat.
ChordTones chordTones(const ChordPitches& pitches, const ChordRoot& root) {
    ChordTones tones;
    if (!isPlayed(root.pitch)) return tones;
    for (int s = 0; s < kStringCount; ++s) {
        if (s == root.string || !isPlayed(pitches[s])) continue;
        const int cls = pitchClassOf(static_cast<long long>(pitches[s]) - root.pitch);
        tones.toneClass[s] = cls == kFifthClass ? 0 : cls;
    }
    // The first third decides Major or minor; the same third again adds nothing, the other third
    // above it is the sharp ninth.
    for (int s = 0; s < kStringCount; ++s) {
        // A reference, so the change is seen by the rest of this pass and by the next one.
        int& cls = tones.toneClass[s];
        if (cls != 3 && cls != 4) continue;
        if (tones.thirdString < 0) {
            tones.thirdString = s;
        } else {
            cls = cls == tones.toneClass[tones.thirdString] ? 0 : kAugmentedNinthClass;
        }
    }
    // The lowest string keeps a repeated class and later ones become 0, which also ends the inner
    // scan.
    for (int s = 1; s < kStringCount; ++s) {
        int& cls = tones.toneClass[s];
        for (int earlier = 0; earlier < s && cls != 0; ++earlier) {
            if (tones.toneClass[earlier] == cls) cls = 0;
        }
    }
    return tones;
}

Analysis analyse(const ChordPitches& pitches, common::NoteNameStyle style) {
    Analysis result;
    result.played = playedCount(pitches);
    std::uint32_t first = kNotPlayed, last = kNotPlayed;
    for (std::uint32_t p : pitches) {
        if (!isPlayed(p)) continue;
        if (!isPlayed(first)) first = p;
        last = p;
    }
    if (result.played == 1) {
        result.text = common::noteName(first, style);
    } else if (result.played == 2) {
        // Subtracts the smaller from the larger because the pitches are unsigned. Pitches 40 and
        // 52 give 12 % 12 = 0, and an octave or unison is shown as a single note name.
        const int d = static_cast<int>((first > last ? first - last : last - first) % 12);
        result.text = d > 0 ? intervalName(d) : common::noteName(first, style);
    } else if (result.played >= 3) {
        result.root = findRoot(pitches);
        if (isPlayed(result.root.pitch)) {
            const ChordTones tones = chordTones(pitches, result.root);
            std::string text(common::noteName(result.root.pitch, style));
            text += ' ';
            // The third goes first, directly after the blank, whichever string holds it; the loop
            // below then skips it.
            if (tones.thirdString >= 0) text += chordToneName(tones.toneClass[tones.thirdString]);
            for (int s = 0; s < kStringCount; ++s) {
                const int cls = tones.toneClass[s];
                if (cls == 0 || s == tones.thirdString) continue;
                text += chordToneName(cls);
                text += ',';
            }
            text.pop_back();  // the trailing comma, or the blank when nothing follows the root
            result.text = std::move(text);
        }
    }
    // Only a chord proposes a name: the part of an interval's name after its blank ("third") is
    // no name for anything.
    const auto blank = result.text.find(' ');
    if (result.played >= 3 && blank != std::string::npos) result.proposedName = result.text.substr(blank + 1);
    return result;
}

std::string namedChordText(std::uint32_t rootPitch, const std::string& name, common::NoteNameStyle style) {
    if (!isPlayed(rootPitch)) return name;
    std::string text(common::noteName(rootPitch, style));
    if (!name.empty()) {
        text += ' ';
        text += name;
    }
    return text;
}

}  // namespace chordscope
