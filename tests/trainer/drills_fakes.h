// Fakes for the drill engine's tests: a scripted random source, a sound recorder, a screen, the
// devices and a timer service that only records.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "beatclock/clock_ports.h"
#include "common/random_source.h"
#include "trainer/drills/drill_ports.h"

namespace drills_test {

// Hands out the scripted draws (each taken modulo n), then zeros.
class ScriptedRandom final : public common::RandomSource {
public:
    // Without a script each draw is 0, which picks the first choice wherever a generator draws an
    // index.
    explicit ScriptedRandom(std::vector<std::uint32_t> draws = {}) : draws_(draws.begin(), draws.end()) {}
    std::uint32_t below(std::uint32_t n) override {
        ++calls;
        // Avoids a modulo by zero. The call is counted, but no scripted draw is used up.
        if (n == 0) return 0;
        std::uint32_t v = 0;
        if (!draws_.empty()) {
            v = draws_.front();
            draws_.pop_front();
        }
        // Keeps the result below n: a scripted 10 gives 10 for n = 12 and 2 for n = 4.
        return v % n;
    }
    int calls = 0;

private:
    std::deque<std::uint32_t> draws_;
};

struct SoundEvent {
    enum Kind { On, Off, Pause } kind;
    int status = 0, note = 0, velocity = 0;
    std::uint32_t ms = 0;
};

class RecordingSound final : public trainer::drills::QuestionSound {
public:
    void noteOn(std::uint8_t s, std::uint8_t n, std::uint8_t v) override {
        // Program changes arrive here as well, so the status byte is kept whole for the two
        // filters below to tell them apart.
        events.push_back({SoundEvent::On, s, n, v, 0});
    }
    void noteOff(std::uint8_t s, std::uint8_t n, std::uint8_t v) override {
        events.push_back({SoundEvent::Off, s, n, v, 0});
    }
    // Only notes the length, so players run without waiting and pauses keep their place among the
    // notes.
    void pause(std::uint32_t ms) override { events.push_back({SoundEvent::Pause, 0, 0, 0, ms}); }
    void setCurrentNote(std::uint16_t note) override { currentNote = note; }

    // Note-ons that are not program changes.
    std::vector<SoundEvent> notesOn() const {
        // The upper four bits of the status are the message and the lower four the channel, so
        // 0x94 counts as a note-on on channel 4.
        std::vector<SoundEvent> out;
        for (const auto& e : events)
            if (e.kind == SoundEvent::On && (e.status & 0xF0) == 0x90) out.push_back(e);
        return out;
    }
    std::vector<SoundEvent> programChanges() const {
        std::vector<SoundEvent> out;
        for (const auto& e : events)
            if (e.kind == SoundEvent::On && (e.status & 0xF0) == 0xC0) out.push_back(e);
        return out;
    }
    std::vector<SoundEvent> events;
    std::uint16_t currentNote = 0;
};

class RecordingScreen final : public trainer::drills::QuestionScreen {
public:
    void showPrompt(const std::string& text, bool) override { prompts.push_back(text); }
    void drawQuestionMark(bool white) override { marks.push_back(white); }
    void clearWrittenAnswer() override { ++cleared; }
    // Copies the text, since the view may not outlive the call.
    void notice(std::string_view text) override { notices.emplace_back(text); }
    std::vector<std::string> prompts, notices;
    std::vector<bool> marks;
    int cleared = 0;
};

class RecordingDevices final : public trainer::drills::DrillDevices {
public:
    void closeMicrophone() override { log += "close;"; }
    void openMicrophone() override { log += "open;"; }
    void killTapTimeout() override { log += "killTap;"; }
    // One string for all calls, so a single comparison checks their order too.
    std::string log;
};

class RecordingTimers final : public beatclock::TimerService {
public:
    std::uint32_t startPeriodic(std::uint32_t periodMs, std::uint32_t resolutionMs) override {
        // Recorded even when the start is set to fail, so a test can see that it was attempted.
        started.push_back({periodMs, resolutionMs});
        // Zero stands for failure and uses up no id; successful starts give 7, 8 and so on.
        return failing ? 0 : nextId++;
    }
    // Leaves no record and always returns 0.
    std::uint32_t startOneShot(std::uint32_t) override { return 0; }
    void kill(std::uint32_t id) override { killed.push_back(id); }
    struct Start {
        std::uint32_t period, resolution;
    };
    std::vector<Start> started;
    std::vector<std::uint32_t> killed;
    std::uint32_t nextId = 7;
    bool failing = false;
};

}  // namespace drills_test
