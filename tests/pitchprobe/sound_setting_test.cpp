// cfg.ini: the sound's name round trip, a long name cut, and damaged files giving the default.
#include "pitchprobe/sound_setting.h"

#include <gtest/gtest.h>

namespace {

// Goes through a string_view, so a std::string with a zero byte inside keeps its full length.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SoundSetting, RoundTripsANameWithoutALineEnd) {
    // Each literal becomes a std::string, so the comparisons are by content. Equal bytes also show
    // that no terminator is written.
    for (const std::string name : {"flute.WAV", "C:\\Sounds\\oboe note.wav", "..\\x.wav"}) {
        const auto file = pitchprobe::writeSoundSetting(name);
        EXPECT_EQ(file, bytes(name));
        EXPECT_EQ(pitchprobe::readSoundSetting(file), name);
    }
}

TEST(SoundSetting, CutsLongNamesTo259Characters) {
    // 3 + 300 + 4 = 307 characters. The reader gets the uncut bytes, so its limit is checked apart
    // from the writer's.
    const std::string longName = "C:\\" + std::string(300, 'a') + ".wav";
    EXPECT_EQ(pitchprobe::writeSoundSetting(longName).size(), 259u);
    EXPECT_EQ(pitchprobe::readSoundSetting(bytes(longName)).size(), 259u);
}

TEST(SoundSetting, ReadsTheFirstLineAndFallsBackOnDamage) {
    struct Case {
        std::string file;
        const char* expected;
    };
    // The explicit length 9 (4 + 1 + 4) keeps the zero byte; without it the string would end at
    // "oboe" and test nothing.
    const Case cases[] = {
        {"oboe.wav\r\n", "oboe.wav"},
        {"oboe.wav\nsecond line", "oboe.wav"},
        {"oboe.wav   ", "oboe.wav"},
        {"", "flute.WAV"},
        {"\r\n", "flute.WAV"},
        {std::string("oboe\0.wav", 9), "flute.WAV"},
        {"\x01\x02\x03\xff", "flute.WAV"},
        {"what?.wav", "flute.WAV"},
    };
    for (const auto& c : cases) EXPECT_EQ(pitchprobe::readSoundSetting(bytes(c.file)), c.expected) << c.file;
}

}  // namespace
