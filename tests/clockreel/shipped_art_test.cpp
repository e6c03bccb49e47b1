// The pictures and sounds made at build time, read back with the program's own checks.
#include "clockreel/clock_layout.h"
#include "clockreel/face_files.h"
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace clockreel;

namespace {

const std::string kArt = CLOCKREEL_ART_DIR;

// A missing file is reported by name and gives an empty vector, so the caller's own checks fail
// next.
std::vector<std::uint8_t> read(const std::string& name) {
    auto bytes = common::readFileBytes(kArt + "/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Bytes are promoted to int before shifting. The top byte is cast first because a value of
    // 0x80 or more shifted by 24 does not fit a signed int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct Loudness {
    double rms = 0, peak = 0, seconds = 0, tail = 0;
};

// 16-bit mono PCM as the generator writes it; the tail is the loudest of the last 20 ms, so a
// loop does not click where it starts again.
Loudness measure(const std::vector<std::uint8_t>& wav) {
    Loudness l;
    // Skips the RIFF tag, the file size and the WAVE tag, which puts at on the first chunk header.
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        const std::uint32_t size = u32(wav, at + 4);
        if (std::string(wav.begin() + static_cast<std::ptrdiff_t>(at),
                        wav.begin() + static_cast<std::ptrdiff_t>(at + 4)) == "data") {
            // The declared size is held to the bytes really present, so a truncated file is not
            // read past its end; halving it gives the number of 16-bit samples.
            const std::size_t count = std::min<std::size_t>(size, wav.size() - at - 8) / 2;
            double sum = 0;
            for (std::size_t i = 0; i < count; ++i) {
                // The cast to 16 bits restores the sign: the bytes FF FF join to 65535 and become
                // -1.
                const auto sample = static_cast<std::int16_t>(wav[at + 8 + 2 * i] | wav[at + 9 + 2 * i] << 8);
                const double v = sample / 32768.0;
                sum += v * v;
                l.peak = std::max(l.peak, std::abs(v));
                // 441 samples are 20 ms at 22050 per second. Adding on the left avoids count -
                // 441, which would wrap around for a shorter sound.
                if (i + 441 >= count) l.tail = std::max(l.tail, std::abs(v));
            }
            l.rms = std::sqrt(sum / static_cast<double>(count));
            // Offset 24 holds the sample rate only while the fmt chunk comes directly after the
            // 12-byte header.
            l.seconds = static_cast<double>(count) / u32(wav, 24);
            return l;
        }
        // RIFF chunks start at even offsets, so an odd one has a padding byte: 5 data bytes
        // advance at by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Without a data chunk the figures stay zero, which the length check in the sound test
    // rejects.
    return l;
}

}  // namespace

TEST(ShippedArt, EveryPictureIsA256ColourBitmapTheClockAccepts) {
    // Each picture is made for its control's place in the window, so it shows pixel for pixel.
    struct Case {
        const char* name;
        PixelRect place;
    };
    // Both pictures of a button share one rectangle, so they must have the same size. Changing a
    // place in the layout means making its pictures again.
    const Case cases[] = {
        {"clock.bmp", {0, 0, layout::kClientWidth, layout::kClientHeight}},
        {"alarm1.bmp", layout::toPixels(layout::kStopAlarm)},
        {"alarm2.bmp", layout::toPixels(layout::kStopAlarm)},
        {"snooze1.bmp", layout::toPixels(layout::kSnooze)},
        {"snooze2.bmp", layout::toPixels(layout::kSnooze)},
        {"settings1.bmp", layout::toPixels(layout::kSettings)},
        {"settings2.bmp", layout::toPixels(layout::kSettings)},
        {"close1.bmp", layout::toPixels(layout::kCloseMark)},
        {"close2.bmp", layout::toPixels(layout::kCloseMark)},
        {"minimize1.bmp", layout::toPixels(layout::kMinimizeMark)},
        {"minimize2.bmp", layout::toPixels(layout::kMinimizeMark)},
    };
    for (const Case& c : cases) {
        const auto bmp = parseFaceBitmap(read(c.name));
        ASSERT_TRUE(bmp) << c.name;
        EXPECT_EQ(bmp->bitCount, 8) << c.name;
        // A 40-byte header and 256 palette entries of 4 bytes make 1064, so a shortened palette
        // fails here.
        EXPECT_EQ(bmp->info.size(), 40u + 256 * 4) << c.name;
        EXPECT_EQ(bmp->width, c.place.right - c.place.left) << c.name;
        EXPECT_EQ(bmp->height, c.place.bottom - c.place.top) << c.name;
    }
}

TEST(ShippedArt, TheOutlinesFitTheWindowAndKeepTheDisplayInside) {
    const auto clock = parseRegionData(read("clock.rgn"));
    ASSERT_TRUE(clock);
    const auto& b = *clock;
    // Region coordinates are signed. Compared as unsigned numbers, a negative edge would pass the
    // checks against zero.
    const auto edge = [&](std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); };
    // Offsets 16 to 28 of the region header hold the bounding box as left, top, right, bottom.
    EXPECT_GE(edge(16), 0);
    EXPECT_GE(edge(20), 0);
    EXPECT_LE(edge(24), layout::kClientWidth);
    EXPECT_LE(edge(28), layout::kClientHeight);
    // Every row of the time display lies inside one rectangle of the outline.
    const PixelRect display = layout::toPixels(layout::kTimeDisplay);
    for (int y = display.top; y < display.bottom; ++y) {
        bool covered = false;
        // Rectangles of 16 bytes follow the 32-byte header, in the same order of edges. The bottom
        // edge is exclusive, so a rectangle with top 10 and bottom 12 covers rows 10 and 11. A row
        // split between two rectangles counts as uncovered.
        for (std::size_t r = 32; r < b.size(); r += 16)
            covered |= edge(r) <= display.left && edge(r + 8) >= display.right && edge(r + 4) <= y && edge(r + 12) > y;
        EXPECT_TRUE(covered) << "row " << y;
    }
    const auto screen = parseRegionData(read("screen.rgn"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(u32(*screen, 24), 131u);
    EXPECT_EQ(u32(*screen, 28), 132u);
}

TEST(ShippedArt, TheSoundsGetLouderAndLoopCleanly) {
    const Loudness soft = measure(read("soft.wav"));
    const Loudness normal = measure(read("Normal.wav"));
    const Loudness loud = measure(read("LOUD.wav"));
    // Each level must have at least one and a half times the RMS of the one before, so the steps
    // stay clearly apart.
    EXPECT_LT(soft.rms * 1.5, normal.rms);
    EXPECT_LT(normal.rms * 1.5, loud.rms);
    EXPECT_LT(soft.peak, normal.peak);
    EXPECT_LT(loud.peak, 0.99) << "no clipping";
    for (const Loudness& l : {soft, normal, loud}) {
        EXPECT_GT(l.seconds, 1.0);
        EXPECT_LT(l.seconds, 5.0);
        EXPECT_LT(l.tail, 0.02) << "each loop ends quietly";
    }
}
