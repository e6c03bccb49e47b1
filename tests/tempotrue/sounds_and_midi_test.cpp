// The key hit's sounds, the PC-speaker tones and what each MIDI-in message does.
#include <gtest/gtest.h>

#include <vector>

#include "tempotrue/hit_sounds.h"

namespace tempotrue {
namespace {

using Messages = std::vector<std::uint32_t>;

// Checks the MIDI messages and speaker tones as plain values, so no device is needed. Messages are
// packed with the status in the low byte, then the two data bytes: 0x783090 is note-on, channel 1,
// note 0x30 = 48, velocity 0x78. decideMidiIn takes one incoming message and returns what to send,
// beep, count and darken, leaving the caller to act on it.
TEST(HitSounds, AKeyHitChangesProgramThenPlaysNote48OnChannels1And13) {
    EXPECT_EQ(keyHitMessages(), (Messages{0x75C0, 0x75CC, 0x783090, 0x78309C}));
    EXPECT_EQ(keyReleaseMessages(), (Messages{0x783080, 0x78308C}));
}

// The octave of the note is dropped and only its place in the scale counts. The frequency is cut
// to whole hertz before doubling: B is 987.77, so 2 * 987 = 1974, not 1975.
TEST(HitSounds, SpeakerTonesAreTwiceTheOctaveAboveMiddleC) {
    const struct {
        std::uint32_t note, hz;
    } cases[] = {{60, 1046}, {48, 1046}, {0, 1046}, {23, 1974}, {69, 1760}, {127, 1566}, {61, 1108}};
    for (const auto& c : cases) EXPECT_EQ(speakerFrequency(c.note), c.hz) << "note " << c.note;
}

// One incoming message with the effects expected of it; an empty send list and a beep of 0 mean
// silence.
struct MidiCase {
    const char* what;
    std::uint32_t message;
    std::uint32_t sinceHit;  // ms since the previous hit
    bool keyDown;
    bool midiOut;
    Messages send;
    std::uint32_t beep;
    bool hit;
    bool darken;
};

// Program changes for channels 1 and 13. They come ahead of the echoed message, and the vector
// comparison checks that order too.
constexpr std::uint32_t kPc1 = 0x75C0, kPc13 = 0x75CC;

const MidiCase kMidiCases[] = {
    {"note-on: echoed and a hit", 0x403C90, 500, false, true, {kPc1, kPc13, 0x403C90}, 0, true, false},
    {"note-on within 50 ms: echoed, not a hit", 0x403C90, 50, false, true, {kPc1, kPc13, 0x403C90}, 0, false, false},
    {"note-on 51 ms after: a hit", 0x403C95, 51, false, true, {kPc1, kPc13, 0x403C95}, 0, true, false},
    {"note-on velocity 0 ends a note", 0x003C90, 500, false, true, {kPc1, kPc13, 0x003C90}, 0, false, true},
    {"note-off ends a note", 0x403C80, 500, false, true, {kPc1, kPc13, 0x403C80}, 0, false, true},
    {"a controller: program changes only", 0x7F07B0, 500, false, true, {kPc1, kPc13}, 0, false, false},
    {"a held computer key blocks everything", 0x403C90, 500, true, true, {}, 0, false, false},
    {"no output: a note-on beeps", 0x403C90, 500, false, false, {}, 1046, true, false},
    {"no output: a note-off is silent", 0x403C80, 500, false, false, {}, 0, false, true},
    {"no output: a low note still has a tone", 0x400390, 500, false, false, {}, 1244, true, false},
};

TEST(MidiIn, EachMessageIsEchoedCountedOrDropped) {
    // The previous hit is 16 ms before the wrap, so 50 ms later the clock reads 0x22. Only an
    // unsigned difference gives the 50 ms limit its right meaning there.
    const std::uint32_t prevHit = 0xFFFFFFF0u;  // the clock wraps before some of the messages
    for (const auto& c : kMidiCases) {
        const MidiInEffects e = decideMidiIn(c.message, prevHit + c.sinceHit, prevHit, c.keyDown, false, c.midiOut);
        EXPECT_EQ(e.send, c.send) << c.what;
        EXPECT_EQ(e.beepHz, c.beep) << c.what;
        EXPECT_EQ(e.hit, c.hit) << c.what;
        EXPECT_EQ(e.darkenLamp, c.darken) << c.what;
    }
}

// A controller message is enough, it need not be a note. The two calls differ just in the fifth
// argument, and without it there is nothing to clear.
TEST(MidiIn, TheFirstMessageClearsTheIntroText) {
    EXPECT_TRUE(decideMidiIn(0x7F07B0, 100, 0, false, true, true).clearIntro);
    EXPECT_FALSE(decideMidiIn(0x7F07B0, 100, 0, false, false, true).clearIntro);
}

}  // namespace
}  // namespace tempotrue
