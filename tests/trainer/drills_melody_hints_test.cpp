// The hint dots of the melody drill: where they show, and that they cover every note a generated
// or custom melody can ask at the easy levels (and nothing outside the scale).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/questions.h"
#include "trainer/model/melody_hints.h"

using namespace trainer;
using namespace trainer::drills;
using namespace drills_test;

namespace {

// Builds a melody drill on fakes and checks the list from melodyHintPitches against the notes the
// drill can ask. Settings go into the state first, the hints are read from it, and newQuestion
// then fills the engine's melodyNotes through a context made from that same state. Hints are MIDI
// numbers while melodyNotes lie 35 lower, so the two are compared only after adding 35. Custom
// melodies are checked on the hint list alone, with no question asked.
struct HintRig {
    TrainerState state;
    DrillEngine engine;
    RecordingSound sound;
    RecordingScreen screen;
    RecordingDevices devices;
    RecordingTimers timers;
    common::SeededRandom random{777};
    // Members are initialized in declaration order, so context stays below everything it is given.
    DrillContext context{state, engine, sound, screen, devices, timers, random};

    HintRig(InputMode mode, int level) {
        state.drillType = DrillType::Melody;
        state.scales = defaultScales();
        state.config.setModeOf(DrillType::Melody, mode);
        state.levels[kSlotMelody] = static_cast<std::uint16_t>(level);
    }
};

TEST(MelodyHints, OnlyAtTheEasyLevelsOnThePianoAndTheGuitar) {
    struct Case {
        DrillType drill;
        InputMode mode;
        int level;
        bool shown;
    };
    // Level 4 shows dots on the piano and level 3 does not, which pins the threshold. The rows for
    // other modes and drills use level 5, so only the mode or the drill can be the reason they
    // show nothing.
    const Case cases[] = {
        {DrillType::Melody, InputMode::Piano, 4, true},       {DrillType::Melody, InputMode::Guitar, 6, true},
        {DrillType::Melody, InputMode::Piano, 3, false},      {DrillType::Melody, InputMode::Guitar, 0, false},
        {DrillType::Melody, InputMode::Name, 5, false},       {DrillType::Melody, InputMode::Notation, 5, false},
        {DrillType::Melody, InputMode::Microphone, 5, false}, {DrillType::Intervals, InputMode::Piano, 5, false},
        {DrillType::Chords, InputMode::Guitar, 5, false},
    };
    for (const Case& c : cases) {
        HintRig r(c.mode, c.level);
        // The constructor has set up the melody drill only. The drill type is replaced first,
        // because the slot for the level is asked from the state two lines further down.
        r.state.drillType = c.drill;
        r.state.config.setModeOf(c.drill, c.mode);
        r.state.levels[r.state.currentSlot()] = static_cast<std::uint16_t>(c.level);
        EXPECT_EQ(c.shown, !melodyHintPitches(r.state).empty())
            << "drill " << static_cast<int>(c.drill) << " mode " << static_cast<int>(c.mode) << " level " << c.level;
    }
}

struct KeyCase {
    InputMode mode;
    int key;
};

class EveryKeyAndSurface : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EveryKeyAndSurface, GeneratedMelodiesStayOnTheHintedNotes) {
    const auto [mode, key] = GetParam();
    for (int level = kFirstHintLevel; level < kLevelCount; ++level) {
        for (std::size_t scale : {std::size_t{1}, std::size_t{7}, std::size_t{13}}) {
            HintRig r(mode, level);
            const auto l = static_cast<std::size_t>(level);
            r.state.config.melodyKey[l] = static_cast<std::uint16_t>(key);
            r.state.config.melodyScale[l] = static_cast<std::uint16_t>(scale);
            r.state.config.melodyNoteCount[l] = 8;
            // Taken once, before the 25 questions, since one list has to cover them all. If it
            // were empty, the scale loop below would pass without checking a note.
            const std::vector<int> hints = melodyHintPitches(r.state);
            ASSERT_FALSE(hints.empty());
            // Keys 1 to 12 give tonics 0 to 11, and key 0 is checked as tonic 0. With key 3 the
            // tonic is 2, so hint 62 gives 60 % 12 = 0 and tests bit 0 of the scale.
            const int tonic = key ? key - 1 : 0;
            for (int h : hints)
                EXPECT_TRUE((r.state.scales[scale].pitchClasses >> (((h - tonic) % 12 + 12) % 12)) & 1u)
                    << "hint " << h << " outside the scale";
            for (int q = 0; q < 25; ++q) {
                ASSERT_TRUE(newQuestion(r.context));
                // The binary search relies on melodyHintPitches returning its notes in ascending
                // order.
                for (int internal : r.engine.melodyNotes)
                    EXPECT_TRUE(std::binary_search(hints.begin(), hints.end(), internal + 35))
                        << "key " << key << " level " << level << " scale " << scale << ": note " << internal + 35
                        << " has no hint dot";
            }
        }
    }
}

std::vector<KeyCase> allKeys() {
    std::vector<KeyCase> out;
    for (InputMode mode : {InputMode::Piano, InputMode::Guitar})
        for (int key = 0; key <= 12; ++key) out.push_back({mode, key});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryKeyAndSurface, ::testing::ValuesIn(allKeys()),
                         [](const ::testing::TestParamInfo<KeyCase>& p) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // such as piano_key0.
                             return std::string(p.param.mode == InputMode::Piano ? "piano" : "guitar") + "_key" +
                                    std::to_string(p.param.key);
                         });

TEST(MelodyHints, CustomMelodiesMarkTheChosenOneOrEveryOneOfTheLevel) {
    HintRig r(InputMode::Piano, 5);
    r.state.melodies = {MelodyRecord{5, {60, 64, 67}, "a"}, MelodyRecord{4, {50}, "other level"},
                        MelodyRecord{5, {62, 72}, "b"}};
    r.state.config.melodySource = 3;
    // The selection counts from 0 among the records of the level: 1 means {62, 72}, although entry
    // 1 of the whole list belongs to level 4.
    r.state.customMelodySelected = 1;
    EXPECT_EQ((std::vector<int>{62, 72}), melodyHintPitches(r.state));
    // Source 2 ignores the selection and merges the level's records in ascending order; 50 stays
    // out because its record is for level 4.
    r.state.config.melodySource = 2;
    EXPECT_EQ((std::vector<int>{60, 62, 64, 67, 72}), melodyHintPitches(r.state));
}

}  // namespace
