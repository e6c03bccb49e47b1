// Main-window behaviour without a window: input modes, drills, levels, keys, Escape, menus.
#include <gtest/gtest.h>

#include <memory>

#include "shell_test_fakes.h"
#include "trainer/model/help_topic.h"
#include "trainer/shell/menu_ids.h"
#include "trainer/shell/menu_model.h"

namespace trainer {
namespace {

using testing::RecordingActions;
using testing::SoundRig;
using Calls = std::vector<std::string>;

// Drives the main window's logic through plain functions and checks three things afterwards: the
// TrainerState, the MIDI messages the rig caught and the ordered list of recorded actions. The
// state points at the rig's output and the actions point at the state, so the rig is declared
// first and outlives both. The recorded list grows through a test, which is why tests with several
// phases clear it before comparing it exactly. Most tests start from the state that SetUp leaves
// and change just the fields that their rule depends on.
class Shell : public ::testing::Test {
protected:
    // The defaults let a switch run to its end: a wave-in device is present and the first paint
    // has happened, so a new question may be asked. useMidi is set directly without opening a
    // port; the fake port records messages whatever handle it gets.
    void SetUp() override {
        state = std::make_unique<TrainerState>();
        state->noteOutput = &rig.output;
        state->waveInPresent = true;
        state->firstPaintDone = true;
        rig.output.useMidi = 1;
        actions.state = state.get();
    }
    // Sends a first press, with auto-repeat false. Tests of repeated keys call onKeyDown
    // themselves.
    void key(unsigned code, bool shift = false) { onKeyDown(*state, code, false, shift, actions); }

    SoundRig rig;
    std::unique_ptr<TrainerState> state;
    RecordingActions actions;
};

// Both programs start at the piano's 0 and become the guitar's 25, then go back. The redraw must
// come before the question, as the exact list shows.
TEST_F(Shell, SwitchToGuitarSwapsPianoSoundsAndAsksANewQuestion) {
    EXPECT_TRUE(switchInputMode(*state, InputMode::Guitar, actions));
    EXPECT_EQ(InputMode::Guitar, state->currentMode());
    EXPECT_TRUE(state->guitarPreference);
    EXPECT_EQ(25, state->config.myProgram);
    EXPECT_EQ(25, state->config.computerProgram);
    EXPECT_EQ((Calls{"redrawScreen", "newQuestion"}), actions.calls);

    // The list is not cleared here, so the way back is judged by the state alone.
    EXPECT_TRUE(switchInputMode(*state, InputMode::Piano, actions));
    EXPECT_FALSE(state->guitarPreference);
    EXPECT_EQ(0, state->config.myProgram);
    EXPECT_EQ(0, state->config.computerProgram);
}

// Only 0 is exchanged for 25 on the way to the guitar. 40 and 41 are instruments the user picked,
// and a change of input must not overwrite them.
TEST_F(Shell, InstrumentSwapOnlyFromThePairedInstrument) {
    state->config.myProgram = 40;
    state->config.computerProgram = 41;
    switchInputMode(*state, InputMode::Guitar, actions);
    EXPECT_EQ(40, state->config.myProgram);
    EXPECT_EQ(41, state->config.computerProgram);
}

// A refused switch returns false and leaves no trace in the action list. busy is reset before the
// second call, so that refusal can come only from choosing the current mode; the rhythm drill then
// refuses two modes which the melody drill accepts.
TEST_F(Shell, SwitchIsIgnoredWhileBusyOrToTheSameModeOrAnOfferedOne) {
    state->busy = 1;
    EXPECT_FALSE(switchInputMode(*state, InputMode::Guitar, actions));
    state->busy = 0;
    EXPECT_FALSE(switchInputMode(*state, InputMode::Piano, actions));  // melody starts on Piano
    state->drillType = DrillType::Rhythm;
    EXPECT_FALSE(switchInputMode(*state, InputMode::Name, actions));
    EXPECT_FALSE(switchInputMode(*state, InputMode::Guitar, actions));
    EXPECT_TRUE(actions.calls.empty());
}

// Three stages: no device, a device that fails to open, and one that opens. Without a device
// nothing is attempted; after a failed open the old mode must still be in force, or the drill
// would wait for a microphone that is not there.
TEST_F(Shell, MicrophoneNeedsAWaveInDeviceThatOpens) {
    state->waveInPresent = false;
    EXPECT_FALSE(switchInputMode(*state, InputMode::Microphone, actions));
    EXPECT_TRUE(actions.calls.empty());

    state->waveInPresent = true;
    actions.micOpens = false;
    EXPECT_FALSE(switchInputMode(*state, InputMode::Microphone, actions));
    EXPECT_EQ(InputMode::Piano, state->currentMode()) << "the mode is kept only if the device opens";

    // The failed attempt left its own actions in the list, so it is emptied before the exact
    // comparison.
    actions.calls.clear();
    actions.micOpens = true;
    // A held buffer has to be handed back once the device is open, hence requeueMicBuffer at the
    // end of the list. The test before the first paint does not set this flag and expects no such
    // call.
    state->bufferHeld = true;
    EXPECT_TRUE(switchInputMode(*state, InputMode::Microphone, actions));
    EXPECT_EQ((Calls{"redrawScreen", "newQuestion", "openMicrophone", "setArrowCursor", "requeueMicBuffer"}),
              actions.calls);

    // The successful open also set micOpen through the fake. Leaving the microphone must release
    // the device before anything else happens.
    actions.calls.clear();
    EXPECT_TRUE(switchInputMode(*state, InputMode::Notation, actions));
    EXPECT_EQ("closeMicrophone", actions.calls.front());
}

// The device is still opened, but newQuestion is missing from the list: a question must wait until
// the window has been painted once.
TEST_F(Shell, MicrophoneBeforeTheFirstPaintAsksNoQuestion) {
    state->firstPaintDone = false;
    switchInputMode(*state, InputMode::Microphone, actions);
    EXPECT_EQ((Calls{"redrawScreen", "openMicrophone", "setArrowCursor"}), actions.calls);
}

// The drill starts on Notation so that choosing the drum is a real change. 25 is the value a
// switch to Piano would turn into 0, so finding it unchanged shows that the swap was not applied.
TEST_F(Shell, DrumInTheRhythmDrillLeavesTheInstrumentsAlone) {
    state->drillType = DrillType::Rhythm;
    state->config.setModeOf(DrillType::Rhythm, InputMode::Notation);
    state->config.myProgram = 25;
    EXPECT_TRUE(switchInputMode(*state, kDrum, actions));
    EXPECT_EQ(25, state->config.myProgram);
}

// The order of the ids is part of the check, as are the zeros that stand between the groups. The
// rhythm drill has a shorter menu with no zeros, and the other three drills share one.
TEST_F(Shell, InputMenuFollowsTheDrill) {
    auto ids = [](DrillType d) {
        std::vector<int> out;
        for (const MenuEntry& e : inputMenuEntries(d)) out.push_back(e.id);
        return out;
    };
    EXPECT_EQ((std::vector<int>{IDM_INPUT_DRUM, IDM_INPUT_MICROPHONE, IDM_INPUT_NOTATION}), ids(DrillType::Rhythm));
    for (DrillType d : {DrillType::Melody, DrillType::Intervals, DrillType::Chords})
        EXPECT_EQ((std::vector<int>{IDM_INPUT_PIANO, IDM_INPUT_GUITAR, 0, IDM_INPUT_MICROPHONE, IDM_INPUT_NOTATION, 0,
                                    IDM_INPUT_NAME}),
                  ids(d));
    // The ampersand marks the menu's access key on Windows; Drum has none.
    EXPECT_EQ("Drum", inputMenuEntries(DrillType::Rhythm)[0].text);
    EXPECT_EQ("&Piano", inputMenuEntries(DrillType::Melody)[0].text);
}

// The last argument of menuStateFor tells whether a wave-in device is present; false grays the
// microphone item.
TEST_F(Shell, MenuStateChecksTheModeAndEnablesOneOptionItem) {
    struct Case {
        DrillType drill;
        InputMode mode;
        int checked;
    };
    const Case cases[] = {{DrillType::Melody, InputMode::Guitar, IDM_INPUT_GUITAR},
                          {DrillType::Rhythm, kDrum, IDM_INPUT_DRUM},
                          {DrillType::Intervals, InputMode::Name, IDM_INPUT_NAME},
                          {DrillType::Chords, InputMode::Microphone, IDM_INPUT_MICROPHONE}};
    for (const Case& c : cases) {
        MenuState m = menuStateFor(c.drill, c.mode, true);
        EXPECT_EQ(c.checked, m.checkedInput);
        EXPECT_FALSE(m.microphoneGrayed);
        // DrillType values start at 1 while the array starts at 0, so entry i belongs to drill i +
        // 1 and exactly one entry may be enabled.
        for (int i = 0; i < kDrillCount; ++i) EXPECT_EQ(i + 1 == static_cast<int>(c.drill), m.optionEnabled[i]);
    }
    EXPECT_TRUE(menuStateFor(DrillType::Melody, InputMode::Piano, false).microphoneGrayed);
    // The command map has to agree with the menus: it accepts an id only for a drill whose menu
    // offers it, so Drum and Piano are each refused in the other's drill.
    InputMode mode{};
    EXPECT_TRUE(inputModeForCommand(DrillType::Rhythm, IDM_INPUT_DRUM, mode));
    EXPECT_EQ(kDrum, mode);
    EXPECT_FALSE(inputModeForCommand(DrillType::Rhythm, IDM_INPUT_PIANO, mode));
    EXPECT_FALSE(inputModeForCommand(DrillType::Melody, IDM_INPUT_DRUM, mode));
}

// Leaving a drill whose mode is Microphone closes the device first, even though micOpen is not set
// here. With useMidi at 0 the speaker box comes after the redraw and before the question, so the
// user reads it with the new drill on screen.
TEST_F(Shell, DrillSwitchRestoresLevelsAndWarnsAboutChordsOnTheSpeaker) {
    // 9 is the one level above 6 in this list, and it is the one that has to fall back to 3, both
    // in the slot and in the sound output.
    state->levels = {1, 2, 3, 4, 9};
    rig.output.useMidi = 0;
    state->config.setModeOf(DrillType::Melody, InputMode::Microphone);
    selectDrill(*state, DrillType::Chords, actions);
    EXPECT_EQ(DrillType::Chords, state->drillType);
    EXPECT_EQ(3, state->levels[kSlotChords]) << "a remembered level above 6 becomes 3";
    EXPECT_EQ(3, rig.output.level);
    EXPECT_EQ((Calls{"closeMicrophone", "redrawScreen",
                     "information Aurelon|The PC Speaker is not able to play more than\none sound at a time.",
                     "newQuestion"}),
              actions.calls);
    actions.calls.clear();
    // Choosing the drill already shown takes a shorter path: no redraw and no second speaker box.
    selectDrill(*state, DrillType::Chords, actions);
    EXPECT_EQ((Calls{"newQuestion"}), actions.calls) << "the current drill's button asks a new question";
}

// Harmonic and melodic intervals have separate level slots, 2 and 5 here, so a change of kind must
// also pass the new slot's level to the sound output.
TEST_F(Shell, IntervalKindHasItsOwnLevelAndIsLockedDuringTheTest) {
    state->drillType = DrillType::Intervals;
    state->levels[kSlotHarmonicIntervals] = 2;
    state->levels[kSlotMelodicIntervals] = 5;
    selectIntervalKind(*state, IntervalKind::Melodic, actions);
    EXPECT_EQ(5, rig.output.level);
    // During the test the kind is fixed. testMode is cleared again below, so that the later switch
    // can succeed.
    rig.output.testMode = 1;
    selectIntervalKind(*state, IntervalKind::Harmonic, actions);
    EXPECT_EQ(IntervalKind::Melodic, state->intervalKind);
    rig.output.testMode = 0;
    rig.output.useMidi = 0;
    actions.calls.clear();
    selectIntervalKind(*state, IntervalKind::Harmonic, actions);
    EXPECT_EQ(IntervalKind::Harmonic, state->intervalKind) << "still switches after the speaker box";
    // A result of 0 from find means that the first recorded call begins with this word, so the box
    // precedes every other action.
    EXPECT_EQ(0u, actions.calls.front().find("information"));
}

// Three guards are tried in turn: the same style, a busy shell and a different drill. Each is
// lifted before the next is set, so a refusal has one possible cause, and the last call shows that
// the style does change once none of them holds.
TEST_F(Shell, ChordStyleButtonsSwitchTheStyleAndAskANewQuestion) {
    state->drillType = DrillType::Chords;
    selectChordStyle(*state, true, actions);
    EXPECT_TRUE(state->chordArpeggio);
    EXPECT_EQ((Calls{"redrawScreen", "newQuestion"}), actions.calls);
    actions.calls.clear();
    selectChordStyle(*state, true, actions);
    EXPECT_TRUE(actions.calls.empty()) << "the chosen style's button does nothing";
    state->busy = 1;
    selectChordStyle(*state, false, actions);
    EXPECT_TRUE(state->chordArpeggio) << "ignored while a panel is up";
    state->busy = 0;
    state->drillType = DrillType::Intervals;
    selectChordStyle(*state, false, actions);
    EXPECT_TRUE(state->chordArpeggio) << "only on the chords screen";
    state->drillType = DrillType::Chords;
    selectChordStyle(*state, false, actions);
    EXPECT_FALSE(state->chordArpeggio);
}

// One click must reach three places: the current levels, the saved selection and the sound output.
// The slot follows the interval kind, so the harmonic entry keeps its 3.
TEST_F(Shell, LevelCellStoresTheLevelInMySelection) {
    state->drillType = DrillType::Intervals;
    state->intervalKind = IntervalKind::Melodic;
    selectLevel(*state, 6, actions);
    EXPECT_EQ(6, state->levels[kSlotMelodicIntervals]);
    EXPECT_EQ(6, state->config.mySelectionLevels[kSlotMelodicIntervals]);
    EXPECT_EQ(3, state->config.mySelectionLevels[kSlotHarmonicIntervals]);
    EXPECT_EQ(6, rig.output.level);
    // Levels end at 6, so 7 is dropped and not clamped; the stored 6 would look the same, but the
    // earlier choice is what must survive.
    selectLevel(*state, 7, actions);
    EXPECT_EQ(6, state->levels[kSlotMelodicIntervals]);
}

// Each rhythm level remembers its own beats, and the beat clock holds a copy that must follow the
// level. The chosen number is clamped to 2 through 7, and the return value is the number actually
// used.
TEST_F(Shell, BeatsPerBarAreKeptPerRhythmLevel) {
    state->drillType = DrillType::Rhythm;
    // Reads the clock's atomic anew at each call, since the value changes between the checks.
    const auto clock = [&] { return state->beatBlock.beatsPerBar.load(); };
    EXPECT_EQ(6, chooseBeatsPerBar(*state, 6));  // at level 3
    EXPECT_EQ(6, clock());
    selectLevel(*state, 5, actions);
    EXPECT_EQ(4, clock()) << "level 5 keeps its own beats";
    EXPECT_EQ(2, chooseBeatsPerBar(*state, 1)) << "below the first beat button";
    // This clamped 7 stays with level 5 and is what the end of the test reads back.
    EXPECT_EQ(7, chooseBeatsPerBar(*state, 9)) << "beyond the last one";
    selectLevel(*state, 3, actions);
    EXPECT_EQ(6, clock());
    EXPECT_EQ(6, state->rhythmBeats());
    // Another drill's level cells leave the clock alone; so does going there and back.
    selectDrill(*state, DrillType::Melody, actions);
    // Level 5 is chosen for the melody here. If that reached the rhythm slot, the clock would jump
    // from 6 to the 7 kept for rhythm level 5.
    selectLevel(*state, 5, actions);
    EXPECT_EQ(6, clock());
    selectDrill(*state, DrillType::Rhythm, actions);
    EXPECT_EQ(6, clock());
    // A level moved elsewhere (the test, a configuration) is followed at the next question.
    state->levels[kSlotRhythm] = 5;
    // Writing the slot directly bypasses selectLevel, so the clock still holds 6 until this call
    // looks up the beats of level 5.
    followRhythmBeats(*state);
    EXPECT_EQ(7, clock());
}

// Both drill and mode count: the guitar in intervals or chords still leads to Index, and so does
// the melody drill with another input.
TEST_F(Shell, HelpOpensAtTheContentsOnlyForTheMelodyOnTheGuitar) {
    const struct {
        DrillType drill;
        InputMode mode;
        bool contents;
    } cases[] = {
        {DrillType::Melody, InputMode::Guitar, true},
        {DrillType::Melody, InputMode::Piano, false},
        {DrillType::Melody, InputMode::Name, false},
        {DrillType::Melody, InputMode::Microphone, false},
        {DrillType::Rhythm, kDrum, false},
        {DrillType::Intervals, InputMode::Guitar, false},
        {DrillType::Chords, InputMode::Guitar, false},
    };
    for (const auto& c : cases) {
        // Modes are kept per drill, so the drill is set before the current mode.
        state->drillType = c.drill;
        state->setCurrentMode(c.mode);
        const std::wstring_view keyword = helpMenuKeyword(*state);
        EXPECT_EQ(c.contents ? L"" : L"Index", keyword)
            << "drill " << static_cast<int>(c.drill) << ", input " << static_cast<int>(c.mode);
    }
}

// The map is not one-to-one: 1, K and M all give 59, and 4 and R both give 65. A change to one key
// must not be carried over to its twin by assumption.
TEST(KeyMap, EveryKeyOfThePianoMap) {
    const std::pair<char, int> map[] = {
        {'0', 75}, {'1', 59}, {'2', 61}, {'3', 63}, {'4', 65}, {'5', 66}, {'6', 68}, {'7', 70}, {'8', 71},
        {'9', 73}, {'A', 47}, {'B', 55}, {'C', 52}, {'D', 51}, {'E', 64}, {'F', 53}, {'G', 54}, {'H', 56},
        {'I', 72}, {'J', 58}, {'K', 59}, {'L', 61}, {'M', 59}, {'N', 57}, {'O', 74}, {'P', 76}, {'Q', 60},
        {'R', 65}, {'S', 49}, {'T', 67}, {'U', 71}, {'V', 53}, {'W', 62}, {'X', 50}, {'Y', 69}, {'Z', 48}};
    for (auto [key, note] : map) EXPECT_EQ(note, pianoKeyNote(static_cast<unsigned>(key))) << key;
    // 47 and 58 lie just outside the digits, 64 and 91 just outside the capital letters, and 13 is
    // Enter. They catch a range check that is off by one.
    for (unsigned key : {47u, 58u, 64u, 91u, 13u}) EXPECT_FALSE(pianoKeyNote(key).has_value()) << key;
}

// Shift adds one semitone except on key 8, which gives 12 either way. Key 4 has index 2, so it
// yields 5 plain and 6 shifted; shifted 5 and plain 6 both yield 8.
TEST(KeyMap, IntervalKeysWithAndWithoutShift) {
    const int plain[] = {1, 3, 5, 7, 8, 10, 12};
    const int shifted[] = {2, 4, 6, 8, 9, 11, 12};
    for (unsigned k = '2'; k <= '8'; ++k) {
        EXPECT_EQ(plain[k - '2'], intervalKeySemitones(k, false));
        EXPECT_EQ(shifted[k - '2'], intervalKeySemitones(k, true));
    }
    EXPECT_FALSE(intervalKeySemitones('1', false));
    EXPECT_FALSE(intervalKeySemitones('9', true));
}

// Left and Right step the computer's program, Up and Down the user's own. Programs run from 0 to
// 127, and both ends are crossed so that neither value can leave the MIDI range.
TEST_F(Shell, InstrumentArrowsWrap) {
    state->config.computerProgram = 0;
    key(vk::Left);
    EXPECT_EQ(127, state->config.computerProgram);
    key(vk::Right);
    EXPECT_EQ(0, state->config.computerProgram);
    state->config.myProgram = 127;
    key(vk::Up);
    EXPECT_EQ(0, state->config.myProgram);
    key(vk::Down);
    EXPECT_EQ(127, state->config.myProgram);
}

// A short MIDI message is packed with the status in the low byte and the data bytes above it. On
// channel value 2 the statuses become 0xC2, 0x92 and 0x82: program change, note on, note off. The
// program has to go out first, or the note would sound with the previous instrument. Q maps to
// note 60.
TEST_F(Shell, PianoKeySendsProgramChangeThenNoteAndReleasesOnKeyUp) {
    state->config.midiChannel = 2;
    state->config.myProgram = 19;
    rig.context.volumeValue = 100;
    key('Q');
    onKeyUp(*state, 'Q', actions);
    // Velocities are the configured volume outside the chords drill and the intro.
    EXPECT_EQ((std::vector<std::uint32_t>{0xC2u | (19u << 8) | (100u << 16), 0x92u | (60u << 8) | (100u << 16),
                                          0x82u | (60u << 8) | (100u << 16)}),
              rig.midi.sent);
    // The output counts notes differently from MIDI: note 60 is 25 here, a difference of 35.
    EXPECT_EQ(state->noteOutput->currentNote, 25) << "Enter answers with the key's note (middle C)";
}

// An obeyed Left would wrap the program from 0 to 127, so the final 0 shows that the repeat was
// dropped. The busy half checks that neither an answer nor a note gets through.
TEST_F(Shell, AutoRepeatAndBusyAreIgnored) {
    onKeyDown(*state, 'Q', true, false, actions);
    onKeyDown(*state, vk::Left, true, false, actions);
    state->busy = 1;
    key(vk::Return);
    key('Q');
    EXPECT_TRUE(rig.midi.sent.empty());
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(0, state->config.computerProgram);
}

// The whole list is compared, so an empty one means that no action was recorded at all. It does
// not mean silence: a drum or piano key sends MIDI, which goes to the rig and not to this list.
TEST_F(Shell, KeysReachTheirDrillActions) {
    struct Case {
        DrillType drill;
        InputMode mode;
        unsigned key;
        bool shift;
        Calls calls;
    };
    const Case cases[] = {
        {DrillType::Melody, InputMode::Piano, vk::Return, false, {"evaluateAnswer"}},
        {DrillType::Melody, InputMode::Piano, vk::Control, false, {"repeatQuestion"}},
        {DrillType::Rhythm, kDrum, vk::Space, false, {"tap"}},
        {DrillType::Rhythm, kDrum, vk::F12, false, {"tap"}},
        {DrillType::Melody, InputMode::Microphone, vk::Space, false, {"evaluateSung"}},
        {DrillType::Melody, InputMode::Piano, vk::Space, false, {}},  // only the drum sounds
        {DrillType::Rhythm, kDrum, vk::F5, false, {"toggleRepeatSteadily"}},
        {DrillType::Rhythm, InputMode::Notation, vk::F5, false, {}},
        {DrillType::Melody, InputMode::Piano, vk::F5, false, {}},
        {DrillType::Rhythm, kDrum, vk::Delete, false, {"eraseTaps"}},
        {DrillType::Melody, InputMode::Piano, vk::Delete, false, {}},
        {DrillType::Intervals, InputMode::Name, '4', false, {"answerInterval 5"}},
        {DrillType::Intervals, InputMode::Name, '4', true, {"answerInterval 6"}},
        {DrillType::Intervals, InputMode::Piano, '4', false, {}},  // a piano key there
    };
    for (const Case& c : cases) {
        actions.calls.clear();
        state->drillType = c.drill;
        // The mode is stored for the drill of this row, so rows do not disturb the modes of other
        // drills.
        state->config.setModeOf(c.drill, c.mode);
        key(c.key, c.shift);
        EXPECT_EQ(c.calls, actions.calls) << "drill " << static_cast<int>(c.drill) << " key " << c.key;
    }
}

// One press can have two effects in microphone mode, and their order matters. The action list
// alone cannot show it, because the drum goes to the MIDI port, so the local class ties the two
// records together.
TEST_F(Shell, SpaceOutsideTheRhythmDrillSoundsMyDrumFirstInEveryInputMode) {
    struct Case {
        DrillType drill;
        InputMode mode;
        unsigned key;
    };
    const Case cases[] = {
        {DrillType::Melody, InputMode::Piano, vk::Space},    {DrillType::Melody, InputMode::Microphone, vk::Space},
        {DrillType::Melody, InputMode::Microphone, vk::F12}, {DrillType::Intervals, InputMode::Name, vk::Space},
        {DrillType::Chords, InputMode::Notation, vk::Space}, {DrillType::Chords, InputMode::Microphone, vk::Space},
    };
    // Notes how many MIDI messages had gone out when the sung note was judged.
    struct OrderedActions : RecordingActions {
        // Borrowed from the rig and dereferenced in evaluateSung, so it must be set before the
        // first key is sent.
        const std::vector<std::uint32_t>* sent = nullptr;
        std::vector<std::size_t> midiSentAtCall;
        // Keeps the base class's record, then notes how many messages are already out. 1 means
        // that the drum came first; 0 would mean that the note was judged before it.
        void evaluateSung() override {
            RecordingActions::evaluateSung();
            midiSentAtCall.push_back(sent->size());
        }
    } ordered;
    ordered.sent = &rig.midi.sent;
    state->config.myDrumNote = 42;
    for (const Case& c : cases) {
        // All three records are emptied for each row, so the counts below belong to a single key
        // press.
        rig.midi.sent.clear();
        ordered.calls.clear();
        ordered.midiSentAtCall.clear();
        state->drillType = c.drill;
        state->config.setModeOf(c.drill, c.mode);
        onKeyDown(*state, c.key, false, false, ordered);
        const std::string where =
            "drill " + std::to_string(static_cast<int>(c.drill)) + " mode " + std::to_string(static_cast<int>(c.mode));
        // This stops the test on a mismatch, because the next check reads element 0.
        ASSERT_EQ(1u, rig.midi.sent.size()) << where;
        // 153 is 0x99, a note on for the tenth MIDI channel, which General MIDI uses for
        // percussion. The note is the configured 42.
        EXPECT_EQ(153u | (42u << 8) | (127u << 16), rig.midi.sent[0]) << where;
        if (c.mode == InputMode::Microphone) {
            // The drum is heard before the sung note is judged.
            ASSERT_EQ(Calls{"evaluateSung"}, ordered.calls) << where;
            EXPECT_EQ(std::vector<std::size_t>{1u}, ordered.midiSentAtCall) << where;
        } else {
            EXPECT_TRUE(ordered.calls.empty()) << where;
        }
    }
}

// Escape ends up asking for MIDI out twice, once through closeMicrophone and once itself. The
// second request must give up the handle from the first, or a port that accepts one client refuses
// it.
TEST_F(Shell, EscapeWithTheMicrophoneThatTurnsOffMidiKeepsOneMidiHandle) {
    // Closing the microphone opens MIDI out again when the microphone had turned it off, as the
    // program's actions do; Escape then opens it once more.
    struct MidiBackActions : RecordingActions {
        sound::NoteOutput* output = nullptr;
        void closeMicrophone() override {
            RecordingActions::closeMicrophone();
            output->openMidiOut();
        }
    } midiBack;
    midiBack.output = &rig.output;
    rig.midi.names = {"Synth"};
    // Makes the fake refuse a second handle. Without this a leaked one would go unnoticed by
    // useMidi and the notifier.
    rig.midi.oneClient = true;
    rig.output.startUp();
    ASSERT_EQ(1, rig.output.useMidi);
    state->config.setModeOf(DrillType::Melody, InputMode::Microphone);
    state->config.micTurnsOffMidi = 1;
    onKeyDown(*state, vk::Escape, false, false, midiBack);
    EXPECT_EQ(1, rig.output.useMidi) << "Escape must not fall back to the speaker";
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(rig.notifier.boxes.empty()) << rig.notifier.boxes.front();
    EXPECT_EQ(1, rig.midi.held) << "one handle open, none leaked";
}

// The repeat flag is set by hand because the fake's toggle actions only record their name and
// change no setting.
TEST_F(Shell, F6MutesOnlyWhileRepeatingSteadily) {
    state->drillType = DrillType::Rhythm;
    key(vk::F6);
    EXPECT_TRUE(actions.calls.empty());
    state->config.rhythmRepeatSteadily = 1;
    key(vk::F6);
    EXPECT_EQ((Calls{"toggleMuted"}), actions.calls);
}

// Only the channel half of the status byte changes: 153 to 159 is 0x99 to 0x9F, and 137 to 143 is
// 0x89 to 0x8F. The on and off statuses must move together, or a note would be released on a
// channel where it is not sounding. The beat clock's pattern status follows too.
TEST_F(Shell, ShiftTogglesTheDrumChannelInTheRhythmDrill) {
    key(vk::Shift);
    EXPECT_EQ(kDrumNoteOn, state->drumOnStatus) << "not outside the rhythm drill";
    state->drillType = DrillType::Rhythm;
    key(vk::Shift);
    EXPECT_EQ(159, state->drumOnStatus);
    EXPECT_EQ(143, state->drumOffStatus);
    EXPECT_EQ(159, state->beatBlock.patternStatus.load());
    key(vk::Shift);
    EXPECT_EQ(153, state->drumOnStatus);
    EXPECT_EQ(137, state->drumOffStatus);
}

// The setting is a number used as a flag, so the check is for exactly 1 and then 0.
TEST_F(Shell, F1TogglesRandomTimbre) {
    key(vk::F1);
    EXPECT_EQ(1, state->config.randomTimbre);
    key(vk::F1);
    EXPECT_EQ(0, state->config.randomTimbre);
}

// Escape is a full reset of clock and devices. The timer is killed first, so no further tick is
// asked for while ports close; the inputs are then closed, reopened, and the microphone buffer is
// queued last, when its device exists again.
TEST_F(Shell, EscapeStopsTheMetronomeBeforeClosingAndReopensTheDevices) {
    // Gives Escape an open port to close. This is the first of the two entries expected in opened.
    rig.output.openMidiOut();
    beatclock::BeatBlock& b = state->beatBlock;
    // Every counter gets a nonzero value so that its reset can be seen. The timer id 7 must be
    // read before it is cleared, since it appears in the kill call.
    b.metronomeOn.store(1);
    b.timerId.store(7);
    b.step.store(5);
    b.eventIndex.store(2);
    b.tick.store(30);
    b.patternStatus.store(153);
    b.patternNote.store(38);
    state->config.setModeOf(DrillType::Melody, InputMode::Microphone);
    // Drops what was sent before, so element 0 is Escape's first message.
    rig.midi.sent.clear();
    key(vk::Escape);
    EXPECT_EQ((Calls{"killBeatClockTimer 7", "closeMidiIn", "closeMicrophone", "openMidiIn", "openMicrophone",
                     "requeueMicBuffer"}),
              actions.calls);
    EXPECT_EQ(0u, b.metronomeOn.load());
    EXPECT_EQ(0, b.timerId.load());
    EXPECT_EQ(0, b.step.load());
    EXPECT_EQ(0, b.eventIndex.load());
    EXPECT_EQ(0, b.tick.load());
    ASSERT_FALSE(rig.midi.sent.empty());
    // 137 is 153 less 16, the note off on the same channel, and 38 is the pattern note. The mask
    // removes the velocity byte, which this check leaves open.
    EXPECT_EQ(137u | (38u << 8), rig.midi.sent[0] & 0xFFFF) << "the pattern note is released";
    EXPECT_EQ(1, rig.midi.closes);
    EXPECT_EQ(2u, rig.midi.opened.size()) << "MIDI out opened again";
}

}  // namespace
}  // namespace trainer

namespace trainer {
namespace {

// A beat is 12 ticks, and the place inside the beat is kept: the result is (beats - 1) * 12 + tick
// % 12. With 4 beats, tick 13 is 1 into its beat and becomes 36 + 1 = 37. A tick already in the
// last beat stays, as 47 does. With one beat or none, 7 stays 7, so zero beats must not be taken
// through the subtraction.
TEST(RhythmBar, NewMovesTheCounterToTheLastBeatOfTheBar) {
    struct Case {
        std::uint16_t beats, tick, expected;
    };
    const Case cases[] = {{4, 0, 36}, {4, 13, 37}, {4, 47, 47}, {3, 25, 25}, {2, 5, 17}, {1, 7, 7}, {0, 7, 7}};
    for (const Case& c : cases) {
        // A fresh block for each row, so no tick is carried over from the last one.
        beatclock::BeatBlock block{};
        block.beatsPerBar.store(c.beats);
        block.tick.store(c.tick);
        moveBarToLastBeat(block);
        EXPECT_EQ(c.expected, block.tick.load()) << c.beats << " beats, tick " << c.tick;
    }
}

}  // namespace
}  // namespace trainer
