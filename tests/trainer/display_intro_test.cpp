// The start-up intro and greeting over a recording stage whose clock is scripted: the tune's
// order of notes, how a click, a repaint or closing ends it, that no note is left sounding, the
// channel wrap, the speaker's melody-only tune, the greeting's blink and the ticker's text.
#include "trainer/display/intro_sequence.h"
#include "trainer/display/intro_tune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trainer::display {
namespace {

// Records every call as a line; wait() advances a clock and is ended by a scripted event.
class RecordingStage : public IntroStage {
public:
    std::vector<std::string> log;
    long now = 0;
    std::optional<std::pair<long, IntroWait>> interruption;  // at this time, this ends the wait
    long interruptedAt = -1;

    void programChange(int c, int p) override { add("pc " + std::to_string(c) + " " + std::to_string(p)); }
    void noteOn(int c, int n, int v) override {
        add("on " + std::to_string(c) + " " + std::to_string(n) + " " + std::to_string(v));
    }
    void noteOff(int c, int n) override { add("off " + std::to_string(c) + " " + std::to_string(n)); }
    void clearStage() override { add("clear"); }
    void showPicture(int top) override { add("picture " + std::to_string(top)); }
    void showKeyboards(IntroKeyboards k) override {
        add(k == IntroKeyboards::Small ? "keyboards small" : "keyboards large");
    }
    void showDrillArea() override { add("drill area"); }
    void showKey(int n, bool pressed) override { add("key " + std::to_string(n) + (pressed ? " +" : " -")); }
    void showTicker(const std::string& w) override { tickers.push_back(w); }
    void showEllipse() override { add("ellipse"); }
    void showGreeting(bool h) override { add(h ? "greeting light" : "greeting dark"); }
    IntroWait wait(int ms, bool paintEnds) override {
        add("wait " + std::to_string(ms));
        // A paint request where paints do not end the wait stays pending until one that does.
        const bool ends = interruption && (paintEnds || interruption->second != IntroWait::Repaint);
        if (ends && now + ms >= interruption->first && interruptedAt < 0) {
            now = std::max(now, interruption->first);
            interruptedAt = now;
            return interruption->second;
        }
        // Closing stays in force: every later wait is ended by it too.
        if (interruptedAt >= 0 && interruption->second == IntroWait::Closing) return IntroWait::Closing;
        now += ms;
        return IntroWait::Elapsed;
    }

    std::vector<std::string> tickers;

    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // Notes switched on and not off again, as "channel note".
    std::set<std::string> sounding() const {
        std::set<std::string> on;
        for (const auto& line : log) {
            if (line.rfind("on ", 0) == 0) on.insert(line.substr(3, line.rfind(' ') - 3));
            if (line.rfind("off ", 0) == 0) on.erase(line.substr(4));
        }
        return on;
    }
    std::set<int> channels() const {
        std::set<int> out;
        for (const auto& line : log)
            if (line.rfind("on ", 0) == 0 || line.rfind("off ", 0) == 0 || line.rfind("pc ", 0) == 0)
                out.insert(std::stoi(line.substr(line.find(' ') + 1)));
        return out;
    }
    // Position of the first line equal to `line` at or after `from`.
    std::size_t find(const std::string& line, std::size_t from = 0) const {
        const auto at = std::find(log.begin() + static_cast<long>(from), log.end(), line);
        return static_cast<std::size_t>(at - log.begin());
    }

private:
    void add(std::string line) { log.push_back(std::move(line)); }
};

// The opening takes 1200 ms, the slide 29+22+15+8+1 + 3*10 + 2*7 = 119 ms, the keyboards 2500 ms.
constexpr long kOpeningMs = 1200 + 119 + 2500;

TEST(Intro, TheWholeTuneRunsFourteenTimesAndLeavesNoNoteSounding) {
    RecordingStage stage;
    const IntroOutcome outcome = runIntro(stage, {});
    EXPECT_EQ(outcome.end, IntroEnd::TuneOver);
    EXPECT_EQ(outcome.runsCompleted, 14);
    EXPECT_EQ(stage.sounding(), std::set<std::string>{});
    EXPECT_EQ(stage.now, kOpeningMs + 14 * 48 * 180 + 300 + 1000);
    // 14 runs of 48 melody notes; 13 runs of 8 bass notes; 13 runs of 8 timpani notes.
    EXPECT_EQ(stage.starting("on 0 ").size(), 5 + 14 * 48 + 2u);
    EXPECT_EQ(stage.starting("on 1 ").size(), 2 + 13 * 8u);
    EXPECT_EQ(stage.starting("on 2 ").size(), 13 * 8u);
    EXPECT_EQ(stage.tickers.size(), 14 * 48u);
    EXPECT_EQ(stage.log.back(), "off 0 62");
}

TEST(Intro, OpeningThenFirstStepsInOrder) {
    RecordingStage stage;
    runIntro(stage, {});
    const std::vector<std::string> opening(stage.log.begin(), stage.log.begin() + 6);
    EXPECT_EQ(opening,
              (std::vector<std::string>{"clear", "pc 1 43", "on 1 40 70", "picture 10", "wait 1200", "picture 11"}));
    // After the keyboards the chord is let go before the drill area and the tune.
    const std::size_t area = stage.find("drill area");
    ASSERT_LT(area, stage.log.size());
    const std::vector<std::string> firstStep(stage.log.begin() + static_cast<long>(area) + 1,
                                             stage.log.begin() + static_cast<long>(area) + 7);
    EXPECT_EQ(firstStep,
              (std::vector<std::string>{"pc 0 46", "key 62 +", "on 0 62 70", "wait 180", "off 0 62", "key 62 -"}));
    for (const char* note : {"off 1 38", "off 0 26", "off 0 74", "off 0 80", "off 0 81", "off 0 99", "pc 0 16"})
        EXPECT_LT(stage.find(note), area) << note;
}

TEST(Intro, BassEverySixthStepAndTimpaniOnTheOtherThirdsFromTheSecondRun) {
    RecordingStage stage;
    runIntro(stage, {});
    // Run 2 (the second) begins at the 49th melody step: find its first step by its ticker count.
    const std::size_t area = stage.find("drill area");
    std::size_t at = area;
    for (int step = 0; step < 48; ++step) at = stage.find("wait 180", at + 1);
    // The step after: run 1, step 0.
    const std::vector<std::string> step0(stage.log.begin() + static_cast<long>(at) + 3,
                                         stage.log.begin() + static_cast<long>(at) + 12);
    EXPECT_EQ(step0, (std::vector<std::string>{"pc 0 46", "key 62 +", "on 0 62 70", "pc 1 48", "on 1 50 80", "key 50 +",
                                               "wait 180", "off 0 62", "key 62 -"}));
    // Step 3 of that run: a timpani note at the bass position, never let go by the tune itself.
    const std::size_t timpani = stage.find("on 2 33 100", at);
    EXPECT_EQ(stage.log[timpani - 1], "pc 2 47");
    // Step 5 lets the bass go; step 6 starts the next bass note.
    const std::size_t bassOff = stage.find("off 1 50", at);
    EXPECT_LT(timpani, bassOff);
    EXPECT_EQ(stage.log[bassOff + 1], "key 50 -");
    EXPECT_EQ(stage.find("on 1 52 80", at), stage.find("pc 1 48", bassOff) + 1);
    // Run 0 has neither.
    for (std::size_t i = area; i < at; ++i) {
        EXPECT_NE(stage.log[i].rfind("on 1 ", 0), 0u) << stage.log[i];
        EXPECT_NE(stage.log[i].rfind("on 2 ", 0), 0u) << stage.log[i];
    }
}

struct Interruption {
    const char* name;
    long at;  // ms from the start
    IntroWait how;
    IntroEnd end;
    bool greeting;      // the finish and the greeting follow
    long takenAt = -1;  // when the intro sees it, if not at once
};

TEST(Intro, AClickARepaintOrClosingEndsItAtOnceWithNoNoteLeftSounding) {
    const Interruption cases[] = {
        {"click during the tune", kOpeningMs + 3 * 48 * 180 + 20 * 180 + 50, IntroWait::Clicked, IntroEnd::Clicked,
         true},
        {"click while the timpani rings", kOpeningMs + 48 * 180 + 4 * 180, IntroWait::Clicked, IntroEnd::Clicked, true},
        {"click during the opening", 500, IntroWait::Clicked, IntroEnd::Clicked, true},
        {"repaint during the tune", kOpeningMs + 48 * 180 + 7 * 180, IntroWait::Repaint, IntroEnd::Repainted, true},
        // A repaint asked while the opening draws is taken at the tune's first step.
        {"repaint during the opening", 700, IntroWait::Repaint, IntroEnd::Repainted, true, kOpeningMs},
        {"close during the tune", kOpeningMs + 2 * 48 * 180 + 13, IntroWait::Closing, IntroEnd::Closed, false},
        {"close during the keyboards", 1200 + 119 + 700, IntroWait::Closing, IntroEnd::Closed, false},
        {"close during the finish", kOpeningMs + 14 * 48 * 180 + 100, IntroWait::Closing, IntroEnd::Closed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStage stage;
        stage.interruption = {c.at, c.how};
        const IntroOutcome outcome = runIntro(stage, {});
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(stage.sounding(), std::set<std::string>{});
        const long taken = c.takenAt >= 0 ? c.takenAt : c.at;
        EXPECT_EQ(stage.interruptedAt, taken);
        if (c.greeting) {
            // Nothing of the tune after the interruption: the finish's 300 ms, its notes and the greeting.
            EXPECT_EQ(stage.now, taken + 300 + 1000);
            EXPECT_LT(stage.find("on 0 57 94"), stage.find("greeting light"));
            EXPECT_EQ(stage.log.back(), "off 0 62");
        } else {
            // Closing: not one more wait, note or picture once the notes are let go.
            EXPECT_EQ(stage.now, c.at);
            EXPECT_EQ(stage.starting("greeting").size(), 0u);
            // After the wait that was cut short only notes let go and keys drawn released.
            std::size_t lastWait = stage.log.size();
            while (lastWait > 0 && stage.log[lastWait - 1].rfind("wait ", 0) != 0) --lastWait;
            for (std::size_t i = lastWait; i < stage.log.size(); ++i) {
                const std::string& line = stage.log[i];
                EXPECT_TRUE(line.rfind("off ", 0) == 0 || (line.rfind("key ", 0) == 0 && line.back() == '-')) << line;
            }
        }
    }
}

TEST(Intro, ChannelsWrapWithinTheSixteen) {
    struct Case {
        int configured;
        IntroChannels expected;
    };
    for (const Case& c : {Case{0, {0, 1, 2}}, Case{13, {13, 14, 15}}, Case{14, {14, 15, 0}}, Case{15, {15, 0, 1}}}) {
        const IntroChannels ch = introChannels(c.configured);
        EXPECT_EQ(ch.melody, c.expected.melody) << c.configured;
        EXPECT_EQ(ch.bass, c.expected.bass) << c.configured;
        EXPECT_EQ(ch.drums, c.expected.drums) << c.configured;
    }
    for (int channel = 0; channel < 16; ++channel) {
        RecordingStage stage;
        runIntro(stage, {channel, true, 60});
        for (int used : stage.channels()) {
            EXPECT_GE(used, 0) << channel;
            EXPECT_LE(used, 15) << channel;
        }
        EXPECT_EQ(stage.channels().size(), 3u) << channel;
    }
    RecordingStage stage;
    runIntro(stage, {15, true, 60});
    EXPECT_NE(stage.find("on 0 50 80"), stage.log.size());   // bass on channel 0
    EXPECT_NE(stage.find("on 1 33 100"), stage.log.size());  // timpani on channel 1
}

TEST(Intro, WithTheSpeakerTheTunePlaysOnlyTheMelodyThirtyMillisecondsAStep) {
    RecordingStage stage;
    const IntroOutcome outcome = runIntro(stage, {0, false, 60});
    EXPECT_EQ(outcome.runsCompleted, 14);
    const std::size_t area = stage.find("drill area");
    for (std::size_t i = area; i < stage.log.size(); ++i) {
        EXPECT_NE(stage.log[i], "wait 180");
        EXPECT_NE(stage.log[i].rfind("on 1 ", 0), 0u) << stage.log[i];
        EXPECT_NE(stage.log[i].rfind("on 2 ", 0), 0u) << stage.log[i];
    }
    const std::vector<std::string> firstStep(stage.log.begin() + static_cast<long>(area) + 1,
                                             stage.log.begin() + static_cast<long>(area) + 7);
    EXPECT_EQ(firstStep,
              (std::vector<std::string>{"key 62 +", "wait 30", "pc 0 46", "on 0 62 70", "off 0 62", "key 62 -"}));
    EXPECT_EQ(stage.now, kOpeningMs + 14 * 48 * 30 + 300 + 1000);
    EXPECT_EQ(stage.sounding(), std::set<std::string>{});
}

TEST(Greeting, BlinksAndEndsHighlighted) {
    RecordingStage stage;
    EXPECT_TRUE(runGreeting(stage));
    EXPECT_EQ(stage.log,
              (std::vector<std::string>{"greeting light", "wait 300", "greeting dark", "wait 200", "greeting light",
                                        "wait 300", "greeting dark", "wait 200", "greeting light"}));
    RecordingStage clicked;
    clicked.interruption = {100, IntroWait::Clicked};
    EXPECT_TRUE(runGreeting(clicked));  // a click waits for the program's own turn
    EXPECT_EQ(clicked.log.back(), "greeting light");
    RecordingStage closing;
    closing.interruption = {100, IntroWait::Closing};
    EXPECT_FALSE(runGreeting(closing));
    EXPECT_EQ(closing.log, (std::vector<std::string>{"greeting light", "wait 300"}));
}

TEST(IntroTicker, TheTextAndItsWindow) {
    EXPECT_EQ(introText().size(), 1404u);
    EXPECT_EQ(introText().substr(54, 12), "Right after ");
    EXPECT_EQ(introText().substr(introText().size() - 125 - 36, 36), "These drills will help you for sure!");
    EXPECT_EQ(introTickerWindow(0, 0, 60), std::string(54, ' ') + "Right ");
    EXPECT_EQ(introTickerWindow(0, 27, 5), "Right");  // 2 * 27 = 54
    EXPECT_EQ(introTickerWindow(1, 0, 3), introText().substr(96, 3));
    // Past the end: blanks, however far.
    EXPECT_EQ(introTickerWindow(13, 47, 60), std::string(60, ' '));
    EXPECT_EQ(introTickerWindow(14, 0, 0), "");
    const std::string tail = introTickerWindow(0, 0, 1500);
    EXPECT_EQ(tail.size(), 1500u);
    EXPECT_EQ(tail.substr(1404), std::string(96, ' '));
}

}  // namespace
}  // namespace trainer::display
