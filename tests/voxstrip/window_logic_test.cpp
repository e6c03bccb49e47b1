// What the window decides without Windows: the three sections mixed for the output device, the
// sliders and hot areas, and the web addresses it is willing to open.
#include "voxstrip/section_mixer.h"
#include "voxstrip/session_rules.h"
#include "voxstrip/window_layout.h"

#include <gtest/gtest.h>

namespace voxstrip {
namespace {

// Fixed inputs with results worked out by hand check the mixer, the slider and hot area geometry
// and the web address check, with no window or sound device open. The helper builds interleaved
// stereo sound in which every frame holds the same left and right sample, so an expected mix
// follows directly from gain, balance and mute. The first mixer test is one sequence: a render
// moves the play position on, and the later expectations depend on where the earlier one stopped.
std::shared_ptr<const media::PcmAudio> constant(std::int16_t left, std::int16_t right, std::size_t frames,
                                                std::uint32_t rate = 44100) {
    auto a = std::make_shared<media::PcmAudio>();
    a->sampleRate = rate;
    a->channels = 2;
    for (std::size_t i = 0; i < frames; ++i) {
        a->samples.push_back(left);
        a->samples.push_back(right);
    }
    return a;
}

TEST(SectionMixer, MixesGainsMutesAndBalance) {
    SectionMixer mixer;
    mixer.setSound(Section::Song, constant(1000, 1000, 10));
    mixer.setSound(Section::Backing, constant(2000, -2000, 6));
    mixer.setSound(Section::Recording, constant(300, 300, 8, 22050));  // another rate: not played
    mixer.setGain(Section::Backing, 0.5f);
    mixer.setBalance(Section::Song, -1.0f);  // all left
    std::vector<std::int16_t> out(8 * 2);
    // Sixteen samples are eight stereo frames; the song has ten, so two are left for the next
    // render.
    ASSERT_EQ(mixer.render(out), 8u);
    EXPECT_EQ(out[0], 1000 + 1000);  // song left, backing left at half gain
    EXPECT_EQ(out[1], 0 - 1000);     // song turned off on the right
    EXPECT_EQ(out[12], 1000);        // frame 6: the backing has ended
    // The level is measured after the gain, 2000 * 0.5 / 32768 or about 0.0305, and the two frames
    // after the backing's end do not lower it.
    EXPECT_NEAR(mixer.levels(Section::Backing).left, 1000 / 32768.0, 1e-4);
    EXPECT_EQ(mixer.levels(Section::Recording).left, 0.0f);
    // A muted song still moves on: its two remaining frames are counted, and they overwrite the
    // 2000 left in the buffer with 0.
    mixer.setMuted(Section::Song, true);
    EXPECT_EQ(mixer.render(out), 2u);  // the song's last two frames, silent
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(mixer.finished());
    mixer.seekFrames(0);
    EXPECT_FALSE(mixer.finished());
    EXPECT_EQ(mixer.lengthFrames(), 10u);
}

TEST(SectionMixer, LoudSectionsAreClippedNotWrapped) {
    SectionMixer mixer;
    mixer.setSound(Section::Song, constant(30000, -30000, 4));
    // The sums are 60000 and -60000. Cut to 16 bits they would become -5536 and 5536, with the
    // sign reversed, so the limits of the type are expected.
    mixer.setSound(Section::Backing, constant(30000, -30000, 4));
    std::vector<std::int16_t> out(8);
    mixer.render(out);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST(WindowLayout, SlidersAndHotAreas) {
    EXPECT_EQ(positionAt(Slider::Song, 0, 0), 0);
    EXPECT_EQ(positionAt(Slider::Song, 166, 200), kSliderRange);
    // Pressing the middle of a drawn thumb must give back the position it was drawn for, within
    // one step, or the slider would jump when grabbed.
    for (int p : {0, 37, 100}) {
        const Box thumb = thumbBox(Slider::Position, p);
        EXPECT_NEAR(positionAt(Slider::Position, thumb.x + thumb.width / 2, thumb.y), p, 1);
    }
    EXPECT_EQ(hotAreaAt(30, 215), HotArea::Save);
    EXPECT_EQ(hotAreaAt(90, 215), HotArea::Mail);
    EXPECT_EQ(hotAreaAt(100, 28), HotArea::Lyrics);
    EXPECT_EQ(hotAreaAt(255, 28), HotArea::LyricsBack);
    EXPECT_EQ(hotAreaAt(285, 28), HotArea::LyricsOn);
    EXPECT_EQ(hotAreaAt(170, 164), HotArea::Balance0);
    EXPECT_EQ(hotAreaAt(150, 100), HotArea::None);
    for (const Box& b : kButtons) EXPECT_LE(b.x + b.width, kWindowWidth);
}

TEST(WebAddresses, OnlyPlainWebAddressesAreOpened) {
    for (const wchar_t* good : {L"https://lyrics.example/", L"http://www.example.com/page?a=1&b=2"})
        EXPECT_TRUE(isPlainWebAddress(good)) << good;
    for (const wchar_t* bad :
         {L"file:///C:/Windows/system32/calc.exe", L"C:\\Windows\\notepad.exe", L"https://", L"https://a b",
          L"https://x\" /c calc", L"javascript:alert(1)", L"\\\\server\\share", L""})
        EXPECT_FALSE(isPlainWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace voxstrip
