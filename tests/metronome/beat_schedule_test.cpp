// Where the beats fall, on the virtual clock: the engine driving the real tick of tickdll, with the
// beats taken from the note-ons the clock sends. However the whole-millisecond timer period rounds,
// beat k of a run lies within a millisecond before start + k x 60000 / tempo, after any number of
// beats, so a minute holds exactly as many beats as the tempo shown.
#include "tests/metronome/virtual_metronome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace metronome;

namespace {

// The times of the beats' note-ons from (and including) `from`.
std::vector<std::uint32_t> beatTimes(const VirtualMetronome& m, std::uint32_t from = 0) {
    std::vector<std::uint32_t> times;
    for (const auto& e : m.log())
        if (e.time >= from && e.what.rfind("midi 153 ", 0) == 0) times.push_back(e.time);
    return times;
}

// How far beat k lies before its ideal time first + k x 60000 / bpm, in milliseconds; the worst of
// all beats. The clock rounds each due time down to the millisecond, so this is in [0, 1).
double worstLead(const std::vector<std::uint32_t>& beats, unsigned bpm) {
    double worst = 0;
    for (std::size_t k = 0; k < beats.size(); ++k) {
        const double ideal = beats.front() + double(k) * 60000.0 / bpm;
        const double lead = ideal - beats[k];
        if (lead < 0 || lead >= 1) return lead;  // late, or a whole millisecond early: report it as is
        worst = std::max(worst, lead);
    }
    return worst;
}

// Starts the metronome at a stored tempo in a beat unit, logging sounds only.
void startAt(VirtualMetronome& m, unsigned tempo, unsigned unit) {
    m.logDisplay = false;
    m.record.beatUnit = static_cast<std::uint16_t>(unit);
    m.record.tempo.store(static_cast<std::uint16_t>(tempo));
    m.startUp();
}

}  // namespace

TEST(BeatSchedule, PeriodicBeatsStayOnTheExactScheduleFor1000Beats) {
    struct RateCase {
        unsigned bpm, unit;  // tempo in clicks a minute, and the beat unit that gives it
        unsigned period;     // the whole-millisecond tick period the program arms
    };
    // 40: ticks of 187.5 ms (a 187 ms timer plays 1496 ms beats); 133: 112.8 ms; 480 (eighths at
    // dial 240): 62.5 ms (a 62 ms timer plays 124 ms beats).
    for (const RateCase& c : {RateCase{40, 1, 187}, RateCase{133, 1, 112}, RateCase{480, 2, 62}}) {
        VirtualMetronome m;
        startAt(m, c.bpm, c.unit);
        ASSERT_EQ(m.record.chain.load(), 0) << c.bpm << ": the clock starts periodic";
        m.run(1000 * 60000 / c.bpm + 1000);
        const auto beats = beatTimes(m);
        ASSERT_GE(beats.size(), 1000u) << c.bpm;
        EXPECT_EQ(beats.front(), c.period) << c.bpm << ": the first beat comes one period after the start";
        const double lead = worstLead(beats, c.bpm);
        EXPECT_GE(lead, 0.0) << c.bpm << " a minute: a beat came late";
        EXPECT_LT(lead, 1.0) << c.bpm << " a minute: a beat came a millisecond or more early";
        std::size_t inMinute = 0;
        for (std::uint32_t t : beats) inMinute += t < beats.front() + 60000 ? 1 : 0;
        EXPECT_EQ(inMinute, c.bpm) << "beats in the first whole minute";
    }
}

// The arrow keys change the tempo and restart the clock periodic when released: the new schedule
// counts from that moment, not from the first start.
TEST(BeatSchedule, ATempoStepRestartsTheScheduleFromTheChange) {
    VirtualMetronome m;
    startAt(m, 133, 1);
    m.run(60000 + 250);  // mid-beat
    const std::uint32_t change = m.time();
    m.engine.pressStep(-1);
    m.engine.releaseStep();
    EXPECT_EQ(m.engine.dial(), 132u);
    EXPECT_EQ(m.record.chain.load(), 0);
    m.run(500 * 60000 / 132);
    const auto beats = beatTimes(m, change);
    ASSERT_GE(beats.size(), 499u);
    EXPECT_EQ(beats.front(), change + 60000 / (4 * 132)) << "the first beat one 113 ms tick after the change";
    const double lead = worstLead(beats, 132);
    EXPECT_GE(lead, 0.0);
    EXPECT_LT(lead, 1.0);
}

// The dial dragged while the clock runs chained: the very next tick takes the new tempo, and from
// the next beat on the beats keep the new schedule exactly.
TEST(BeatSchedule, ADialDragMidBeatKeepsTheNewTempoOnSchedule) {
    VirtualMetronome m;
    startAt(m, 120, 1);
    m.run(1000);
    m.engine.pressDial(133);
    m.run(5000 + 40);
    const std::uint32_t change = m.time();
    m.engine.dragDial(40);  // ticks of 187.5 ms from the next one on
    m.run(200 * 1500 + 2000);
    auto beats = beatTimes(m, change);
    ASSERT_GE(beats.size(), 201u);
    beats.erase(beats.begin());  // the beat in which the tempo changed has old and new ticks
    const double lead = worstLead(beats, 40);
    EXPECT_GE(lead, 0.0);
    EXPECT_LT(lead, 1.0);
    EXPECT_EQ(m.record.chain.load(), 1);
}
