// Tempo arithmetic, tempo names, the command-line tempo, the speaker pitches, the dial's angle
// geometry and the volume/pan law.
#include "metronome/tempo.h"
#include "metronome/drum_names.h"
#include "metronome/stereo_volume.h"
#include "metronome/window_layout.h"

#include <gtest/gtest.h>

using namespace metronome;

TEST(Tempo, DialAndUnitGiveTempoSubTicksAndPeriod) {
    struct Case {
        unsigned dial, unit, tempo, subTicks, clickRate, period;
    };
    // Each unit above 1 doubles the dial value and unit 0 halves it. The click rate is tempo x
    // sub-ticks, and the period is 60000 / click rate, truncated: tempo 60 has 6 sub-ticks, so 360
    // clicks a minute and 166 ms. The pairs 59/60, 119/120 and 239/240 pin the tempos where the
    // sub-ticks drop from 8 to 6, 4 and 2.
    const Case cases[] =
        {
            {120, 2, 240, 2, 480, 125},  // eighths: the tempo doubles, two ticks a beat
            {120, 1, 120, 4, 480, 125},  // the same period for quarters
            {1, 0, 1, 8, 8, 7500},       // half of 1 truncates to 0, which counts as 1
            {3, 0, 1, 8, 8, 7500},       {59, 1, 59, 8, 472, 127},  {60, 1, 60, 6, 360, 166},
            {119, 1, 119, 6, 714, 84},   {239, 1, 239, 4, 956, 62}, {240, 1, 240, 2, 480, 125},
            {360, 4, 2880, 2, 5760, 10},  // the fastest click: about 10 ms a tick
            {40, 1, 40, 8, 320, 187},
        };
    for (const auto& c : cases) {
        // Names the row in the failure text of all four checks below.
        SCOPED_TRACE("dial " + std::to_string(c.dial) + " unit " + std::to_string(c.unit));
        EXPECT_EQ(tempoFor(c.dial, c.unit), c.tempo);
        EXPECT_EQ(subTicksFor(c.tempo), c.subTicks);
        EXPECT_EQ(clickRateFor(c.tempo), c.clickRate);
        EXPECT_EQ(periodFor(c.tempo), c.period);
    }
}

TEST(Tempo, DialIsDerivedFromAStoredTempo) {
    EXPECT_EQ(dialFor(120, 1), 120u);
    EXPECT_EQ(dialFor(240, 2), 120u);
    EXPECT_EQ(dialFor(100, 4), 12u);   // 100 / 8, truncated
    EXPECT_EQ(dialFor(90, 0), 180u);   // half notes: tempo x 2
    // 300 x 2 would be 600, past the dial's top of 360.
    EXPECT_EQ(dialFor(300, 0), 360u);  // kept on the dial
    // 3 / 8 truncates to 0, which is raised to the dial's lowest value, 1.
    EXPECT_EQ(dialFor(3, 4), 1u);
}

TEST(Tempo, NamesChangeAtEachBound) {
    // Neighbouring values such as 19 and 20 pin a bound exactly: the first is the last value of
    // one name, the second the first of the next.
    const std::pair<unsigned, std::string_view> cases[] = {
        {1, "Very Slow"},     {19, "Very Slow"},     {20, "Larghissimo"},   {39, "Larghissimo"}, {40, "Largo"},
        {59, "Largo"},        {60, "Lento"},         {69, "Lento"},         {70, "Adagio"},      {79, "Adagio"},
        {80, "Andante"},      {107, "Andante"},      {108, "Moderato"},     {127, "Moderato"},   {128, "Allegretto"},
        {147, "Allegretto"},  {148, "Allegro"},      {170, "Vivace"},       {190, "Presto"},     {210, "Prestissimo"},
        {249, "Prestissimo"}, {250, "Head Banging"}, {360, "Head Banging"},
    };
    for (const auto& [dial, name] : cases) EXPECT_EQ(tempoName(dial), name) << dial;
    EXPECT_EQ(tempoLine(120), "120  Moderato");
}

TEST(Tempo, CommandLineTempoIsCappedAt360AndIgnoredUnlessANumberOfAtLeast1) {
    // A number may have leading zeros and spaces around it, but other characters make the whole
    // text invalid: "12ab" is not read as 12. Numbers above 360 are capped, while 0 is ignored and
    // not raised to 1.
    const std::pair<const wchar_t*, std::optional<unsigned>> cases[] = {
        {L"120", 120u},
        {L"360", 360u},
        {L"1", 1u},
        {L" 90", 90u},
        {L"0120", 120u},
        {L"", std::nullopt},
        {L"0", std::nullopt},
        {L"000", std::nullopt},
        {L"361", 360u},
        {L"400", 360u},
        {L"9999", 360u},
        {L"12000", 360u},
        {L"0045", 45u},
        {L"abc", std::nullopt},
        {L"12ab", std::nullopt},
        {L"-5", std::nullopt},
        {L"song.sto", std::nullopt},
        {L"120 ", 120u},
    };
    // The failure note shows the length of the text, not the text itself.
    for (const auto& [line, expected] : cases) EXPECT_EQ(commandLineTempo(line), expected) << std::wstring(line).size();
}

// The pitch class is the key modulo 12, so the octave is dropped: 69 and 81 both leave 9 and sound
// at 880 Hz.
TEST(Tempo, SpeakerPitchFollowsThePitchClass) {
    EXPECT_EQ(speakerPitch(60), 523u);  // C
    EXPECT_EQ(speakerPitch(69), 880u);  // A
    EXPECT_EQ(speakerPitch(56), 830u);  // G#, the default group accent (Cowbell)
    EXPECT_EQ(speakerPitch(35), 987u);  // B
    EXPECT_EQ(speakerPitch(81), 880u);
}

// Units 0 to 4 stand for the powers of two from 2 to 32. 3 is no power of two and 64 lies past the
// last unit.
TEST(Tempo, DenominatorsChooseUnits) {
    EXPECT_EQ(unitForDenominator(2), 0u);
    EXPECT_EQ(unitForDenominator(4), 1u);
    EXPECT_EQ(unitForDenominator(32), 4u);
    EXPECT_EQ(unitForDenominator(3), std::nullopt);
    EXPECT_EQ(unitForDenominator(64), std::nullopt);
}

TEST(WindowLayout, DialAngleRunsClockwiseFromStraightDown) {
    const Point c = dialCentre();
    EXPECT_EQ(c, (Point{82, 260}));
    struct Case {
        int dx, dy;
        unsigned value;
    };
    // Window y grows downwards, so a positive dy lies below the centre. One dial step is one
    // degree, and straight down reads 360, not 0. For {1, 50} the angle is about 1.15 degrees
    // short of a full turn, 358.85, which truncates to 358; its mirror image {-1, 50} gives 1.
    const Case cases[] = {
        {0, 40, 360},   // down
        {-40, 0, 90},   // left
        {0, -40, 180},  // top
        {40, 0, 270},   // right
        {-40, 40, 45}, {-40, -40, 135}, {40, -40, 225},
        {40, 40, 315}, {1, 50, 358},  // just right of down: nearly a full turn
        {-1, 50, 1},
    };
    for (const auto& k : cases) EXPECT_EQ(dialValueAt(c.x + k.dx, c.y + k.dy), k.value) << k.dx << "," << k.dy;
    // The pointer lies in the direction of its value.
    for (unsigned v : {1u, 90u, 120u, 180u, 270u, 359u}) {
        // The point has whole-pixel coordinates, and at radius 50 a pixel is about 1.15 degrees,
        // hence the tolerance of 1.5. Values 1 and 359 lie on either side of the jump from 360 to
        // 1, where a slip across straight down would be nearly a full turn off.
        const Point p = dialPoint(v, 50);
        EXPECT_NEAR(static_cast<double>(dialValueAt(p.x, p.y)), v, 1.5) << v;
    }
}

TEST(WindowLayout, HitTestFindsEachRegion) {
    struct Case {
        int x, y;
        Hit hit;
    };
    // The second number of a hit is the index within its region. 135 and 136 are the two sides of
    // the caption's right edge. The point (82, 260) is the dial's centre, yet the song button must
    // win there.
    const Case cases[] = {
        {10, 10, {Region::Caption, 0}},
        {135, 23, {Region::Caption, 0}},
        {136, 10, {Region::None, 0}},
        {37, 80, {Region::Signature, 0}},
        {56, 99, {Region::Signature, 0}},
        {109, 90, {Region::Signature, 3}},
        {128, 123, {Region::Signature, 4}},
        {25, 138, {Region::BeatUnit, 0}},
        {125, 161, {Region::BeatUnit, 4}},
        {5, 170, {Region::Slower, 0}},
        {150, 190, {Region::Faster, 0}},
        {30, 210, {Region::Dial, 0}},
        {82, 260, {Region::SongButton, 0}},
        {10, 340, {Region::StartStop, 0}},
        {80, 340, {Region::Help, 0}},
        {100, 340, {Region::Settings, 0}},
        {kWindowWidth - 25, 10, {Region::Minimise, 0}},
        {kWindowWidth - 10, 12, {Region::Close, 0}},
        {60, 175, {Region::TempoLine, 0}},
    };
    for (const auto& k : cases) EXPECT_EQ(hitTest(k.x, k.y), k.hit) << k.x << "," << k.y;
}

TEST(StereoVolume, PanLowersTheFarChannel) {
    struct Case {
        int volume, pan;
        std::uint16_t left, right;
    };
    // Negative pan lowers the right channel, positive pan the left. Volume 64 gives 65535 x 64 /
    // 127, truncated to 33025. Pan -64 at full volume takes that same amount off the right
    // channel: 65535 - 33025 = 32510.
    const Case cases[] = {
        {127, 0, 65535, 65535}, {127, -127, 65535, 0}, {127, 127, 0, 65535},   {127, -64, 65535, 32510},
        {64, 0, 33025, 33025},  {0, 50, 0, 0},         {200, 0, 65535, 65535},  // clamped
    };
    for (const auto& c : cases) {
        const auto pair = stereoPair(c.volume, c.pan);
        EXPECT_EQ(leftOf(pair), c.left) << c.volume << "/" << c.pan;
        EXPECT_EQ(rightOf(pair), c.right) << c.volume << "/" << c.pan;
    }
}

TEST(StereoVolume, SlidersAreSetBackFromAStoredPair) {
    EXPECT_EQ(slidersFor(0xFFFFFFFFu), (SliderPositions{127, 0}));
    // One channel is 0 here and the volume still comes back as 127, so it has to follow the louder
    // channel.
    EXPECT_EQ(slidersFor(stereoPair(127, -127)), (SliderPositions{127, -127}));
    EXPECT_EQ(slidersFor(stereoPair(127, 127)), (SliderPositions{127, 127}));
    // A silent pair holds no trace of the pan, so the slider goes to the centre.
    EXPECT_EQ(slidersFor(0), (SliderPositions{0, 0}));
    // Round trips land within a step of where the sliders were.
    for (int v : {20, 64, 100, 127})
        for (int p : {-100, -30, 0, 45, 126}) {
            const auto back = slidersFor(stereoPair(v, p));
            EXPECT_NEAR(back.volume, v, 1) << v << "/" << p;
            EXPECT_NEAR(back.pan, p, 2) << v << "/" << p;
        }
}

TEST(DrumNames, ListPositionIsTheKeyMinus35) {
    // An assertion that stops the test, because the lines below index the list up to 46. The 47
    // names cover keys 35 to 81.
    ASSERT_EQ(drumNames().size(), 47u);
    EXPECT_EQ(drumNames()[0], "Acoustic Bass Drum");
    EXPECT_EQ(drumNames()[76 - kFirstDrumKey], "High Wood Block");  // the default first beat
    EXPECT_EQ(drumNames()[77 - kFirstDrumKey], "Low Wood Block");   // the default other beats
    EXPECT_EQ(drumNames()[56 - kFirstDrumKey], "Cowbell");          // the default group accent
    EXPECT_EQ(drumNames()[46], "Open Triangle");
}
