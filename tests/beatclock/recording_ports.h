// Recording fakes of the beat clocks' ports: every effect becomes one line of an event log.
//   "midi S N V"  a MIDI short message (status, note, velocity in decimal)
//   "beep F"      a PC-speaker beep of F Hz (always 30 ms here; checked separately)
//   "post M W L"  a posted message
//   "kill I"      a timer killed
//   "arm D -> I"  a one-shot armed with delay D, given identifier I (0 = refused)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "beatclock/clock_ports.h"

namespace beatclock::testing {

class RecordingPorts final : public ClockPorts {
public:
    void sendMidi(const void* handleRef, std::uint32_t m) override {
        lastHandleRef = handleRef;
        log("midi " + std::to_string(m & 0xFF) + " " + std::to_string(m >> 8 & 0xFF) + " " +
            std::to_string(m >> 16 & 0xFF) + (m >> 24 ? " top!" : ""));
    }
    void beep(std::uint32_t hz, std::uint32_t ms) override {
        beepMs = ms;
        log("beep " + std::to_string(hz));
    }
    void post(std::uintptr_t window, std::uint32_t message, std::uintptr_t w, std::intptr_t l) override {
        lastWindow = window;
        log("post " + std::to_string(message) + " " + std::to_string(w) + " " + std::to_string(l));
    }
    void killTimer(std::uint32_t id) override { log("kill " + std::to_string(id)); }
    std::uint32_t startOneShot(std::uint32_t delay) override {
        const std::uint32_t id = nextIds.empty() ? nextId++ : takeScriptedId();
        log("arm " + std::to_string(delay) + " -> " + std::to_string(id));
        return id;
    }
    std::uint32_t now() override { return clock; }
    void pause() override {
        clock += 1;
        if (onPause) onPause();
    }

    // The events since the last call, joined with "; ".
    std::string take() {
        std::string joined;
        for (const auto& e : events) joined += (joined.empty() ? "" : "; ") + e;
        events.clear();
        return joined;
    }

    std::uint32_t clock = 1000;
    std::uint32_t nextId = 50;           // identifiers of armed one-shots, counting up
    std::vector<std::uint32_t> nextIds;  // or these first, in order
    std::function<void()> onPause;       // what "the other thread" does while the clock waits
    std::function<void()> onEvent;       // runs after each event (to interleave the other thread)
    std::vector<std::string> events;
    const void* lastHandleRef = nullptr;
    std::uintptr_t lastWindow = 0;
    std::uint32_t beepMs = 0;

private:
    void log(std::string e) {
        events.push_back(std::move(e));
        if (onEvent) onEvent();
    }
    std::uint32_t takeScriptedId() {
        const std::uint32_t id = nextIds.front();
        nextIds.erase(nextIds.begin());
        return id;
    }
};

class RecordingTimers final : public TimerService {
public:
    std::uint32_t startPeriodic(std::uint32_t period, std::uint32_t resolution) override {
        const std::uint32_t id = nextId();
        events.push_back("periodic " + std::to_string(period) + "/" + std::to_string(resolution) + " -> " +
                         std::to_string(id));
        return id;
    }
    std::uint32_t startOneShot(std::uint32_t delay) override {
        const std::uint32_t id = nextId();
        events.push_back("oneshot " + std::to_string(delay) + " -> " + std::to_string(id));
        return id;
    }
    void kill(std::uint32_t id) override { events.push_back("kill " + std::to_string(id)); }

    std::string take() {
        std::string joined;
        for (const auto& e : events) joined += (joined.empty() ? "" : "; ") + e;
        events.clear();
        return joined;
    }

    std::vector<std::uint32_t> ids{7};  // handed out in order; the last one repeats
    std::vector<std::string> events;

private:
    std::uint32_t nextId() {
        const std::uint32_t id = ids.front();
        if (ids.size() > 1) ids.erase(ids.begin());
        return id;
    }
};

}  // namespace beatclock::testing
