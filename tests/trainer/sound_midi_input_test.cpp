// MIDI keyboard input: messages in, actions out, per drill and evaluation mode; the device list.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "trainer/sound/midi_input.h"

namespace {

using trainer::DrillType;
using trainer::InputMode;
using trainer::kDrum;
using namespace trainer::sound;
using K = MidiActionKind;

// Packs a short message with the status in the low byte, the key in bits 8 to 15 and the velocity
// in bits 16 to 23, so msg(0x90, 60, 100) is 0x643C90. Nothing is masked, which lets the table
// pass data bytes such as 200 or 255 to the router unchanged.
std::uint32_t msg(std::uint32_t status, std::uint32_t key, std::uint32_t velocity) {
    return status | key << 8 | velocity << 16;
}
// For actions that carry a number or nothing; the three MIDI bytes keep their defaults, so an
// expected action matches only if the router leaves them alone too.
MidiAction act(K kind, int value = 0) { return {kind, value}; }
// For actions that carry a MIDI message; the value stays 0. Taking ints and casting here keeps the
// table rows free of narrowing errors in the braces.
MidiAction bytes(K kind, int status, int d1, int d2) {
    return {kind, 0, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2)};
}

// Control keys as a student might choose them: evaluate C6, repeat D6, erase E3 (inside the
// staff's range, so it shows that control keys are not written).
constexpr int kEvaluate = 84, kRepeat = 86, kErase = 52;

// Holds the state, tap record and settings that the router works on. They last through one test,
// so a key released by one send() is what a later send() evaluates, while the next test starts
// with new ones.
class MidiIn : public ::testing::Test {
protected:
    void SetUp() override {
        // The router adds the channel to the program change, hence the 0xC2 in the expected
        // actions. The echo keeps the channel of the incoming message instead, as in the 0x99 drum
        // row.
        settings.channel = 2;
        settings.mySound = 5;
        settings.evaluateKey = kEvaluate;
        settings.repeatKey = kRepeat;
        settings.eraseKey = kErase;
    }
    // The time matters only to tests of tapping, where two presses are compared; the others can
    // leave it at 0.
    std::vector<MidiAction> send(std::uint32_t message, std::uint32_t now = 0) {
        return routeMidiMessage(state, taps, settings, message, now);
    }
    // Switches from judging each released key to waiting for the evaluate key. Until this is
    // called the three control keys behave as ordinary keys, and the route table relies on that
    // default.
    void useControlKeys() { settings.evaluateEachNote = false; }
    // Looks for the kind alone and ignores value and bytes, for tests that ask whether something
    // happens and not with what number.
    static bool has(const std::vector<MidiAction>& actions, K kind) {
        for (const auto& a : actions)
            if (a.kind == kind) return true;
        return false;
    }

    MidiInputState state;
    TapState taps;
    MidiInputSettings settings;
};

// One message per row, from a fresh state.
struct RouteCase {
    const char* name;
    DrillType drill;
    InputMode input;
    // Whether a question is waiting for an answer. In notation input a key is written on the staff
    // only while this is set.
    bool pending;
    std::uint32_t message;
    std::vector<MidiAction> actions;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RouteCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class MidiRouteTable : public MidiIn, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(MidiRouteTable, Actions) {
    const RouteCase& c = GetParam();
    settings.drill = c.drill;
    settings.input = c.input;
    settings.questionPending = c.pending;
    // Compares the whole list, so order counts: current note, program change, echo, then what the
    // drill does with the key. The time 1000 is one at which a fresh TapState accepts a tap.
    EXPECT_EQ(send(c.message, 1000), c.actions);
}

// Current notes are the MIDI key less 35, so key 60 gives 25 and key 38 gives 3. Melody answers
// use that number, but intervals, chords and written notes use the MIDI key itself. A program
// change goes out on a press and not on a release. A note on with velocity 0 counts as a release
// and is echoed as a note off on its own channel, 0x93 becoming 0x83. The staff takes keys 40 to
// 76 inclusive. Row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EachNote, MidiRouteTable,
    ::testing::Values(
        RouteCase{"MelodyPress",
                  DrillType::Melody,
                  InputMode::Piano,
                  true,
                  msg(0x90, 60, 100),
                  {act(K::SetCurrentNote, 25), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 60, 100)}},
        RouteCase{"MelodyRelease",
                  DrillType::Melody,
                  InputMode::Piano,
                  true,
                  msg(0x80, 60, 64),
                  {act(K::SetCurrentNote, 25), bytes(K::Echo, 0x80, 60, 64), act(K::EvaluateMelodyNote, 25)}},
        RouteCase{"ReleaseAsVelocityZero",
                  DrillType::Melody,
                  InputMode::Piano,
                  true,
                  msg(0x93, 60, 0),
                  {act(K::SetCurrentNote, 25), bytes(K::Echo, 0x83, 60, 0), act(K::EvaluateMelodyNote, 25)}},
        RouteCase{"ReleaseAsNoteOff",
                  DrillType::Melody,
                  InputMode::Piano,
                  true,
                  msg(0x83, 60, 0),
                  {act(K::SetCurrentNote, 25), bytes(K::Echo, 0x83, 60, 0), act(K::EvaluateMelodyNote, 25)}},
        RouteCase{"IntervalTakesMidiNumbers",
                  DrillType::Intervals,
                  InputMode::Piano,
                  true,
                  msg(0x80, 67, 0),
                  {act(K::SetCurrentNote, 32), bytes(K::Echo, 0x80, 67, 0), act(K::EvaluateIntervalNote, 67)}},
        RouteCase{"IntervalByNameIgnoresKeys",
                  DrillType::Intervals,
                  InputMode::Name,
                  true,
                  msg(0x80, 67, 0),
                  {act(K::SetCurrentNote, 32), bytes(K::Echo, 0x80, 67, 0)}},
        RouteCase{"ChordNote",
                  DrillType::Chords,
                  InputMode::Guitar,
                  true,
                  msg(0x80, 64, 0),
                  {act(K::SetCurrentNote, 29), bytes(K::Echo, 0x80, 64, 0), act(K::EvaluateChordNote, 64)}},
        RouteCase{"StaffLowestKey",
                  DrillType::Melody,
                  InputMode::Notation,
                  true,
                  msg(0x90, 40, 90),
                  {act(K::SetCurrentNote, 5), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 40, 90),
                   act(K::WriteNote, 40)}},
        RouteCase{"StaffHighestKey",
                  DrillType::Chords,
                  InputMode::Notation,
                  true,
                  msg(0x90, 76, 90),
                  {act(K::SetCurrentNote, 41), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 76, 90),
                   act(K::WriteNote, 76)}},
        RouteCase{"BelowStaffEchoedOnly",
                  DrillType::Melody,
                  InputMode::Notation,
                  true,
                  msg(0x90, 39, 90),
                  {act(K::SetCurrentNote, 4), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 39, 90)}},
        RouteCase{"AboveStaffEchoedOnly",
                  DrillType::Melody,
                  InputMode::Notation,
                  true,
                  msg(0x90, 77, 90),
                  {act(K::SetCurrentNote, 42), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 77, 90)}},
        RouteCase{"NoQuestionNothingWritten",
                  DrillType::Melody,
                  InputMode::Notation,
                  false,
                  msg(0x90, 60, 90),
                  {act(K::SetCurrentNote, 25), bytes(K::ProgramChange, 0xC2, 5, 0), bytes(K::Echo, 0x90, 60, 90)}},
        RouteCase{"DrumKeyTaps",
                  DrillType::Rhythm,
                  kDrum,
                  true,
                  msg(0x99, 38, 120),
                  {act(K::SetCurrentNote, 3), bytes(K::ProgramChange, 0xC2, kRhythmEchoProgram, 0),
                   bytes(K::Echo, 0x99, 38, 120), act(K::Tap)}},
        RouteCase{"RhythmWrittenNoTap",
                  DrillType::Rhythm,
                  InputMode::Notation,
                  true,
                  msg(0x90, 60, 120),
                  {act(K::SetCurrentNote, 25), bytes(K::ProgramChange, 0xC2, kRhythmEchoProgram, 0),
                   bytes(K::Echo, 0x90, 60, 120)}},
        // Only note on and note off are keys; data bytes never have the top bit set.
        RouteCase{"ControllerIgnored", DrillType::Melody, InputMode::Piano, true, msg(0xB0, 7, 100), {}},
        RouteCase{"ProgramChangeIgnored", DrillType::Melody, InputMode::Piano, true, msg(0xC0, 7, 0), {}},
        RouteCase{"PitchBendIgnored", DrillType::Rhythm, kDrum, true, msg(0xE0, 0, 64), {}},
        RouteCase{"ClockIgnored", DrillType::Rhythm, kDrum, true, msg(0xF8, 0, 0), {}},
        RouteCase{"AftertouchIgnored", DrillType::Melody, InputMode::Piano, true, msg(0xA0, 60, 10), {}},
        RouteCase{"KeyAbove127Ignored", DrillType::Rhythm, kDrum, true, msg(0x90, 200, 100), {}},
        RouteCase{"VelocityAbove127Ignored", DrillType::Melody, InputMode::Piano, true, msg(0x80, 60, 255), {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MidiIn, NothingWhileBusy) {
    settings.busy = true;
    EXPECT_TRUE(send(msg(0x90, 60, 100)).empty());
    EXPECT_TRUE(send(msg(0x80, 60, 0)).empty());
    // Being busy must also leave the memory of released keys untouched, or a key let go during
    // that time could be evaluated afterwards.
    EXPECT_FALSE(state.hasReleasedNote);
}

// Walks through one answer with control keys: play C, release it, press evaluate, release
// evaluate. The judgement comes on the last step and concerns the C, which works because the
// router reads the remembered note before it stores the control key over it.
TEST_F(MidiIn, EvaluateKeyJudgesTheKeyPlayedBeforeIt) {
    useControlKeys();
    settings.drill = DrillType::Melody;
    send(msg(0x90, 60, 100));
    const auto releasedC = send(msg(0x80, 60, 0));
    EXPECT_FALSE(has(releasedC, K::EvaluateMelodyNote)) << "with control keys a played key is only heard";

    const auto pressed = send(msg(0x90, kEvaluate, 100));
    // The current note is 25, the C released before, and not 84 - 35 = 49. The program change
    // still goes out although no echo follows it.
    EXPECT_EQ(pressed, (std::vector<MidiAction>{act(K::SetCurrentNote, 25), bytes(K::ProgramChange, 0xC2, 5, 0)}))
        << "a control key is not echoed";
    const auto released = send(msg(0x80, kEvaluate, 0));
    // The release is echoed even though the press was not, and the evaluation carries 25 because
    // the evaluate key has not been remembered yet.
    EXPECT_EQ(released, (std::vector<MidiAction>{act(K::SetCurrentNote, 25), bytes(K::Echo, 0x80, kEvaluate, 0),
                                                 act(K::EvaluateMelodyNote, 25)}));
    // This is 49. A second evaluate press would therefore judge the evaluate key itself, which is
    // why the lines below put 25 back before each further release.
    EXPECT_EQ(state.lastReleasedNote, kEvaluate - 35) << "control keys are remembered after they acted";

    // The same in the intervals and chords drills, as MIDI numbers.
    state.lastReleasedNote = 25;
    settings.drill = DrillType::Intervals;
    EXPECT_TRUE(has(send(msg(0x80, kEvaluate, 0)), K::EvaluateIntervalNote));
    state.lastReleasedNote = 25;
    settings.drill = DrillType::Chords;
    const auto chord = send(msg(0x80, kEvaluate, 0));
    // The remembered 25 is turned back into a MIDI number for the chord drill: 25 + 35 = 60.
    EXPECT_EQ(chord.back(), act(K::EvaluateChordNote, 60));
}

// With hasReleasedNote still false there is no note to restore or judge, so both the
// SetCurrentNote and the evaluation drop out and the echo is all that remains.
TEST_F(MidiIn, ControlKeysBeforeAnyKeyWasReleased) {
    useControlKeys();
    const auto released = send(msg(0x80, kEvaluate, 0));
    EXPECT_EQ(released, (std::vector<MidiAction>{bytes(K::Echo, 0x80, kEvaluate, 0)}))
        << "nothing to evaluate yet, and the current note is left alone";
}

TEST_F(MidiIn, RepeatKeyAndControlKeysOffTheStaff) {
    useControlKeys();
    for (DrillType drill : {DrillType::Melody, DrillType::Intervals, DrillType::Chords}) {
        settings.drill = drill;
        // Replay needs no earlier key: the first pass of the loop sends it from a fresh state. In
        // these three drills it comes on the release.
        EXPECT_EQ(send(msg(0x80, kRepeat, 0)).back(), act(K::Replay));
    }
    settings.drill = DrillType::Melody;
    settings.input = InputMode::Notation;
    settings.questionPending = true;
    // Key 52 lies inside the staff's range and a question is pending, so its role as erase key is
    // the one thing that can keep it from being written. Setting evaluateEachNote below takes that
    // role away and the same message writes a note.
    EXPECT_FALSE(has(send(msg(0x90, kErase, 90)), K::WriteNote)) << "a control key inside 40..76 is not written";
    settings.evaluateEachNote = true;
    EXPECT_TRUE(has(send(msg(0x90, kErase, 90)), K::WriteNote)) << "without control keys it is just a key";
}

// Evaluation needs at least one tap and no steady repeating, while replay and erase work in both
// cases. The test sets the tap fields directly, since it sends no key that taps.
TEST_F(MidiIn, RhythmControlKeys) {
    useControlKeys();
    settings.drill = DrillType::Rhythm;
    settings.input = kDrum;
    EXPECT_FALSE(has(send(msg(0x90, kEvaluate, 90)), K::EvaluateTaps)) << "no taps yet";
    taps.tapCount = 3;
    EXPECT_TRUE(has(send(msg(0x90, kEvaluate, 90)), K::EvaluateTaps));
    taps.repeating = true;
    EXPECT_FALSE(has(send(msg(0x90, kEvaluate, 90)), K::EvaluateTaps)) << "repeating steadily has no verdict";
    EXPECT_EQ(send(msg(0x90, kRepeat, 90)).back(), act(K::Replay));
    EXPECT_EQ(send(msg(0x90, kErase, 90)).back(), act(K::EraseTaps));
    EXPECT_FALSE(has(send(msg(0x80, kRepeat, 0)), K::Replay)) << "in the rhythm drill keys act when pressed";
}

TEST_F(MidiIn, DrumKeysCloserThanTheDebounceAreOneTap) {
    settings.drill = DrillType::Rhythm;
    settings.input = InputMode::Microphone;
    struct Press {
        std::uint32_t at;
        bool taps;
    };
    // The gap must be more than 50 and is counted from the last accepted tap, not from the last
    // press. At 1050 the gap to 1000 is 50 and is refused; at 1051 it is 51 and passes, although
    // the refused press came just 1 earlier. From 1200 to 1250 is 50 again.
    const Press presses[] = {{1000, true}, {1040, false}, {1050, false}, {1051, true}, {1200, true}, {1250, false}};
    for (const Press& p : presses) {
        const auto actions = send(msg(0x99, 38, 100), p.at);
        EXPECT_EQ(has(actions, K::Tap), p.taps) << "at " << p.at;
        EXPECT_TRUE(has(actions, K::Echo)) << "a bounce is still heard";
    }
    // Across the clock's wrap.
    taps.lastMidiTapTime = 0xFFFFFFF0u;
    // Unsigned subtraction carries the gap over the wrap: 0x10 - 0xFFFFFFF0 is 32, too short, and
    // 0x30 - 0xFFFFFFF0 is 64, long enough. A signed or widened difference would break this.
    EXPECT_FALSE(has(send(msg(0x99, 38, 100), 0x10), K::Tap));
    EXPECT_TRUE(has(send(msg(0x99, 38, 100), 0x30), K::Tap));
}

// At most 19 devices are listed and "None" is added after them, so 25 ports give 20 entries and an
// empty system gives one. Names are cut to 28 bytes.
TEST(MidiInDevices, ListRules) {
    EXPECT_EQ(midiInDeviceList({}), (std::vector<std::string>{"None"}));

    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i) names.push_back("Port " + std::to_string(i));
    names[0] = "A very long MIDI interface name indeed";
    const auto list = midiInDeviceList(names);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0], "A very long MIDI interface n");
    EXPECT_EQ(list[18], "Port 18");
    EXPECT_EQ(list[19], "None");

    // A character is never split: 27 bytes and a two-byte letter become 27 bytes.
    const std::string accented = std::string(27, 'x') + "\xC3\xA9" + "z";
    // The two-byte letter fills bytes 27 and 28 counted from 0, so a cut at 28 would keep half of
    // it. The whole letter goes instead.
    EXPECT_EQ(midiInDeviceList(std::vector<std::string>{accented})[0], std::string(27, 'x'));
}

// The limit is the smaller of the device count and 19, less one: with 40 devices, 25 becomes 18.
// With no devices there is no valid index to clamp to, so the setting comes back as it was.
TEST(MidiInDevices, ConfiguredIndexIsClamped) {
    EXPECT_EQ(clampedMidiInDevice(5, 3), 2);
    EXPECT_EQ(clampedMidiInDevice(1, 3), 1);
    EXPECT_EQ(clampedMidiInDevice(-4, 3), 0);
    EXPECT_EQ(clampedMidiInDevice(25, 40), 18) << "only 19 devices are listed";
    EXPECT_EQ(clampedMidiInDevice(5, 0), 5) << "without devices the setting is kept";
}

}  // namespace
