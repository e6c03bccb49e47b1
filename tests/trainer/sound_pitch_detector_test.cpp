// The pitch detector over synthetic microphone buffers (8-bit, 11,025 Hz): silence, the note and
// deviation of pure tones across the voice ranges, holding a note to evaluate it, the block-size
// switch, and transform tables that do not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "trainer/model/data_tables.h"
#include "trainer/sound/pitch_detector.h"

namespace {

using namespace trainer::sound;
using trainer::DataTables;

// Builds the tables for both block sizes: 10 index bits for 1024 samples and 11 for 2048. The
// bit-reversal and sine tables of one size have to match, as a transform uses them together.
DataTables soundTables() {
    DataTables t;
    t.bitReverse1024 = trainer::bitReversalTable(10);
    t.bitReverse2048 = trainer::bitReversalTable(11);
    t.sine1024 = trainer::sineTable(1024);
    t.sine2048 = trainer::sineTable(2048);
    return t;
}

// `n` samples of a sine of `hz` at `amplitude` (of 127) as the wave-in device delivers them.
std::vector<std::uint8_t> tone(double hz, std::size_t n, double amplitude = 100, double phase = 0.3) {
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate + phase);
        // Silence is 128 in unsigned 8-bit samples. Amplitudes up to 127 keep the result within 1
        // to 255; a larger one would wrap in the cast and distort the tone.
        out[i] = static_cast<std::uint8_t>(128 + std::lround(x));
    }
    return out;
}

// Note 0 is C2 and an octave is 1200 cents, so note 33 is 65.406 x 2^2.75 = 440 Hz. Adding 36 to a
// note gives its MIDI number.
double noteHz(int note, double cents = 0) { return 65.40639132514966 * std::exp2((note * 100 + cents) / 1200.0); }

// The state runs from one buffer to the next: the detected note, the hold count and the block size
// wanted next. sing() follows that size as a recorder would, while feed() takes a buffer of any
// length.
class Detector : public ::testing::Test {
protected:
    PitchResult feed(const std::vector<std::uint8_t>& samples) { return detectPitch(state, tables, settings, samples); }
    // A tone at the block size the detector asks for.
    PitchResult sing(double hz) { return feed(tone(hz, state.blockSamples)); }

    DataTables tables = soundTables();
    PitchState state;
    PitchSettings settings;
};

TEST_F(Detector, SilenceIsNoNoteAndIsNeverHeldToAnEvaluation) {
    // Holding is switched on so that 12 equal buffers, twice what a steady note needs, would
    // evaluate if silence counted as one.
    settings.evaluateByHolding = true;
    const std::vector<std::uint8_t> silence(2048, 128);
    for (int i = 0; i < 12; ++i) {
        const PitchResult r = feed(silence);
        ASSERT_TRUE(r.analysed);
        EXPECT_FALSE(r.loud);
        EXPECT_FALSE(r.evaluate) << "buffer " << i;
    }
    EXPECT_FALSE(state.voiced);
    // 0 is also the number of C2, so voiced is what tells silence from that note.
    EXPECT_EQ(0, state.detectedNote);
    EXPECT_EQ(0, state.holdCount);
    EXPECT_EQ(kSilentPeriod, state.measuredPeriod);
    EXPECT_EQ(kLargeBlock, state.blockSamples);
}

TEST_F(Detector, ALoudToneWithNoGainIsSilence) {
    settings.evaluateByHolding = true;
    settings.gain = 0;
    // Eight buffers are more than the six that would evaluate a heard tone.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(sing(440).evaluate);
    EXPECT_FALSE(state.voiced);
    EXPECT_EQ(0, state.holdCount);
}

TEST_F(Detector, AToneBelowTheThresholdIsSilence) {
    settings.threshold = 30;
    // Amplitude 25 lies under the threshold of 30 at the default gain, although the tone itself is
    // clear.
    const PitchResult r = feed(tone(440, 2048, 25));
    EXPECT_FALSE(r.loud);
    EXPECT_FALSE(state.voiced);
}

TEST_F(Detector, A440IsA4WithNoDeviationAtEitherBlockSize) {
    for (std::size_t n : {kLargeBlock, kSmallBlock}) {
        // A new state for each size, so that the second result owes nothing to the first. The
        // buffer's own length decides which transform is used, not the size the state asks for.
        state = PitchState{};
        const PitchResult r = feed(tone(440, n));
        EXPECT_TRUE(r.loud);
        EXPECT_EQ(33, state.detectedNote) << n;
        EXPECT_EQ(0, state.deviation) << n;
        // The period is counted in samples: 11025 / 440 is about 25.06.
        EXPECT_NEAR(11025.0 / 440.0, state.measuredPeriod, 0.05) << n;
    }
}

TEST_F(Detector, EveryNoteFromC2ToC6IsDetected) {
    // Each note alone, at the block size its range is recorded with, at two phases and loudness.
    for (int note = 0; note < kPitchNoteCount; ++note) {
        for (double amplitude : {40.0, 120.0}) {
            const std::size_t n = note >= kSmallBlockFromNote ? kSmallBlock : kLargeBlock;
            // Without the reset, the note before could influence the result through the state it
            // left.
            state = PitchState{};
            feed(tone(noteHz(note), n, amplitude, 0.3 + note));
            EXPECT_EQ(note, state.detectedNote) << "note " << note << " amplitude " << amplitude;
            EXPECT_EQ(0, state.deviation) << "note " << note << " amplitude " << amplitude;
        }
    }
}

// Traced: 31 / 12.5 = 2.48 gives 2, and -44 / 12.5 = -3.52 gives -3, not -4. Note 24 at 56 cents
// is reported as note 25 at -44 cents, hence -3.
TEST_F(Detector, DeviationInEighthsOfASemitone) {
    struct Case {
        int note;
        double cents;
        int deviation;
    };
    // An eighth is 12.5 cents, truncated toward zero.
    const Case cases[] = {
        {33, 31, 2},   {33, -44, -3}, {33, 6, 0},
        {9, 40, 3},    {9, -20, -1},  {24, 56, -3},  // past the half: the next note, 44 cents flat of it
        {45, -31, -2}, {2, 47, 3},    {48, 0, 0},
    };
    for (const Case& c : cases) {
        state = PitchState{};
        const std::size_t n = c.note >= kSmallBlockFromNote ? kSmallBlock : kLargeBlock;
        feed(tone(noteHz(c.note, c.cents), n));
        // Covers tones that are too sharp for their note; no case lies more than 50 cents flat.
        const int expectedNote = c.cents > 50 ? c.note + 1 : c.note;
        EXPECT_EQ(expectedNote, state.detectedNote) << c.note << " " << c.cents;
        EXPECT_EQ(c.deviation, state.deviation) << c.note << " " << c.cents;
    }
}

TEST_F(Detector, TheSixthBufferOfAHeldNoteEvaluates) {
    settings.evaluateByHolding = true;
    std::vector<bool> evaluated;
    // The first buffer sets the note with a count of 0 and the next five bring it to 5, so index 5
    // evaluates. The count restarts there, and five more buffers lead to index 10.
    for (int i = 0; i < 12; ++i) evaluated.push_back(sing(noteHz(28)).evaluate);
    // The first buffer changes the note; five more equal ones evaluate, then the count starts over.
    const std::vector<bool> expected{false, false, false, false, false, true, false, false, false, false, true, false};
    EXPECT_EQ(expected, evaluated);
}

// Four buffers leave the count at 3. The new note sets it to 0, the next four buffers raise it to
// 4 and the fifth evaluates, so nothing is carried over from the old note.
TEST_F(Detector, AChangeOfNoteRestartsTheHoldCount) {
    settings.evaluateByHolding = true;
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(sing(noteHz(28)).evaluate);
    EXPECT_FALSE(sing(noteHz(30)).evaluate);
    EXPECT_EQ(0, state.holdCount);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(sing(noteHz(30)).evaluate) << i;
    EXPECT_TRUE(sing(noteHz(30)).evaluate);
}

TEST_F(Detector, SilenceBetweenEqualNotesRestartsTheHoldCount) {
    settings.evaluateByHolding = true;
    // Five buffers bring the count to 4, one short of evaluating. If the silence did not reset it,
    // the very next tone would evaluate.
    for (int i = 0; i < 5; ++i) ASSERT_FALSE(sing(noteHz(28)).evaluate);
    // The silence must have the current block size, or it would not be analysed and could not
    // reset anything.
    feed(std::vector<std::uint8_t>(state.blockSamples, 128));
    EXPECT_FALSE(sing(noteHz(28)).evaluate);
}

TEST_F(Detector, WithoutHoldingNothingEvaluates) {
    settings.evaluateByHolding = false;
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(sing(noteHz(28)).evaluate);
}

// The two borders differ: note 18 switches to the short block and note 16 back to the long one,
// while 17 keeps whichever is in use. With a single border, a voice wavering around it would
// change the size again and again.
TEST_F(Detector, HighNotesSwitchToTheShortBlockAndLowNotesBack) {
    sing(noteHz(18));  // F#3
    EXPECT_EQ(kSmallBlock, state.blockSamples);
    sing(noteHz(17));  // F3: between the two borders the size stays
    EXPECT_EQ(kSmallBlock, state.blockSamples);
    sing(noteHz(16));  // E3
    EXPECT_EQ(kLargeBlock, state.blockSamples);
    // The same note 17 as before, this time reached from the long block, and the size stays long.
    sing(noteHz(17));
    EXPECT_EQ(kLargeBlock, state.blockSamples);
    sing(noteHz(18));
    EXPECT_EQ(kSmallBlock, state.blockSamples);
}

TEST_F(Detector, AToneAtTheBlockBorderKeepsItsNoteAndCanBeHeld) {
    settings.evaluateByHolding = true;
    for (double cents : {-45.0, 45.0}) {
        state = PitchState{};
        // The sums are 5 and 95 cents above note 17, so one tone lies just above 17 and the other
        // 5 cents below 18, one on each side of the switch to the short block.
        const double hz = noteHz(17, cents + 50);  // close to the middle of F3 and F#3
        int evaluations = 0;
        std::vector<int> notes;
        for (int i = 0; i < 14; ++i) {
            evaluations += sing(hz).evaluate ? 1 : 0;
            notes.push_back(state.detectedNote);
        }
        const int first = notes.front();
        for (int note : notes) EXPECT_EQ(first, note) << cents;
        // Fourteen buffers evaluate at index 5 and index 10; the next would be index 15. A change
        // of note caused by switching block size would reset the count and lose one of them.
        EXPECT_EQ(2, evaluations) << cents;
    }
}

TEST_F(Detector, ThePointerFollowsNoteAndDeviation) {
    PitchResult r = sing(440);
    EXPECT_TRUE(r.pointerMoved);
    // The offset is 8 steps a note plus the deviation in eighths plus 19: 264 + 0 + 19 = 283. At
    // 40 cents the deviation is 3, which gives 286. A repeated reading reports no move, so the
    // caller need not redraw.
    EXPECT_EQ(8 * 33 + 19, r.pointerOffset);
    r = sing(440);
    EXPECT_FALSE(r.pointerMoved);
    r = sing(noteHz(33, 40));
    EXPECT_TRUE(r.pointerMoved);
    EXPECT_EQ(8 * 33 + 3 + 19, r.pointerOffset);
}

TEST_F(Detector, TheWaveformStripShowsLoudBuffersOnly) {
    PitchResult r = feed(tone(440, 2048));
    ASSERT_TRUE(r.loud);
    EXPECT_NE(0.0, r.waveform[5]);
    r = feed(std::vector<std::uint8_t>(2048, 128));
    EXPECT_FALSE(r.loud);
    // y = 218 - value x 400 (2048) or x 200 (1024), shown only strictly within 28 of the line.
    EXPECT_EQ(208, waveformY(0.025, 2048));
    // The same value moves the line half as far for the short block: 0.025 x 200 = 5, so 218 - 5 =
    // 213. At 0.07 the long block reaches 28, which is no longer within the limit, and the result
    // is empty.
    EXPECT_EQ(213, waveformY(0.025, 1024));
    EXPECT_FALSE(waveformY(0.07, 2048));
    EXPECT_FALSE(waveformY(-0.07, 2048));
    EXPECT_EQ(192, waveformY(0.134, 1024));  // 26.8 truncated
}

// Includes an empty buffer and one a single sample short. Such buffers are turned away before they
// can change the state.
TEST_F(Detector, OnlyTheTwoBlockSizesAreAnalysed) {
    for (std::size_t n : {0u, 128u, 1000u, 2047u, 4096u}) {
        const PitchResult r = feed(tone(440, n));
        EXPECT_FALSE(r.analysed) << n;
    }
    EXPECT_FALSE(state.voiced);
}

TEST_F(Detector, AKeyOfThePanelKeyboardStandsInForTheVoice) {
    state.keyboardNote = keyboardTestNote(9, 3);  // A, tenor: A3
    // The buffer is silent, so the note can come only from the key. It is used for one buffer and
    // then cleared, so the next buffer is judged by its sound again.
    feed(std::vector<std::uint8_t>(2048, 128));
    EXPECT_EQ(21, state.detectedNote);
    EXPECT_EQ(0, state.deviation);
    EXPECT_TRUE(state.voiced);
    EXPECT_FALSE(state.keyboardNote);
}

// The note is the key plus 24 plus the shift of the range: key 11 for a soprano is 11 + 24 + 12 =
// 47, and key 9 for a tenor is 9 + 24 - 12 = 21.
TEST(KeyboardTestNote, ShiftsByTheVoiceRange) {
    // Soprano +12, Mezzo-Soprano and Contralto 0, Tenor and Baritone -12, Bass -24.
    const int expected[] = {36, 24, 24, 12, 12, 0};
    for (int range = 0; range < 6; ++range) EXPECT_EQ(expected[range], keyboardTestNote(0, range)) << range;
    EXPECT_EQ(47, keyboardTestNote(11, 0));
}

// An empty result means no damage. These are the tables that the detector tests run on.
TEST(TransformTables, TheShippedFormIsSound) { EXPECT_FALSE(damagedTransformTable(soundTables())); }

TEST(TransformTables, DamageIsNamedByItsFile) {
    struct Case {
        const char* what;
        void (*damage)(DataTables&);
        const char* file;
    };
    // The repeated index is in range and still refused, so each index has to occur once and a
    // range check alone would not do. 2048 is the first value past a table that runs from 0 to
    // 2047.
    const Case cases[] = {
        {"an index past the transform", [](DataTables& t) { t.bitReverse2048[7] = 2048; }, "data2.bin"},
        {"an index far out of range", [](DataTables& t) { t.bitReverse1024[1] = 65535; }, "data1.bin"},
        {"an index twice", [](DataTables& t) { t.bitReverse1024[3] = t.bitReverse1024[4]; }, "data1.bin"},
        {"a short table", [](DataTables& t) { t.bitReverse2048.resize(100); }, "data2.bin"},
        {"a zeroed sine", [](DataTables& t) { t.sine1024[256] = 0; }, "data3.bin"},
        {"a sine that is not a number", [](DataTables& t) { t.sine2048[9] = std::nan(""); }, "data4.bin"},
        {"a missing sine table", [](DataTables& t) { t.sine2048.clear(); }, "data4.bin"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the damage of one row cannot be blamed for the file
        // named in the next.
        DataTables t = soundTables();
        c.damage(t);
        const auto file = damagedTransformTable(t);
        // Must stop the test when no file is named, since the next line dereferences the optional.
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(c.file, *file) << c.what;
    }
}

TEST(TransformTables, DamagedTablesAreNeverReadOutOfRange) {
    // Every index out of range, or tables cut short: the buffer is analysed without a read outside
    // the arrays (the sanitizers watch), and a missing table reads as silence.
    DataTables wild = soundTables();
    // 0xFFFF lies past the end of both transforms, so each lookup would miss if the index were
    // used unchecked. These two calls assert nothing about the note; getting through them without
    // a bad read is the test.
    for (auto& v : wild.bitReverse2048) v = 0xFFFF;
    for (auto& v : wild.bitReverse1024) v = 0xFFFF;
    PitchState state;
    detectPitch(state, wild, PitchSettings{}, tone(440, 2048));
    detectPitch(state, wild, PitchSettings{}, tone(440, 1024));

    DataTables shortTables = soundTables();
    // One table is cut for each block size, the index table for 2048 and the sine table for 1024,
    // so both passes of the loop below meet a short table.
    shortTables.bitReverse2048.resize(10);
    shortTables.sine1024.resize(10);
    for (std::size_t n : {kLargeBlock, kSmallBlock}) {
        state = PitchState{};
        detectPitch(state, shortTables, PitchSettings{}, tone(440, n));
        EXPECT_FALSE(state.voiced) << n;
    }
}

}  // namespace
