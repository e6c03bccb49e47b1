#include "trainer/display/intro_sequence.h"

#include "trainer/display/intro_tune.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace trainer::display {

namespace {

// The stage's sound, remembering which notes are on so that none is left sounding.
class IntroSound {
public:
    explicit IntroSound(IntroStage& stage) : stage_(stage) {}

    void program(int channel, int program) { stage_.programChange(channel, program); }
    void on(int channel, int note, int velocity) {
        stage_.noteOn(channel, note, velocity);
        if (std::find(sounding_.begin(), sounding_.end(), Note{channel, note}) == sounding_.end())
            sounding_.push_back({channel, note});
    }
    void off(int channel, int note) {
        const auto at = std::find(sounding_.begin(), sounding_.end(), Note{channel, note});
        if (at == sounding_.end()) return;
        sounding_.erase(at);
        stage_.noteOff(channel, note);
    }
    void releaseAll() {
        while (!sounding_.empty()) off(sounding_.front().first, sounding_.front().second);
    }

private:
    using Note = std::pair<int, int>;
    IntroStage& stage_;
    std::vector<Note> sounding_;
};

IntroEnd endFor(IntroWait wait) {
    switch (wait) {
    case IntroWait::Clicked: return IntroEnd::Clicked;
    case IntroWait::Repaint: return IntroEnd::Repainted;
    case IntroWait::Closing: return IntroEnd::Closed;
    case IntroWait::Elapsed: break;
    }
    return IntroEnd::TuneOver;
}

constexpr int kPictureTop = 10;
constexpr std::array<int, 5> kOpeningChord{26, 74, 80, 81, 99};

// Steps 1 to 4. Returns how a wait was ended, Elapsed when none was.
IntroWait opening(IntroStage& stage, IntroSound& sound, const IntroChannels& ch) {
    stage.clearStage();
    sound.program(ch.bass, 43);
    sound.on(ch.bass, 40, 70);
    stage.showPicture(kPictureTop);
    if (auto w = stage.wait(1200, false); w != IntroWait::Elapsed) return w;
    // The picture slides down, fast at first, then without pauses.
    for (int p = 1; p <= 197; p += 7) {
        stage.showPicture(kPictureTop + p);
        const int pause = p <= 29 ? 30 - p : p < 100 ? 3 : p < 150 ? 2 : 0;
        if (pause > 0) {
            if (auto w = stage.wait(pause, false); w != IntroWait::Elapsed) return w;
        }
    }
    sound.off(ch.bass, 40);
    sound.on(ch.bass, 38, 70);
    sound.program(ch.melody, 0);
    for (int note : kOpeningChord) sound.on(ch.melody, note, 120);
    stage.clearStage();
    stage.showKeyboards(IntroKeyboards::Small);
    if (auto w = stage.wait(1500, false); w != IntroWait::Elapsed) return w;
    stage.showKeyboards(IntroKeyboards::Large);
    if (auto w = stage.wait(1000, false); w != IntroWait::Elapsed) return w;
    stage.clearStage();
    sound.releaseAll();
    sound.program(ch.melody, 16);
    stage.showDrillArea();
    return IntroWait::Elapsed;
}

// One step of the tune. With MIDI: the melody note for 180 ms, from the second run on a bass note
// every sixth step (let go at the step before the next one) and a timpani note on the other
// steps divisible by three. With the speaker: the key, 30 ms, a beep of the melody note.
IntroWait tuneStep(IntroStage& stage, IntroSound& sound, const IntroChannels& ch, const IntroSettings& settings,
                   int run, int step, int& bassPosition) {
    stage.showTicker(introTickerWindow(run, step, settings.tickerWidth));
    const int melody = kIntroMelody[static_cast<std::size_t>(step)] + kInternalToMidi;
    if (!settings.midi) {
        stage.showKey(melody, true);
        const IntroWait w = stage.wait(30);
        if (w == IntroWait::Elapsed) {
            sound.program(ch.melody, 46);
            sound.on(ch.melody, melody, 70);  // the speaker beeps for 30 ms
            sound.off(ch.melody, melody);
        }
        stage.showKey(melody, false);
        return w;
    }
    sound.program(ch.melody, 46);
    stage.showKey(melody, true);
    sound.on(ch.melody, melody, 70);
    const auto position = static_cast<std::size_t>(bassPosition);
    if (run > 0 && step % 6 == 0) {
        sound.program(ch.bass, 48);
        sound.on(ch.bass, kIntroBass[position], 80);
        stage.showKey(kIntroBass[position], true);
    } else if (run > 0 && step % 3 == 0) {
        sound.program(ch.drums, 47);
        // The timpani gets no note-off of its own: it rings out until the intro ends.
        sound.on(ch.drums, kIntroTimpani[position], 100);
    }
    const IntroWait w = stage.wait(180);
    sound.off(ch.melody, melody);
    stage.showKey(melody, false);
    if (run > 0 && step % 6 == 5) {
        sound.off(ch.bass, kIntroBass[position]);
        stage.showKey(kIntroBass[position], false);
        bassPosition = (bassPosition + 1) % kIntroBassNotes;
    }
    return w;
}

}  // namespace

bool runGreeting(IntroStage& stage) {
    constexpr std::array<int, 4> kPauses{300, 200, 300, 200};
    bool highlighted = true;
    for (int pause : kPauses) {
        stage.showGreeting(highlighted);
        // Only closing ends the greeting early; a click waits for the program's own turn.
        if (stage.wait(pause) == IntroWait::Closing) return false;
        highlighted = !highlighted;
    }
    stage.showGreeting(true);
    return true;
}

IntroOutcome runIntro(IntroStage& stage, const IntroSettings& settings) {
    const IntroChannels ch = introChannels(settings.channel);
    IntroSound sound(stage);
    IntroOutcome outcome;
    IntroWait ended = opening(stage, sound, ch);
    int bassPosition = 0;
    for (int run = 0; run < kIntroRuns && ended == IntroWait::Elapsed; ++run) {
        for (int step = 0; step < kIntroSteps && ended == IntroWait::Elapsed; ++step)
            ended = tuneStep(stage, sound, ch, settings, run, step, bassPosition);
        if (ended == IntroWait::Elapsed) outcome.runsCompleted = run + 1;
    }
    outcome.end = endFor(ended);
    sound.releaseAll();
    if (outcome.end == IntroEnd::Closed) return outcome;
    // Finish: two notes under the blinking greeting.
    if (stage.wait(300) == IntroWait::Closing) {
        outcome.end = IntroEnd::Closed;
        return outcome;
    }
    sound.on(ch.melody, 57, 94);
    sound.on(ch.melody, 62, 94);
    stage.showEllipse();
    if (!runGreeting(stage)) outcome.end = IntroEnd::Closed;
    sound.releaseAll();
    return outcome;
}

}  // namespace trainer::display
