// The metronome on a virtual clock: the engine, the real tick of tickdll
// (beatclock/tickdll/metronome_tick.h) and a timer service that fires in virtual milliseconds,
// with every sound and every change of the window written to a log instead of a device. Posted
// beat messages reach the engine right after the tick that posted them, as a window thread that
// keeps up would see them.
//
//     VirtualMetronome m;
//     m.startUp();
//     m.engine.setSignature(4);
//     m.run(2000);
//     for (const auto& e : m.log()) std::cout << e.time << ' ' << e.what << '\n';
#pragma once

#include "beatclock/clock_ports.h"
#include "beatclock/tickdll/beat_clock_record.h"
#include "beatclock/tickdll/metronome_tick.h"
#include "metronome/engine.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace metronome {

struct LogEntry {
    std::uint32_t time = 0;
    std::string what;
};

std::string waveSlotName(WaveSlot slot);

class VirtualMetronome final : public EngineSound,
                               public EngineDisplay,
                               public beatclock::TimerService,
                               public beatclock::ClockPorts {
public:
    // The record starts with the shipped defaults; change it before startUp to start otherwise.
    VirtualMetronome();

    bool midiDevice = true;  // whether openMidi succeeds
    bool logWaveStops = false;
    bool logDisplay = true;

    beatclock::BeatClockRecord record;
    Engine engine;

    void startUp(MeterList meters = MeterList(defaultMeters()), std::optional<unsigned> commandLineTempo = {});
    // Advances virtual time by ms, firing due timers in order.
    void run(std::uint32_t ms);
    std::uint32_t time() const { return now_; }

    const std::vector<LogEntry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // The log's entries that begin with prefix, without their times.
    std::vector<std::string> entries(const std::string& prefix) const;
    // The times of the entries that are exactly what.
    std::vector<std::uint32_t> timesOf(const std::string& what) const;
    std::size_t runningTimers() const { return timers_.size(); }

    // EngineSound
    bool openMidi() override;
    void closeMidi() override;
    void sendMidi(std::uint32_t shortMessage) override;
    void setMidiVolume(std::uint32_t stereoPair) override;
    // Both the engine's group accent and the clock's beats (one signature serves both bases).
    void beep(unsigned frequencyHz, unsigned durationMs) override;
    void playWave(WaveSlot slot, std::uint32_t stereoPair) override;
    void stopWave(WaveSlot slot) override;

    // EngineDisplay
    void showLight(Light light, bool lit) override;
    void showCounters(unsigned bars, unsigned beat) override;
    void showTempo(unsigned dial) override;
    void showSignature(unsigned pressed, const std::string& irregularLabel) override;
    void showBeatUnit(unsigned pressed) override;
    void showRunning(bool running) override;
    void showSongPlaying(bool playing) override;
    void startRepeatTimer() override;
    void stopRepeatTimer() override;

    // TimerService (the program's side) and ClockPorts (the tick's side) share one timer table.
    std::uint32_t startPeriodic(std::uint32_t periodMs, std::uint32_t resolutionMs) override;
    std::uint32_t startOneShot(std::uint32_t delayMs) override;
    void kill(std::uint32_t timerId) override;
    void sendMidi(const void* handleRef, std::uint32_t shortMessage) override;
    void post(std::uintptr_t window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void killTimer(std::uint32_t timerId) override { kill(timerId); }
    std::uint32_t now() override { return now_; }
    void pause() override { ++now_; }

private:
    struct Timer {
        std::uint32_t due = 0;
        std::uint32_t period = 0;  // 0: one-shot
    };
    std::uint32_t newTimerId();
    void write(std::string what);
    void display(std::string what);
    void deliverMessages();

    std::uint32_t now_ = 0;
    std::uint32_t nextTimerId_ = 1;
    std::map<std::uint32_t, Timer> timers_;
    std::optional<std::uint32_t> repeatDue_;
    std::deque<std::array<std::uintptr_t, 3>> posted_;
    const void* midiHandle_ = nullptr;  // non-null while the MIDI output is open
    beatclock::TickSchedule schedule_;
    std::vector<LogEntry> log_;
};

}  // namespace metronome
