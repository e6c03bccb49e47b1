// Recording fakes of the ear trainer's devices and window actions, shared by the shell and sound
// tests.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/random_source.h"
#include "trainer/shell/shell_logic.h"
#include "trainer/sound/note_output.h"

namespace trainer::testing {

// Replaces the ports, speaker, clock, dialogs and window actions with objects that write down what
// they were asked to do and return at once. Tests set public fields to choose an outcome, run the
// real logic, then read the recorded lists. SoundRig joins the sound fakes to a real NoteOutput,
// while RecordingActions stands on the window side and can mirror the microphone's state into a
// TrainerState. The sound lists and the action list are separate, so order between them is not
// recorded.
class FakeMidiOut : public sound::MidiOutPort {
public:
    std::vector<std::string> names;       // one per device
    std::optional<std::string> failOpen;  // error text when open must fail
    std::vector<std::uint32_t> sent;
    // Holds each attempt, including refused ones, so its size can exceed the number of handles
    // obtained.
    std::vector<int> opened;
    int closes = 0;
    // Every successful open returns this same value, so handles cannot be told apart by number;
    // held does the counting.
    std::uintptr_t nextHandle = 0x1234;

    unsigned deviceCount() override { return static_cast<unsigned>(names.size()); }
    std::optional<std::string> deviceName(unsigned i) override {
        if (i >= names.size()) return std::nullopt;
        return names[i];
    }
    bool oneClient = false;  // like a real port: refused while a handle to it is still open
    int held = 0;            // handles open now
    // The attempt is noted before any refusal. failOpen takes priority over oneClient, and held
    // rises only on success.
    OpenResult open(int device) override {
        opened.push_back(device);
        if (failOpen) return {false, 0, *failOpen};
        if (oneClient && held > 0) return {false, 0, "The device is already in use."};
        ++held;
        return {true, nextHandle, {}};
    }
    void send(std::uintptr_t, std::uint32_t message) override { sent.push_back(message); }
    // Lowers held without looking at the handle, so closing more often than opening makes it
    // negative.
    void resetAndClose(std::uintptr_t) override {
        ++closes;
        --held;
    }
};

// Entry k of beeps and entry k of durations describe the same tone.
class FakeSpeaker : public sound::Speaker {
public:
    std::vector<double> beeps;
    std::vector<unsigned> durations;
    int defaultSounds = 0;
    void beep(double frequency, unsigned ms) override {
        beeps.push_back(frequency);
        durations.push_back(ms);
    }
    void defaultSound() override { ++defaultSounds; }
};

// Pauses are noted but not waited for, so timed playback finishes immediately.
class FakeSleeper : public sound::Sleeper {
public:
    std::vector<unsigned> pauses;
    void sleep(unsigned ms) override { pauses.push_back(ms); }
};

class FakeWaves : public sound::WavePlayer {
public:
    std::vector<std::string> played;
    bool playSync(std::string_view file) override {
        played.emplace_back(file);
        return true;
    }
};

// Errors and information share one list, which keeps their order but not their kind.
class FakeNotifier : public sound::Notifier {
public:
    std::vector<std::string> boxes;  // "caption|text"
    void error(std::string_view caption, std::string_view text) override {
        boxes.push_back(std::string(caption) + "|" + std::string(text));
    }
    void information(std::string_view caption, std::string_view text) override {
        boxes.push_back(std::string(caption) + "|" + std::string(text));
    }
};

// Numbers chosen by the test, in order; 0 once they run out.
class ScriptedRandom : public common::RandomSource {
public:
    std::deque<std::uint32_t> values;
    // Scripted values are reduced to the range: 9 with n = 4 gives 1. With n = 0 the result is 0,
    // yet a value is still used up.
    std::uint32_t below(std::uint32_t n) override {
        if (values.empty()) return 0;
        std::uint32_t v = values.front();
        values.pop_front();
        return n ? v % n : 0;
    }
};

class FakeContext : public sound::NoteContext {
public:
    std::uint16_t volumeValue = 127;
    bool keepVelocity = false;
    bool comments = true;
    std::int32_t midiOut = -1;
    bool beatClockMidi = false;
    // Kept as a pointer and not read here; it is valid only as long as the handle it points to.
    const std::uintptr_t* beatClockHandle = nullptr;

    std::uint16_t volume() const override { return volumeValue; }
    bool keepsCallerVelocity() const override { return keepVelocity; }
    bool voiceCommentsOn() const override { return comments; }
    std::int32_t configuredMidiOut() const override { return midiOut; }
    void setConfiguredMidiOut(std::int32_t device) override { midiOut = device; }
    void setBeatClockMidi(bool on, const std::uintptr_t* handle) override {
        beatClockMidi = on;
        beatClockHandle = handle;
    }
};

// A NoteOutput on fakes.
struct SoundRig {
    FakeMidiOut midi;
    FakeSpeaker speaker;
    FakeSleeper sleeper;
    FakeWaves waves;
    FakeNotifier notifier;
    ScriptedRandom random;
    FakeContext context;
    // Declared last because it is built on the fakes above: members are constructed in order and
    // destroyed in reverse, so the fakes exist for the output's whole life.
    sound::NoteOutput output{sound::SoundDevices{midi, speaker, sleeper, waves, notifier, random}, context};
};

// Records every action by name, in order.
class RecordingActions : public ShellActions {
public:
    std::vector<std::string> calls;
    bool micOpens = true;
    TrainerState* state = nullptr;  // when set, opening the microphone marks it open

    void closeMicrophone() override {
        calls.push_back("closeMicrophone");
        if (state) state->micOpen = false;
    }
    // The call is recorded even when opening fails, and micOpen then becomes false.
    bool openMicrophone() override {
        calls.push_back("openMicrophone");
        if (state) state->micOpen = micOpens;
        return micOpens;
    }
    void requeueMicBuffer() override { calls.push_back("requeueMicBuffer"); }
    void closeMidiIn() override { calls.push_back("closeMidiIn"); }
    void openMidiIn() override { calls.push_back("openMidiIn"); }
    // The id is part of the text, so timer 7 is recorded as "killBeatClockTimer 7".
    void killBeatClockTimer(std::uint16_t id) override { calls.push_back("killBeatClockTimer " + std::to_string(id)); }
    void redrawScreen() override { calls.push_back("redrawScreen"); }
    void redrawLevels() override { calls.push_back("redrawLevels"); }
    void setArrowCursor() override { calls.push_back("setArrowCursor"); }
    void refreshMenus() override { calls.push_back("refreshMenus"); }
    void information(std::string_view caption, std::string_view text) override {
        calls.push_back("information " + std::string(caption) + "|" + std::string(text));
    }
    void newQuestion() override { calls.push_back("newQuestion"); }
    void repeatQuestion() override { calls.push_back("repeatQuestion"); }
    void evaluateAnswer() override { calls.push_back("evaluateAnswer"); }
    void answerInterval(int semitones) override { calls.push_back("answerInterval " + std::to_string(semitones)); }
    void tap() override { calls.push_back("tap"); }
    void evaluateSung() override { calls.push_back("evaluateSung"); }
    // The toggles change no setting, so a test that needs the new value sets it itself.
    void toggleRepeatSteadily() override { calls.push_back("toggleRepeatSteadily"); }
    void toggleMuted() override { calls.push_back("toggleMuted"); }
    void eraseTaps() override { calls.push_back("eraseTaps"); }
};

}  // namespace trainer::testing
