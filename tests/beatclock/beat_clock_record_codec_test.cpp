// The 160-byte image of the metronome's clock record.
#include "beatclock/tickdll/beat_clock_record_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace beatclock {
namespace {

// Gives each multi-byte number unequal bytes, so a swapped byte order or a field written at a
// neighbour's offset changes the image. The record must come in zeroed: strcpy writes only the
// name and its terminator, and the tail of each name buffer keeps what it held.
void fill(BeatClockRecord& r) {
    // Static, so the stored pointer stays valid after the return; its address is not null, which
    // lets a zero in the image prove that the encoder drops it.
    static int handle;
    r.midiOutRef.store(&handle);
    r.midiVolDown.store(0x11223344u);
    r.midiVolUp.store(0x55667788u);
    r.waveVolDown = 0x99AABBCCu;
    r.waveVolUp = 0xDDEEFF00u;
    r.useMidi.store(1);
    r.countingVoice = 0x0102;
    r.timerId.store(0x0304);
    r.chain.store(0x0506);
    r.noteOnStatus.store(153);
    r.reserved29 = 0x07;
    r.beatsPerBar.store(0x0809);
    r.beatUnit = 0x0A0B;
    r.meterTotalSel = 0x0C0D;
    r.meterSel = 0x0E0F;
    r.subTick.store(0x1011);
    r.noteDown.store(0x1213);
    r.waveDown = 0x1415;
    r.noteUp.store(0x1617);
    r.waveUp = 0x1819;
    r.noteGroup = 0x1A1B;
    r.waveGroup = 0x1C1D;
    r.soundMode.store(0x1E1F);
    r.quiet = 0x2021;
    r.tempo.store(0x2223);
    r.subTicksPerBeat.store(0x2425);
    r.beatIndex.store(0x2627);
    r.reserved62 = 0x2829;
    r.notifyWindow.store(0x12345678u);
    std::strcpy(r.waveNameDown, "down.wav");
    std::strcpy(r.waveNameUp, "up.wav");
    std::strcpy(r.waveNameGroup, "group.wav");
}

// The expected bytes are written out by hand, low byte first, so that an error made alike in
// encoder and decoder still shows. Tempo, for example, is 0x2223 and must appear as 0x23, 0x22 at
// offset 56.
TEST(BeatClockRecordCodec, WritesEveryFieldAtItsOffset) {
    BeatClockRecord r{};
    fill(r);
    const BeatClockImage image = encodeBeatClockRecord(r);
    struct Field {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    for (const Field& f : {
             Field{0, {0, 0, 0, 0}},  // the MIDI handle's address means nothing in a file
             Field{4, {0x44, 0x33, 0x22, 0x11}},
             Field{8, {0x88, 0x77, 0x66, 0x55}},
             Field{12, {0xCC, 0xBB, 0xAA, 0x99}},
             Field{16, {0x00, 0xFF, 0xEE, 0xDD}},
             Field{20, {1, 0, 0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 153, 0x07, 0x09, 0x08}},
             Field{32,
                   {0x0B, 0x0A, 0x0D, 0x0C, 0x0F, 0x0E, 0x11, 0x10, 0x13, 0x12, 0x15, 0x14, 0x17, 0x16, 0x19, 0x18,
                    0x1B, 0x1A, 0x1D, 0x1C, 0x1F, 0x1E, 0x21, 0x20, 0x23, 0x22, 0x25, 0x24, 0x27, 0x26, 0x29, 0x28}},
             Field{64, {0, 0, 0, 0}},  // nor does the window's
             Field{68, {'d', 'o', 'w', 'n', '.', 'w', 'a', 'v', 0}},
             Field{98, {'u', 'p', '.', 'w', 'a', 'v', 0}},
             Field{128, {'g', 'r', 'o', 'u', 'p', '.', 'w', 'a', 'v', 0}},
             Field{159, {0}},
         }) {
        // The slice must end within the image: the last entry, offset 159 with one byte, ends
        // exactly at 160.
        const std::vector<std::uint8_t> got(image.begin() + static_cast<std::ptrdiff_t>(f.offset),
                                            image.begin() + static_cast<std::ptrdiff_t>(f.offset + f.bytes.size()));
        EXPECT_EQ(got, f.bytes) << "offset " << f.offset;
    }
}

TEST(BeatClockRecordCodec, RoundTripKeepsEverythingButTheAddresses) {
    BeatClockRecord r{};
    fill(r);
    const BeatClockImage image = encodeBeatClockRecord(r);
    BeatClockRecord back{};
    // A non-zero start value, so the zero expected below shows that decoding clears the window
    // rather than leaving it alone.
    back.notifyWindow.store(99);
    ASSERT_TRUE(decodeBeatClockRecord(image, back));
    // Encoding again compares all the encoded fields at once; the two addresses are zero in both
    // images and need their own checks.
    EXPECT_EQ(encodeBeatClockRecord(back), image);
    EXPECT_EQ(back.midiOutRef.load(), nullptr);
    EXPECT_EQ(back.notifyWindow.load(), 0u);
    EXPECT_EQ(back.tempo.load(), 0x2223);
    EXPECT_STREQ(back.waveNameGroup, "group.wav");
}

TEST(BeatClockRecordCodec, ShortImageIsRefusedAndNamesAreAlwaysTerminated) {
    BeatClockRecord r{};
    r.tempo.store(77);
    // One byte less than the 160 needed, the closest length that must be refused.
    const std::vector<std::uint8_t> shortImage(159, 0);
    EXPECT_FALSE(decodeBeatClockRecord(shortImage, r));
    EXPECT_EQ(r.tempo.load(), 77) << "untouched";

    std::vector<std::uint8_t> image(200, 'A');  // longer than the record: the rest is ignored
    ASSERT_TRUE(decodeBeatClockRecord(image, r));
    // The image has no zero byte, so the length can only come from a terminator the decoder puts
    // in the last place of each buffer.
    EXPECT_EQ(std::strlen(r.waveNameDown), kWaveNameSize - 1);
    EXPECT_EQ(std::strlen(r.waveNameUp), kWaveNameSize - 1);
    EXPECT_EQ(std::strlen(r.waveNameGroup), kWaveNameGroupSize - 1);
    // Two 'A' bytes, 0x41 each, replace the 77: the overlong image was really decoded.
    EXPECT_EQ(r.tempo.load(), 0x4141);
}

}  // namespace
}  // namespace beatclock
