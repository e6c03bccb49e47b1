// NoteOutput: MIDI messages, the PC speaker's rules, the device list and its failures, and the
// spoken comments.
#include <gtest/gtest.h>

#include "shell_test_fakes.h"

namespace trainer::sound {
namespace {

using trainer::testing::SoundRig;

// Same packing as the sent messages: status in the low byte, then the two data bytes upwards.
constexpr std::uint32_t msg(unsigned status, unsigned a, unsigned b) { return status | (a << 8) | (b << 16); }

// The volume replaces the caller's velocity in note off as well as note on, so 94 turns into 70 in
// both. With keepVelocity set the 80 goes through.
TEST(NoteOutput, MidiMessagesUseTheVolumeUnlessTheCallerKeepsItsVelocity) {
    SoundRig rig;
    rig.output.useMidi = 1;
    rig.context.volumeValue = 70;
    rig.output.noteOn(0x90, 60, 94);
    rig.output.noteOff(0x80, 60, 94);
    rig.context.keepVelocity = true;  // the intro, or the chords drill
    rig.output.noteOn(0x93, 64, 80);
    EXPECT_EQ((std::vector<std::uint32_t>{msg(0x90, 60, 70), msg(0x80, 60, 70), msg(0x93, 64, 80)}), rig.midi.sent);
    // The message buffer keeps the bytes of the last note sent, with the fourth byte at 0.
    EXPECT_EQ((std::array<std::uint8_t, 4>{0x93, 64, 80, 0}), rig.output.message);
    EXPECT_TRUE(rig.speaker.beeps.empty());
}

// The speaker compares the full status byte and not just its upper half: 0x90, 0x92, 0x99 and 0x9F
// sound, while 0x91, 0x93 and 0x9E are note ons that stay silent. A fresh rig has MIDI off, so the
// notes go to the speaker.
TEST(NoteOutput, SpeakerBeepsOnlyForItsFourNoteOnStatuses) {
    SoundRig rig;
    struct Case {
        std::uint8_t status;
        bool beeps;
    };
    const Case cases[] = {{0x90, true},  {0x91, false}, {0x92, true},  {0x99, true}, {0x9F, true},
                          {0x93, false}, {0xC0, false}, {0x80, false}, {0x9E, false}};
    for (const Case& c : cases) {
        rig.speaker.beeps.clear();
        rig.output.noteOn(c.status, 60, 100);
        EXPECT_EQ(c.beeps ? 1u : 0u, rig.speaker.beeps.size()) << std::hex << int(c.status);
    }
    rig.output.noteOff(0x80, 60, 0);
    EXPECT_TRUE(rig.midi.sent.empty());
    // The loop clears the beeps but not the durations, so this is the length of the very first
    // beep.
    EXPECT_EQ(30u, rig.speaker.durations.front());
}

TEST(NoteOutput, SpeakerFrequencyIsTheNotesPitchClassInTheFifthOctave) {
    struct Case {
        std::uint16_t note;
        unsigned index;
    };
    // (note - 24) mod 12 with the difference in 16-bit unsigned arithmetic: below 24 it wraps.
    const Case cases[] = {{60, 0}, {61, 1}, {71, 11}, {24, 0}, {23, 3}, {0, 4}, {127, 7}};
    // Two traced cases: 71 gives 47 mod 12 = 11, and 23 gives 65535 mod 12 = 3. C++ promotes
    // 16-bit operands to int, so the difference has to be brought back to 16 bits; otherwise 23
    // would yield -1.
    for (const Case& c : cases) EXPECT_EQ(c.index, speakerPitchClass(c.note)) << c.note;
    SoundRig rig;
    rig.output.noteOn(0x90, 60, 1);
    rig.output.noteOn(0x90, 69, 1);
    // Notes 60 and 69 have pitch classes 0 and 9. The octave is lost: middle C sounds an octave
    // higher, and so does the A. The comparison is exact, so the frequencies must match to the
    // last digit.
    EXPECT_EQ((std::vector<double>{523.2511, 880.0}), rig.speaker.beeps);
}

TEST(NoteOutput, PauseIsTakenModulo65536) {
    SoundRig rig;
    rig.output.pause(150);
    // 65556 leaves 20 after the modulo, so a very long pause turns into a short one.
    rig.output.pause(65536 + 20);
    EXPECT_EQ((std::vector<unsigned>{150, 20}), rig.sleeper.pauses);
}

// Two fixed entries come first, then at most 17 of the 20 devices, each name cut to 28 characters.
TEST(NoteOutput, DeviceListCapsAndCutsNames) {
    SoundRig rig;
    for (int i = 0; i < 20; ++i)
        rig.midi.names.push_back("Synth " + std::to_string(i) + " with a very long device name");
    // The result tells the caller whether there was no device; it is false here and true in the
    // test without devices.
    EXPECT_FALSE(rig.output.startUp());
    const auto& list = rig.output.deviceList();
    ASSERT_EQ(2u + 17u, list.size());
    EXPECT_EQ("PC Speaker", list[0]);
    EXPECT_EQ("Midi Mapper", list[1]);
    EXPECT_EQ(std::string("Synth 0 with a very long device name").substr(0, 28), list[2]);
    EXPECT_EQ(1, rig.output.useMidi);
    EXPECT_EQ((std::vector<int>{-1}), rig.midi.opened);
    EXPECT_TRUE(rig.context.beatClockMidi);
    // The beat clock gets the address of the handle, not a copy, so it sees later changes to it.
    // The NoteOutput must therefore stay in place for as long as the clock uses that pointer.
    EXPECT_EQ(&rig.output.midiOutHandle, rig.context.beatClockHandle);
    EXPECT_EQ(0x1234u, rig.output.midiOutHandle);
}

TEST(NoteOutput, ConfiguredSpeakerStartsOnTheMapperWhenDevicesExist) {
    SoundRig rig;
    rig.midi.names = {"Synth"};
    // -2 selects the speaker and -1 the mapper. With a device present, startUp overrides the
    // configured speaker and writes the change back to the context.
    rig.context.midiOut = -2;
    rig.output.startUp();
    EXPECT_EQ(-1, rig.context.midiOut);
    EXPECT_EQ((std::vector<int>{-1}), rig.midi.opened);
}

// Starting up and telling the user are separate steps. The single box in the list shows that
// startUp opened none itself, so the caller has to follow its true result with noDeviceNotice().
TEST(NoteOutput, NoDeviceMeansSpeakerAndTheNotice) {
    SoundRig rig;
    EXPECT_TRUE(rig.output.startUp());
    EXPECT_EQ(0, rig.output.useMidi);
    EXPECT_EQ((std::vector<std::string>{"PC Speaker"}), rig.output.deviceList());
    EXPECT_TRUE(rig.midi.opened.empty());
    rig.output.noDeviceNotice();
    EXPECT_EQ((std::vector<std::string>{"Aurelon|No MIDI port detected!\nLet's use the speaker...\nThere is no sound "
                                        "card or\n the MIDI port is not installed."}),
              rig.notifier.boxes);
    EXPECT_EQ(1, rig.speaker.defaultSounds);
    // The current note starts at 20 (MIDI 55, G): (55 - 24) mod 12 = 7.
    EXPECT_EQ((std::vector<double>{783.9909}), rig.speaker.beeps);
}

// The 300-character error text is cut to 256 in the box. Startup then carries on with the speaker,
// and the beat clock is told not to use MIDI.
TEST(NoteOutput, OpenFailureShowsTheSystemTextAndFallsBackToTheSpeaker) {
    SoundRig rig;
    rig.midi.names = {"Synth"};
    rig.midi.failOpen = std::string(300, 'e');
    rig.output.startUp();
    EXPECT_EQ(0, rig.output.useMidi);
    EXPECT_FALSE(rig.context.beatClockMidi);
    ASSERT_EQ(1u, rig.notifier.boxes.size());
    EXPECT_EQ("MIDI Out Error!|" + std::string(256, 'e'), rig.notifier.boxes[0]);
    EXPECT_EQ(1, rig.speaker.defaultSounds);
    rig.output.noteOn(0x90, 60, 1);
    // One beep after one note means the failure itself played the default sound but no note,
    // unlike noDeviceNotice().
    EXPECT_EQ(1u, rig.speaker.beeps.size());
}

// Opening needs both useMidi and an entry of -1 or higher. Asking for -2 clears useMidi, so
// choosing device 3 afterwards does nothing until the flag is set again.
TEST(NoteOutput, OpenOnlyForMidiAndAnEntryFromTheMapperUp) {
    SoundRig rig;
    rig.output.useMidi = 1;
    rig.context.midiOut = -2;
    rig.output.openMidiOut();
    EXPECT_EQ(0, rig.output.useMidi);
    EXPECT_TRUE(rig.midi.opened.empty());
    rig.context.midiOut = 3;
    rig.output.openMidiOut();  // useMidi is clear now
    EXPECT_TRUE(rig.midi.opened.empty());
    rig.output.useMidi = 1;
    rig.output.openMidiOut();
    EXPECT_EQ((std::vector<int>{3}), rig.midi.opened);
    rig.output.closeMidiOut();
    // A count of 1 also shows that opening without an open handle did not try to close one.
    EXPECT_EQ(1, rig.midi.closes);
    EXPECT_EQ(0u, rig.output.midiOutHandle);
}

// The second open must release the first handle before asking for the port again. A port that
// admits one client would otherwise refuse it, and the refusal would switch the output to the
// speaker.
TEST(NoteOutput, OpeningAgainClosesTheOpenHandleFirst) {
    SoundRig rig;
    rig.midi.names = {"Synth"};
    rig.midi.oneClient = true;
    rig.output.startUp();
    ASSERT_EQ(1, rig.output.useMidi);
    rig.output.openMidiOut();
    EXPECT_EQ(1, rig.output.useMidi) << "still on MIDI, not fallen back to the speaker";
    EXPECT_TRUE(rig.notifier.boxes.empty());
    EXPECT_EQ(1, rig.midi.held) << "no handle leaked";
    EXPECT_EQ(2u, rig.midi.opened.size());
}

// Closing goes by the handle and not by useMidi. If it looked at the flag, the port would stay
// held here.
TEST(NoteOutput, CloseReleasesTheHandleEvenWhenMidiWasSwitchedOffMeanwhile) {
    SoundRig rig;
    rig.midi.names = {"Synth"};
    rig.output.startUp();
    rig.output.useMidi = 0;  // e.g. a setting turned MIDI off while the port was open
    rig.output.closeMidiOut();
    EXPECT_EQ(0, rig.midi.held);
    EXPECT_EQ(0u, rig.output.midiOutHandle);
}

// A draw that repeats the previous pick is swapped for a fixed other one: praise turns 0, 1, 2
// into 1, 2, 1 and reproach turns them into 2, 2, 0. A previous value of -1 stands for no earlier
// pick and lets each draw through.
TEST(VoiceComments, PicksNeverRepeatThePreviousOne) {
    // draw, previous -> pick
    EXPECT_EQ(1, nextPraise(0, 0));
    EXPECT_EQ(2, nextPraise(1, 1));
    EXPECT_EQ(1, nextPraise(2, 2));
    EXPECT_EQ(2, nextPraise(2, 0));
    EXPECT_EQ(2, nextReproach(0, 0));
    EXPECT_EQ(2, nextReproach(1, 1));
    EXPECT_EQ(0, nextReproach(2, 2));
    EXPECT_EQ(1, nextReproach(1, 2));
    for (int previous = -1; previous < 3; ++previous)
        for (int draw = 0; draw < 3; ++draw) {
            EXPECT_NE(previous, nextPraise(draw, previous));
            EXPECT_NE(previous, nextReproach(draw, previous));
        }
}

TEST(VoiceComments, FilesFollowThePicksAndTheTest) {
    SoundRig rig;
    // Each praise or reproach takes one draw. The first 0 and the first 2 are used as drawn, so
    // neither memory may start out holding those picks.
    rig.random.values = {0, 0, 2, 2};
    rig.output.playPraise();    // 0 yes
    rig.output.playPraise();    // 0 again -> 1 right
    rig.output.playReproach();  // 2 try
    rig.output.testMode = 1;
    rig.output.playReproach();  // 2 again -> 0 no
    rig.random.values = {1};
    rig.output.playReproach();  // 1 wrong
    rig.output.playParting();
    EXPECT_EQ((std::vector<std::string>{"yes.wav", "right.wav", "try.wav", "no.wav", "wrong.wav", "come.wav"}),
              rig.waves.played);
    EXPECT_EQ("no.wav", reproachFile(2, true));
}

// nextReproach alone cannot promise this: in the test a repeated 0 becomes 2, and both name the
// same file. playReproach therefore has to go by the file as well as the pick.
TEST(VoiceComments, TwoReproachesInARowAreNeverTheSameFile) {
    // Every sequence of draws, in and out of the test (where picks 0 and 2 both name "no.wav").
    for (int test = 0; test < 2; ++test)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                for (int c = 0; c < 3; ++c) {
                    // A new rig for each sequence, since the output remembers its last pick and
                    // would carry it into the next one.
                    SoundRig rig;
                    rig.output.testMode = test;
                    rig.random.values = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                                         static_cast<std::uint32_t>(c)};
                    for (int k = 0; k < 3; ++k) rig.output.playReproach();
                    const auto& played = rig.waves.played;
                    ASSERT_EQ(3u, played.size());
                    EXPECT_NE(played[0], played[1]) << "test " << test << " draws " << a << b << c;
                    EXPECT_NE(played[1], played[2]) << "test " << test << " draws " << a << b << c;
                }
}

TEST(VoiceComments, SilentWhenSwitchedOff) {
    SoundRig rig;
    rig.context.comments = false;
    rig.output.playPraise();
    rig.output.playReproach();
    rig.output.playParting();
    EXPECT_TRUE(rig.waves.played.empty());
}

}  // namespace
}  // namespace trainer::sound
