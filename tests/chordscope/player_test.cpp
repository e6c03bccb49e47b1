/*
 * Checks which MIDI messages, pauses and beeps come out of the chord player and the speaker
 * fallback, and in what order. One Recorder stands in for the MIDI sink, the pause and the speaker
 * at once, so its single log shows how notes and waits interleave. Each test drives a ChordPlayer
 * or SpeakerSink and compares the complete log, so an extra or missing event fails as surely as a
 * wrong one.
 */
#include "chord_fixtures.h"
#include "chordscope/chord_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chordscope;
using namespace chordscope::test;

namespace {

// Records MIDI messages, pauses and beeps in the order they happen, as short readable lines.
struct Recorder : MidiSink, Pause, Speaker {
    std::vector<std::string> log;
    // A short message packs the status in the low byte and the two data bytes above it. Note-on
    // 0x90 with key 48 in bits 8 to 14 and velocity 94 in bits 16 to 22 is logged as "on 48 94".
    void shortMessage(std::uint32_t m) override {
        const unsigned status = m & 0xF0, a = (m >> 8) & 0x7F, b = (m >> 16) & 0x7F;
        if (status == 0xC0) log.push_back("program " + std::to_string(a));
        else if (status == 0x90) log.push_back("on " + std::to_string(a) + " " + std::to_string(b));
        else if (status == 0x80) log.push_back("off " + std::to_string(a));
        else log.push_back("other");
        // The low four bits hold the channel, counted from 0. Another channel adds an extra line,
        // which makes the log comparison fail.
        if ((m & 0x0F) != 0) log.push_back("not channel 1");
    }
    void wait(unsigned ms) override { log.push_back("wait " + std::to_string(ms)); }
    void beep(unsigned hz, unsigned ms) override {
        log.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms));
    }
};

using Log = std::vector<std::string>;

}  // namespace

// A key is the board pitch plus 24, so C3 at 24 sounds as key 48. The program is sent on the touch
// and not repeated while dragging, and the old note goes off before the new one comes on.
TEST(ChordPlayer, TheTouchedNoteSoundsWhileTheMouseIsDown) {
    Recorder r;
    ChordPlayer player(r, r);
    player.touch(at(C, 3), 25);  // key 48
    player.moveTouch(at(C, 3));  // same position: nothing new
    player.moveTouch(at(D, 3));  // key 50
    player.releaseTouch();
    player.releaseTouch();       // nothing sounding any more
    player.moveTouch(at(E, 3));  // the button is up: moves sound nothing
    EXPECT_EQ(r.log, (Log{"program 25", "on 48 94", "off 48", "on 50 94", "off 50"}));
}

// Harmonic mode starts all notes, holds them for one wait and then releases them in the same
// order. The arpeggios release each note before starting the next, so notes never overlap.
TEST(ChordPlayer, PlaysTogetherOrAsAnArpeggioLowestStringFirst) {
    struct Case {
        PlayMode mode;
        Log expected;
    };
    const Case cases[] = {
        {PlayMode::Harmonic,
         {"program 0", "on 48 64", "on 52 64", "on 55 64", "wait 400", "off 48", "off 52", "off 55"}},
        {PlayMode::ArpeggioSlow,
         {"program 0", "on 48 64", "wait 300", "off 48", "on 52 64", "wait 300", "off 52", "on 55 64", "wait 300",
          "off 55"}},
        {PlayMode::ArpeggioMedium,
         {"program 0", "on 48 64", "wait 170", "off 48", "on 52 64", "wait 170", "off 52", "on 55 64", "wait 170",
          "off 55"}},
        {PlayMode::ArpeggioFast,
         {"program 0", "on 48 64", "wait 90", "off 48", "on 52 64", "wait 90", "off 52", "on 55 64", "wait 90",
          "off 55"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        ChordPlayer player(r, r);
        player.play(tab("x 3 2 0 x x"), 0, c.mode);
        EXPECT_EQ(r.log, c.expected);
    }
    // With no string played the program change still goes out, but there is no wait, so the caller
    // is not held up for a silent chord.
    Recorder r;
    ChordPlayer player(r, r);
    player.play(tab("x x x x x x"), 7, PlayMode::Harmonic);
    EXPECT_EQ(r.log, (Log{"program 7"}));  // nothing to hold
}

// The octave is dropped: 48 % 12 = 0 beeps at 523 Hz, 69 % 12 = 9 at 880 and 83 % 12 = 11 at 987,
// although key 69 lies below key 83 by more than an octave.
TEST(SpeakerSink, BeepsNoteOnsAtTheirPitchClassAndDropsTheRest) {
    Recorder speaker;
    SpeakerSink sink(speaker);
    sink.shortMessage(common::midi::programChange(kMidiChannel, 40));
    sink.shortMessage(common::midi::noteOn(kMidiChannel, 48, 94));  // C
    sink.shortMessage(common::midi::noteOn(kMidiChannel, 69, 64));  // A
    sink.shortMessage(common::midi::noteOn(kMidiChannel, 83, 64));  // B
    sink.shortMessage(common::midi::noteOn(kMidiChannel, 50, 0));   // a note-on of velocity 0 is a note-off
    sink.shortMessage(common::midi::noteOff(kMidiChannel, 48));
    EXPECT_EQ(speaker.log, (Log{"beep 523 30", "beep 880 30", "beep 987 30"}));
    EXPECT_EQ(SpeakerSink::frequencyOf(25), 554u);  // keys below 24 still find their class
}
