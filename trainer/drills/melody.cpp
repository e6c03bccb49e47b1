/*
 * Builds melodies by a bounded random walk, picks stored ones, and plays note lists.
 * generateMelody lists the scale's pitches upward from the tonic, places a first note in a window
 * set by input, level and key, then moves through that list by index. Its notes and those of
 * pickCustomMelody are generator pitches (MIDI - 36), while playMelody expects internal numbers
 * (MIDI - 35), so 1 has to be added in between. MelodyMemory lets the next question avoid the last
 * first note or random pick where there is another choice.
 */
#include "trainer/drills/melody.h"

#include <algorithm>
#include <cstdlib>

#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

namespace {

std::vector<int> classesOf(std::uint16_t mask) {
    std::vector<int> classes;
    for (int k = 0; k < 12; ++k)
        if (mask & (1u << k)) classes.push_back(k);
    return classes;
}

}  // namespace

Melody generateMelody(const MelodyRequest& request, common::RandomSource& random, MelodyMemory& memory) {
    Melody melody;
    const std::vector<int> classes = classesOf(request.pitchClasses);
    const int p = static_cast<int>(classes.size());
    // A leap draws 0..P-2 indexes, a walk needs a second class to move to.
    if (p == 0) {
        melody.problem = MelodyProblem::NoPitchClass;
        return melody;
    }
    if (p == 1 && request.noteCount > 1) {
        melody.problem = MelodyProblem::SingleClass;
        return melody;
    }
    const int level = std::clamp(request.level, 0, 6);
    const int key = request.key >= 0 && request.key <= 12 ? request.key : 0;
    const bool name = request.mode == InputMode::Name;
    const bool microphone = request.mode == InputMode::Microphone;
    const bool easy = level >= 4;

    int span = 2;
    // Keys 6..9 keep the higher octave because their base below is not raised; the easy guitar
    // windows then start at 9..20, one pitch per key.
    if (request.mode == InputMode::Guitar && easy) span = (key < 6 || key > 9) ? 1 : 2;

    int tonic;
    if (name) tonic = key ? key - 1 : 0;
    else if (key) tonic = key - 1;
    else if (easy) tonic = 0;
    else tonic = static_cast<int>(random.below(12));
    melody.tonic = tonic;

    std::vector<int>& u = melody.candidates;
    for (int n = tonic; n <= 127; ++n)
        if (request.pitchClasses & (1u << ((n - tonic) % 12))) u.push_back(n);

    int low = 12 * span - 12, high = 28 + 12 * span - 12;
    if (easy || name) {
        int base = key ? key - 1 : tonic;
        // The lowest five tonics go up an octave: key 1 gives base 12 and, with span 2, the window
        // 24..35, MIDI 60..71.
        if (base <= 4) base += 12;
        low = base + 12 * span - 12;
        high = base + 11 + 12 * span - 12;
    }

    // The first note: a pitch class other than the last melody's first.
    std::size_t q = random.below(static_cast<std::uint32_t>(p));
    int first = tonic + classes[q];
    // Compares pitches before octave placement. With tonic 2 and classes 0, 4, 7, a second 6 in a
    // row steps down to 2; at position 0 it steps up instead.
    if (first == memory.previousFirst && p > 1) {
        q = q == 0 ? 1 : q - 1;
        first = tonic + classes[q];
    }
    memory.previousFirst = first;

    if (!microphone) {
        first += 12 * span;
        if (first > high) first -= 12;
        // In the wide window 12..40 a high first note drops an octave half the time: 38 may become
        // 26. A one-octave window is too narrow for this to apply.
        if (level <= 3 && first > low + 16 && random.below(2) == 0) first -= 12;
    } else {
        // The first note lands in the octave above the voice's lowest pitch, and the walk gets two
        // octaves: 27 gives a start in 27..39 and bounds 27..51.
        const int lowest = request.voiceLowest;
        while (first < lowest) first += 12;
        while (first > lowest + 12) first -= 12;
        low = lowest;
        high = lowest + 24;
    }
    while (first < tonic) first += 12;  // the walk moves within U, which starts at the tonic
    melody.low = low;
    melody.high = high;

    const int last = static_cast<int>(u.size()) - 1;
    // The octave shifts kept the pitch class and first is not below the tonic, so lower_bound
    // finds the note itself; the min guards the end of the list.
    int i = static_cast<int>(std::lower_bound(u.begin(), u.end(), first) - u.begin());
    i = std::min(i, last);
    melody.notes.push_back(u[static_cast<std::size_t>(i)]);

    auto at = [&](int index) { return u[static_cast<std::size_t>(index)]; };
    auto leap = [&]() { return p > 1 ? static_cast<int>(random.below(static_cast<std::uint32_t>(p - 1))) : 0; };
    // Largest step, in semitones, that leaves the walk free. After a bigger one it tries to turn,
    // and the turn goes to the neighbouring candidate without a leap.
    const int limit = key > 8 ? 6 : 5;
    bool up = random.below(2) == 0;
    int upRun = 0, downRun = 0, lastStep = 0;

    for (int k = 1; k < request.noteCount; ++k) {
        int next;
        if (up) {
            next = i + 1;
            if (random.below(3) == 0) next = i + 1 + leap();
            // The index test has to come before at(next), which would otherwise read past the
            // list. The walk tries to turn after five rising steps, at random one time in three,
            // at the upper bound, or after a big rise: with limit 5, a rise of 7.
            const bool turn = upRun > 4 || random.below(3) == 0 || next > last || at(next) > high || lastStep > limit;
            if (turn) {
                int target = i - 1;
                if (melody.notes.size() < 2 || std::abs(lastStep) <= limit) target -= leap();
                target = std::max(target, 0);
                while (target < i && at(target) < low) ++target;
                // No candidate below lies within the bounds, so the walk goes on rising by one and
                // the bounds check after the branches decides.
                if (target >= i) {
                    ++upRun;
                    next = i + 1;
                } else {
                    up = false;
                    downRun = 1;
                    upRun = 0;
                    next = target;
                }
            } else {
                ++upRun;
            }
        } else {
            next = i - 1;
            if (random.below(3) == 0) next = i - 1 - leap();
            // Mirror of the rising case: falling steps are negative, so the limit is negated, and
            // next < 0 guards the index.
            const bool turn = downRun > 4 || random.below(3) == 0 || next < 0 || at(next) < low || lastStep < -limit;
            if (turn) {
                int target = i + 1;
                if (melody.notes.size() < 2 || std::abs(lastStep) <= limit) target += leap();
                target = std::min(target, last);
                while (target > i && at(target) > high) --target;
                if (target <= i) {
                    ++downRun;
                    next = i - 1;
                } else {
                    up = true;
                    upRun = 1;
                    downRun = 0;
                    next = target;
                }
            } else {
                ++downRun;
            }
        }
        // The bounds always hold two candidates, so the walk finds a way; should a damaged set
        // leave none, the note repeats rather than leave the list.
        if (next < 0 || next > last || at(next) < low || at(next) > high) next = i;
        lastStep = at(next) - at(i);
        i = next;
        melody.notes.push_back(at(i));
    }
    return melody;
}

std::optional<std::vector<int>> pickCustomMelody(const std::vector<MelodyRecord>& library, int level, int source,
                                                 int selected, common::RandomSource& random, MelodyMemory& memory) {
    std::vector<const MelodyRecord*> atLevel;
    // Empty records are skipped, so selected and previousCustom are positions in this filtered
    // list, not in the library.
    for (const MelodyRecord& record : library)
        if (record.level == level && !record.notes.empty()) atLevel.push_back(&record);
    if (atLevel.empty()) return std::nullopt;
    const int n = static_cast<int>(atLevel.size());
    int index;
    if (source == 3) {
        index = selected >= 0 && selected < n ? selected : 0;
    } else {
        index = static_cast<int>(random.below(static_cast<std::uint32_t>(n)));
        if (n > 1 && index == memory.previousCustom) index = (index + 1) % n;
        memory.previousCustom = index;
    }
    std::vector<int> notes;
    for (std::uint16_t midi : atLevel[static_cast<std::size_t>(index)]->notes)
        notes.push_back(static_cast<int>(midi) - 36);
    return notes;
}

std::string freeRhythmSteps(common::RandomSource& random) {
    std::string raw(kFreeRhythmSteps, 'o');
    raw[0] = 'l';
    int silent = 0;
    for (int i = 1; i < kFreeRhythmSteps; ++i) {
        char c = random.below(2) ? 'l' : 'o';
        // A fourth silent step in a row becomes an onset, so the 80 steps hold at least 20 onsets.
        if (c == 'o' && ++silent > 3) c = 'l';
        if (c == 'l') silent = 0;
        raw[static_cast<std::size_t>(i)] = c;
    }
    std::string steps = raw;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        // Each onset after the first ends up behind an 's' or a 'p', so one note is released
        // before the next starts: "looll" becomes "lopsl" or "lppsl".
        if (raw[i] == 'l' && next == 'l') steps[i] = 's';
        else if (raw[i] == 'o' && (next == 'l' || random.below(2) == 0)) steps[i] = 'p';
    }
    return steps;
}

void playMelody(const std::vector<int>& internalNotes, const MelodyPlayback& playback, QuestionSound& sound,
                common::RandomSource& random) {
    const std::uint8_t on = common::midi::noteOnStatus(playback.channel),
                       off = common::midi::noteOffStatus(playback.channel);
    auto start = [&](int note) {
        sound.setCurrentNote(static_cast<std::uint16_t>(std::max(note, 0)));
        sound.noteOn(on, dataByte(note + 35), kDefaultVelocity);
    };
    auto release = [&](int note) { sound.noteOff(off, dataByte(note + 35), 0); };

    if (playback.level != 0) {
        for (int note : internalNotes) {
            start(note);
            sound.pause(playback.noteMs);
            release(note);
        }
        return;
    }
    const std::string steps = freeRhythmSteps(random);
    std::size_t started = 0;
    int sounding = -1;  // index of the note still held, -1 none
    for (char c : steps) {
        if (c == 'l' || c == 's') {
            // When the notes run out, the last one was already released by the step before. Notes
            // beyond the pattern's onsets stay unplayed.
            if (started == internalNotes.size()) break;
            const int note = internalNotes[started];
            sounding = static_cast<int>(started++);
            start(note);
            sound.pause(kFreeRhythmStepMs);
            if (c == 's') {
                release(note);
                sounding = -1;
            }
        } else {
            sound.pause(kFreeRhythmStepMs);
            if (c == 'p' && sounding >= 0) {
                release(internalNotes[static_cast<std::size_t>(sounding)]);
                sounding = -1;
            }
        }
    }
    // The pattern can end while its last note is held, with no 'p' to release it.
    if (sounding >= 0) release(internalNotes[static_cast<std::size_t>(sounding)]);
}

}  // namespace trainer::drills
