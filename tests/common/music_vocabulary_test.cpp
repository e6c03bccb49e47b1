/*
 * Checks two small vocabularies: packing and unpacking of short MIDI messages, and naming of
 * pitches. Messages are built into one integer with the status in the low byte, and the readers
 * take the same integer apart. Pitch names depend on the pitch modulo 12 and on a style.
 */
#include "common/midi_message.h"
#include "common/note_names.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace common::midi;

TEST(MidiMessage, BuildersPackStatusAndDataBytesAsTheDriverTakesThem) {
    struct Case {
        const char* what;
        std::uint32_t built;
        std::uint32_t expected;
    };
    // noteOn(0, 60, 100) gives 0x643C90: status 90, key 3C, velocity 64. Channels keep their low 4
    // bits, so 16 becomes 0 and -1 becomes 15. The builders mask data to 7 bits, while
    // shortMessage keeps 8, turning 0x1C8 into 0xC8.
    const Case cases[] = {
        {"note-on, channel 1", noteOn(0, 60, 100), 0x90u | 60u << 8 | 100u << 16},
        {"note-off, percussion", noteOff(kPercussionChannel, 68, 120), 0x89u | 68u << 8 | 120u << 16},
        {"note-off without velocity", noteOff(3, 64), 0x83u | 64u << 8},
        {"program change, channel 13", programChange(12, 117), 0xCCu | 117u << 8},
        {"control change, volume", controlChange(1, 7, 90), 0xB1u | 7u << 8 | 90u << 16},
        {"a channel past 15 wraps", noteOn(16, 60, 1), 0x90u | 60u << 8 | 1u << 16},
        {"a negative channel wraps", noteOn(-1, 60, 1), 0x9Fu | 60u << 8 | 1u << 16},
        {"data bytes keep 7 bits", noteOn(0, 0x80u + 60, 0x80u + 1), 0x90u | 60u << 8 | 1u << 16},
        {"a raw message keeps 8 bits", shortMessage(0x199u, 0x1C8u, 0xFFu), 0x99u | 0xC8u << 8 | 0xFFu << 16},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.what;
}

TEST(MidiMessage, ReadsKindAndDataBackFromAMessage) {
    const std::uint32_t message = noteOn(kPercussionChannel, 56, 99);
    EXPECT_EQ(kindOf(message), kNoteOn);
    // A bare status byte works as a message too, and its channel is stripped before the
    // comparison.
    EXPECT_EQ(kindOf(noteOffStatus(4)), kNoteOff);
    EXPECT_EQ(data1Of(message), 56);
    EXPECT_EQ(data2Of(message), 99);
}

TEST(NoteNames, NameEveryPitchClassInEachStyleAndWrapNegativePitches) {
    struct Case {
        long long pitch;
        common::NoteNameStyle style;
        const char* expected;
    };
    // The first style flag selects flats, the second the Fa and Sol names. Negative pitches wrap
    // upwards: -13 + 24 is 11, a B.
    const Case cases[] = {
        {60, {}, "C"},
        {61, {}, "C#"},
        {61, {true, false}, "Db"},
        {70, {true, false}, "Bb"},
        {66, {false, true}, "Fa#"},
        {66, {true, true}, "Solb"},
        {-1, {}, "B"},
        {-13, {true, false}, "B"},
        {-11, {true, false}, "Db"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::noteName(c.pitch, c.style), c.expected) << c.pitch;
    EXPECT_EQ(common::pitchClass(-1), 11);
    // 4294967295 modulo 12 is 3. Narrowed to a 32-bit int it would become -1 and give 11.
    EXPECT_EQ(common::pitchClass(4294967295LL), 3);  // an unsigned pitch keeps its value
}

}  // namespace
