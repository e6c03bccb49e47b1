// The engine on a virtual clock, against the real tick of tickdll: what sounds and what is shown.
#include "metronome/tempo.h"
#include "tests/metronome/virtual_metronome.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace metronome;

namespace {

// The keys of the note-ons (status 153) in the log, in order.
std::vector<unsigned> noteOns(const VirtualMetronome& m) {
    std::vector<unsigned> keys;
    for (const auto& e : m.entries("midi 153 ")) {
        std::istringstream in(e.substr(9));
        unsigned key = 0;
        in >> key;
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> waves(const VirtualMetronome& m) {
    std::vector<std::string> found;
    for (const auto& e : m.entries("wave ")) found.push_back(e.substr(5));
    return found;
}

// The dial values shown, from "tempo 120  Moderato".
std::vector<unsigned> dials(const VirtualMetronome& m) {
    std::vector<unsigned> found;
    for (const auto& e : m.entries("tempo ")) found.push_back(static_cast<unsigned>(std::stoul(e.substr(6))));
    return found;
}

constexpr unsigned kDown = 76, kUp = 77, kGroup = 56;

}  // namespace

TEST(Engine, StartsAtTheStoredTempoAndSoundsEveryBeat) {
    VirtualMetronome m;
    m.startUp();
    EXPECT_TRUE(m.engine.running());
    EXPECT_EQ(m.engine.dial(), 120u);
    EXPECT_EQ(m.record.subTicksPerBeat.load(), 4);
    m.run(2200);
    // 120 a minute, four ticks of 125 ms a beat: the first tick comes one period after the start.
    EXPECT_EQ(m.timesOf("midi 153 76 127"), (std::vector<std::uint32_t>{125, 2125}));
    EXPECT_EQ(m.timesOf("midi 137 76 127"), (std::vector<std::uint32_t>{250}));
    EXPECT_EQ(m.timesOf("midi 153 77 127"), (std::vector<std::uint32_t>{625, 1125, 1625}));
    EXPECT_EQ(m.timesOf("light left on"), (std::vector<std::uint32_t>{125, 2125}));
    EXPECT_EQ(m.entries("counters").back(), "counters 2 1");
}

TEST(Engine, CommandLineTempoSetsTempoAndDial) {
    VirtualMetronome m;
    m.record.beatUnit = 2;  // eighths
    m.startUp(MeterList(defaultMeters()), 90);
    EXPECT_EQ(m.record.tempo.load(), 90);
    EXPECT_EQ(m.engine.dial(), 45u);
    m.engine.shutDown();
    EXPECT_EQ(m.record.tempo.load(), 90);  // dial x factor
}

TEST(Engine, IrregularTwoPlusThreeAccentsOnlyTheBar) {
    VirtualMetronome m;
    m.startUp();
    m.engine.setSignature(4);
    EXPECT_EQ(m.engine.irregularLabel(), "5 = 2+3");
    m.clearLog();
    m.run(5 * 500 * 2 - 10);                                                           // two bars of five beats
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kGroup, kUp, kDown, kUp, kUp,  //
                                                 kDown, kGroup, kUp, kDown, kUp, kUp}));
    EXPECT_EQ(m.engine.barCount(), 2u);
    // The accent is released just after the first group started, through MIDI.
    EXPECT_EQ(m.entries("midi 137 56 0").size(), 2u);
    EXPECT_EQ(m.entries("counters").back(), "counters 2 5");
}

TEST(Engine, WaveModeCountsWithTheVoice) {
    struct Case {
        std::vector<std::uint8_t> groups;
        bool voice;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {{2, 3}, false, {"group", "other", "first", "other", "other", "group"}},
        {{3, 2}, true, {"1.wav", "2.wav", "3.wav", "1.wav", "2.wav", "1.wav"}},
        {{4, 1}, true, {"1.wav", "2.wav", "3.wav", "4.wav", "1.wav", "1.wav"}},
    };
    for (const auto& c : cases) {
        VirtualMetronome m;
        m.record.soundMode.store(beatclock::kSoundWave);
        m.record.countingVoice = c.voice ? 1 : 0;
        m.startUp(MeterList({meterOf(c.groups)}));
        m.engine.setSignature(4);
        m.clearLog();
        m.run(6 * 500 - 10);
        EXPECT_EQ(waves(m), c.heard) << IrregularMeter{c.groups, {}}.total();
        EXPECT_TRUE(m.entries("midi 153").empty());  // the clock sounds nothing in wave mode
    }
    // A regular bar of 4 with the voice: one, two, three, four; the fifth beat on is silent.
    VirtualMetronome m;
    m.record.soundMode.store(beatclock::kSoundWave);
    m.record.countingVoice = 1;
    m.record.beatsPerBar.store(4);
    m.startUp();
    m.clearLog();
    m.run(4 * 500);
    EXPECT_EQ(waves(m), (std::vector<std::string>{"1.wav", "2.wav", "3.wav", "4.wav"}));
}

TEST(Engine, WaveModeRefusesUnitsShorterThanTheQuarter) {
    VirtualMetronome m;
    m.record.soundMode.store(beatclock::kSoundWave);
    m.startUp();
    for (unsigned unit : {2u, 3u, 4u}) EXPECT_FALSE(m.engine.setBeatUnit(unit));
    EXPECT_EQ(m.record.beatUnit, 1);
    EXPECT_TRUE(m.engine.setBeatUnit(0));
    EXPECT_EQ(m.record.tempo.load(), 60);
}

TEST(Engine, SpeakerSoundsWithoutAMidiDevice) {
    VirtualMetronome m;
    m.midiDevice = false;
    m.startUp();
    EXPECT_EQ(m.record.useMidi.load(), 0);
    m.engine.setSignature(4);
    m.clearLog();
    m.run(5 * 500 - 10);
    // The clock's own beeps, and on the bar's first beat the accent at the group key's pitch (G#).
    EXPECT_EQ(m.entries("beep"),
              (std::vector<std::string>{"beep 1050", "beep 830", "beep 880", "beep 1050", "beep 880", "beep 880"}));
}

TEST(Engine, StopSilencesEvenAChainedClock) {
    VirtualMetronome m;
    m.startUp();
    m.run(300);
    m.engine.pressDial(200);  // dragging runs the clock chained
    EXPECT_EQ(m.record.chain.load(), 1);
    m.run(400);
    m.engine.stop();
    EXPECT_EQ(m.runningTimers(), 0u);
    EXPECT_EQ(m.record.timerId.load(), 0);
    m.clearLog();
    m.run(3000);
    // A message a tick posted just before the stop changes nothing either.
    m.engine.onBeatMessage(beatclock::BEAT_FIRST, 0, 0);
    EXPECT_TRUE(m.entries("midi").empty());
    EXPECT_TRUE(m.entries("light").empty());
    EXPECT_EQ(m.engine.barCount(), 0u);
    m.engine.start();
    m.run(1000);
    EXPECT_FALSE(m.entries("midi 153").empty());
    EXPECT_EQ(m.runningTimers(), 1u);
}

TEST(Engine, DialDragFollowsAtOnceAndReleaseGoesBackToPeriodic) {
    VirtualMetronome m;
    m.startUp();
    m.run(130);
    m.engine.pressDial(240);  // 240 a minute: two ticks of 125 ms a beat
    EXPECT_EQ(m.record.subTicksPerBeat.load(), 2);
    m.engine.dragDial(60);  // 60 a minute: six ticks of 166 ms; the chained clock takes it next tick
    EXPECT_EQ(m.record.tempo.load(), 60);
    m.clearLog();
    m.run(2000);
    const auto beats = m.timesOf("light right on");
    ASSERT_GE(beats.size(), 1u);
    m.engine.releaseDial();
    EXPECT_EQ(m.record.chain.load(), 0);
    EXPECT_EQ(m.runningTimers(), 1u);
    m.clearLog();
    m.run(3000);
    const auto after = m.timesOf("light right on");
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[1] - after[0], 1000u);  // six ticks of 166.7 ms on the schedule, not 6 x 166
}

TEST(Engine, HoldingFasterStepsOnceThenEvery100msAfter300) {
    VirtualMetronome m;
    m.record.tempo.store(355);
    m.startUp();
    m.clearLog();
    m.engine.pressStep(+1);
    EXPECT_EQ(m.engine.dial(), 356u);
    m.run(250);
    EXPECT_EQ(m.engine.dial(), 356u);
    m.run(50);
    EXPECT_EQ(m.engine.dial(), 357u);  // 300 ms
    m.run(100);
    EXPECT_EQ(m.engine.dial(), 358u);
    m.run(1000);
    EXPECT_EQ(m.engine.dial(), 360u);  // stops at the top
    m.engine.releaseStep();
    m.run(500);
    EXPECT_EQ(m.engine.dial(), 360u);
    EXPECT_EQ(dials(m), (std::vector<unsigned>{356, 357, 358, 359, 360}));
    EXPECT_EQ(m.record.chain.load(), 0);
}

TEST(Engine, SignatureAndUnitRestartTheBar) {
    VirtualMetronome m;
    m.startUp();
    m.run(1200);
    m.engine.setSignature(2);  // 3/4
    EXPECT_EQ(m.record.beatsPerBar.load(), 3);
    EXPECT_EQ(m.engine.barCount(), 0u);
    m.clearLog();
    m.run(1500);
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kUp, kUp}));
    m.engine.setBeatUnit(3);  // sixteenths: 480 a minute
    EXPECT_EQ(m.record.tempo.load(), 480);
    EXPECT_EQ(m.record.subTicksPerBeat.load(), 2);
}

TEST(Engine, ChangingTheMeterResetsTheIrregularBar) {
    VirtualMetronome m;
    m.startUp(MeterList({meterOf({2, 3}), meterOf({3, 2}), meterOf({2, 2, 3})}));
    m.engine.setSignature(4);
    m.run(1600);
    m.engine.selectMeter(1, 0);  // total 7: 2+2+3
    EXPECT_EQ(m.engine.irregularLabel(), "7 = 2+2+3");
    EXPECT_EQ(m.record.meterTotalSel, 1);
    EXPECT_EQ(m.record.meterSel, 0);
    EXPECT_EQ(m.record.beatsPerBar.load(), 2);
    m.clearLog();
    m.run(7 * 500 - 10);
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kGroup, kUp, kDown, kUp, kDown, kUp, kUp}));
}

TEST(Engine, SettingsCancelPutsTheMeterListBackExactly) {
    VirtualMetronome m;
    m.startUp();
    m.engine.setSignature(4);
    const SettingsSnapshot saved = m.engine.snapshot();
    const auto metersBefore = m.engine.meters();
    // Delete one meter, add two, choose another, change notes, volumes and the mode.
    ASSERT_TRUE(m.engine.deleteMeter(0));
    EXPECT_EQ(m.engine.irregularLabel(), "5 = 3+2");
    ASSERT_TRUE(m.engine.addMeter(meterOf({2, 2, 3})));
    ASSERT_TRUE(m.engine.addMeter(meterOf({1, 4})));
    EXPECT_EQ(m.engine.irregularLabel(), "5 = 1+4");  // a new meter of the selected total becomes current
    m.engine.setNote(BeatKind::Down, 40);
    m.engine.setVolume(BeatKind::Up, 0x00FF00FF);
    m.engine.setDial(200);
    m.engine.setCountingVoice(true);
    ASSERT_TRUE(m.engine.chooseWave());

    m.engine.restore(saved);
    EXPECT_EQ(m.engine.meters(), metersBefore);
    EXPECT_EQ(m.engine.irregularLabel(), "5 = 2+3");
    EXPECT_EQ(m.record.noteDown.load(), kDown);
    EXPECT_EQ(m.record.midiVolUp.load(), 0xFFFFFFFFu);
    EXPECT_EQ(m.engine.dial(), 120u);
    EXPECT_EQ(m.record.countingVoice, 0);
    EXPECT_EQ(m.record.soundMode.load(), beatclock::kSoundMidi);
    EXPECT_EQ(m.record.useMidi.load(), 1);
    m.clearLog();
    m.run(5 * 500 - 10);
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kGroup, kUp, kDown, kUp, kUp}));
}

TEST(Engine, SongRampRisesByAnEqualShareEachBeatAndEndsOnTheTarget) {
    VirtualMetronome m;
    m.startUp();
    m.engine.song() = Song{"ramp", {{"Up", 2, true, 0, 60, 120, 4, 4}}};
    m.clearLog();
    ASSERT_TRUE(m.engine.playSong(false));
    EXPECT_EQ(m.record.chain.load(), 1);
    m.run(10000);
    // (120 - 60) / 8 beats = 7.5 a beat after the first, shown truncated; the last beat is the target.
    EXPECT_EQ(dials(m), (std::vector<unsigned>{60, 60, 67, 75, 82, 90, 97, 105, 120}));
    // Both bars are played whole; the song stops the metronome when its last beat is released.
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kUp, kUp, kUp, kDown, kUp, kUp, kUp}));
    EXPECT_FALSE(m.engine.running());
    EXPECT_FALSE(m.engine.songPlaying());
    EXPECT_EQ(m.runningTimers(), 0u);
    EXPECT_EQ(m.entries("song").back(), "song idle");
}

TEST(Engine, SongWithAnIrregularPartLoops) {
    VirtualMetronome m;
    m.startUp();
    m.engine.song() = Song{"loop", {{"A", 1, false, 120, 0, 0, 3, 4}, {"B", 2, false, 150, 0, 0, 5, 8}}};
    m.clearLog();
    ASSERT_TRUE(m.engine.playSong(true));
    // A: one bar of 3 at 120 (500 ms a beat); B: two bars of 2+3 eighths at 150 on the dial, so
    // 300 clicks a minute (200 ms); then A again.
    m.run(1500 + 10 * 200 + 1500 + 100);
    EXPECT_EQ(noteOns(m), (std::vector<unsigned>{kDown, kUp, kUp,                      // A
                                                 kDown, kGroup, kUp, kDown, kUp, kUp,  // B, bar 1
                                                 kDown, kGroup, kUp, kDown, kUp, kUp,  // B, bar 2
                                                 kDown, kUp, kUp}));                   // A again
    EXPECT_TRUE(m.engine.songPlaying());
    EXPECT_EQ(m.engine.partIndex(), 0);
    EXPECT_EQ(m.engine.barsPlayed(), 1u);
    const auto shown = m.entries("signature");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "signature 4 [5 = 2+3]"), shown.end());
    EXPECT_EQ(m.entries("unit").back(), "unit 4");
    EXPECT_EQ(m.record.tempo.load(), 120);
}

TEST(Engine, SongForcesMidiAndTheEditorStopsIt) {
    VirtualMetronome m;
    m.record.soundMode.store(beatclock::kSoundWave);
    m.startUp();
    ASSERT_TRUE(m.engine.playSong(false));  // the new song: Part1, 100 bars of 4/4 at 120
    EXPECT_EQ(m.record.soundMode.load(), beatclock::kSoundMidi);
    EXPECT_EQ(m.record.useMidi.load(), 1);
    m.run(1000);
    EXPECT_FALSE(m.entries("midi 153").empty());
    EXPECT_FALSE(m.engine.beginSongEditing());  // a playing song is no plain running metronome
    EXPECT_FALSE(m.engine.songPlaying());
    EXPECT_EQ(m.runningTimers(), 0u);
    m.engine.cancelSongEditing(false);
    EXPECT_FALSE(m.engine.running());

    m.engine.start();
    EXPECT_TRUE(m.engine.beginSongEditing());
    EXPECT_EQ(m.runningTimers(), 0u);
    m.engine.cancelSongEditing(true);
    EXPECT_EQ(m.runningTimers(), 1u);
}

TEST(Engine, EmptySongDoesNotPlay) {
    VirtualMetronome m;
    m.startUp();
    m.engine.song().parts.clear();
    EXPECT_FALSE(m.engine.playSong(true));
    EXPECT_FALSE(m.engine.songPlaying());
}

TEST(Engine, QuietKeepsLightsAndCountersDark) {
    VirtualMetronome m;
    m.record.quiet = 1;
    m.startUp();
    m.clearLog();
    m.run(3000);
    EXPECT_TRUE(m.entries("light").empty());
    EXPECT_TRUE(m.entries("counters").empty());
    EXPECT_FALSE(m.entries("midi 153").empty());
}

TEST(Engine, SoundChangesLeaveAPlayingSongAlone) {
    VirtualMetronome m;
    m.startUp();
    m.engine.song() = Song{"two", {{"A", 2, false, 120, 0, 0, 4, 4}, {"B", 2, false, 60, 0, 0, 4, 4}}};
    ASSERT_TRUE(m.engine.playSong(false));
    m.run(2600);  // into the second bar of A
    m.engine.toggleSpeaker();
    EXPECT_EQ(m.record.chain.load(), 1);  // still the song's chained clock, not restarted periodic
    m.clearLog();
    m.run(1600);  // the rest of A's second bar, then B begins at 60
    EXPECT_EQ(m.engine.partIndex(), 1);
    EXPECT_EQ(m.entries("beep").front(), "beep 880");  // the bar went on where it was
    EXPECT_EQ(dials(m).back(), 60u);
}
