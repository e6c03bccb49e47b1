/*
 * Runs the metronome engine and the clock's tick on simulated time and records their effects as
 * timed text. run() jumps now_ from one due timer to the next; a tick queues its beat messages in
 * posted_, and deliverMessages() hands them to the engine before the next timer is chosen. The
 * engine calls back into the same object for sound, display and timers, so the timer table can
 * change during each step. startUp() passes the address of midiHandle_, through which later sends
 * see whether the device is open.
 */
#include "tests/metronome/virtual_metronome.h"

#include "metronome/settings_file.h"
#include "metronome/tempo.h"

#include <array>

namespace metronome {

namespace {

constexpr std::uintptr_t kWindow = 0x1000;
constexpr std::uint32_t kRepeatMs = 100;
// Only its address matters: it gives midiHandle_ something non-null to hold while the device is
// open.
const int kOpenMidiHandle = 0;

}  // namespace

std::string waveSlotName(WaveSlot slot) {
    // The names follow the numeric order of WaveSlot. A slot added without a name here would leave
    // a null pointer, from which no std::string can be made.
    static const std::array<const char*, kWaveSlotCount> kNames = {"first", "other", "group", "1.wav",
                                                                   "2.wav", "3.wav", "4.wav"};
    return kNames[static_cast<unsigned>(slot)];
}

// The engine's constructor must not call back through these references: the timer table and the
// log are declared after engine and don't exist yet.
VirtualMetronome::VirtualMetronome() : engine(record, *this, *this, *this) { applyDefaultSettings(record); }

void VirtualMetronome::startUp(MeterList meters, std::optional<unsigned> commandLineTempo) {
    engine.startUp(std::move(meters), commandLineTempo, kWindow, &midiHandle_);
}

// The end is inclusive: a timer due exactly at now_ + ms fires in this call.
void VirtualMetronome::run(std::uint32_t ms) {
    const std::uint32_t end = now_ + ms;
    for (;;) {
        // The earliest due timer; the window's repeat timer goes first on a tie.
        std::optional<std::uint32_t> id;
        // One past the end means nothing found yet. The strict comparison below lets the lowest
        // identifier win when two timers are due together.
        std::uint32_t due = end + 1;
        for (const auto& [timerId, timer] : timers_)
            if (timer.due < due) {
                due = timer.due;
                id = timerId;
            }
        if (repeatDue_ && *repeatDue_ <= end && *repeatDue_ <= due) {
            now_ = *repeatDue_;
            *repeatDue_ += kRepeatMs;
            // The next due time is set before this call because the engine may stop the timer in
            // it, which empties repeatDue_.
            engine.repeatTick();
            continue;
        }
        if (!id || due > end) break;
        now_ = due;
        Timer& timer = timers_[*id];
        // The table is updated before the tick, which may kill or start timers itself. Counting
        // from the due time and not from now_ keeps the beat from drifting: a period of 125 fires
        // at 125, 250, 375.
        if (timer.period) timer.due += timer.period;
        else timers_.erase(*id);
        beatclock::runMetronomeTick(record, *this, *id, schedule_);
        deliverMessages();
    }
    now_ = end;
}

void VirtualMetronome::deliverMessages() {
    while (!posted_.empty()) {
        // Copies the message, so it outlives the pop_front below.
        auto [message, wParam, lParam] = posted_.front();
        posted_.pop_front();
        engine.onBeatMessage(static_cast<std::uint32_t>(message), wParam, static_cast<std::intptr_t>(lParam));
    }
}

std::vector<std::string> VirtualMetronome::entries(const std::string& prefix) const {
    std::vector<std::string> found;
    // Matches only at the start of the text; "wave " therefore also finds the "wave stop" entries.
    for (const auto& e : log_)
        if (e.what.rfind(prefix, 0) == 0) found.push_back(e.what);
    return found;
}

std::vector<std::uint32_t> VirtualMetronome::timesOf(const std::string& what) const {
    std::vector<std::uint32_t> found;
    for (const auto& e : log_)
        if (e.what == what) found.push_back(e.time);
    return found;
}

void VirtualMetronome::write(std::string what) { log_.push_back({now_, std::move(what)}); }

void VirtualMetronome::display(std::string what) {
    if (logDisplay) write(std::move(what));
}

// ---- sound

bool VirtualMetronome::openMidi() {
    if (!midiDevice) return false;
    // Opening an open device succeeds again but is logged once.
    if (!midiHandle_) write("midi open");
    midiHandle_ = &kOpenMidiHandle;
    return true;
}

void VirtualMetronome::closeMidi() {
    if (midiHandle_) write("midi close");
    midiHandle_ = nullptr;
}

// Goes through the clock's overload, so both senders fall silent when the device is closed and are
// logged alike.
void VirtualMetronome::sendMidi(std::uint32_t shortMessage) { sendMidi(&midiHandle_, shortMessage); }

void VirtualMetronome::sendMidi(const void* handleRef, std::uint32_t m) {
    if (!handleRef || !*static_cast<const void* const*>(handleRef)) return;  // no open device: nothing sounds
    // Writes the three low bytes in decimal, lowest first: 0x7F4C99 becomes "midi 153 76 127".
    write("midi " + std::to_string(m & 0xFF) + " " + std::to_string((m >> 8) & 0xFF) + " " +
          std::to_string((m >> 16) & 0xFF));
}

void VirtualMetronome::setMidiVolume(std::uint32_t pair) { write("midi volume " + std::to_string(pair)); }

void VirtualMetronome::beep(unsigned frequencyHz, unsigned) { write("beep " + std::to_string(frequencyHz)); }

void VirtualMetronome::playWave(WaveSlot slot, std::uint32_t) { write("wave " + waveSlotName(slot)); }

void VirtualMetronome::stopWave(WaveSlot slot) {
    if (logWaveStops) write("wave stop " + waveSlotName(slot));
}

// ---- display

void VirtualMetronome::showLight(Light light, bool lit) {
    display(std::string("light ") + (light == Light::Left ? "left " : "right ") + (lit ? "on" : "off"));
}

void VirtualMetronome::showCounters(unsigned bars, unsigned beat) {
    display("counters " + std::to_string(bars) + " " + std::to_string(beat));
}

void VirtualMetronome::showTempo(unsigned dial) { display("tempo " + tempoLine(dial)); }

void VirtualMetronome::showSignature(unsigned pressed, const std::string& label) {
    display("signature " + std::to_string(pressed) + " [" + label + "]");
}

void VirtualMetronome::showBeatUnit(unsigned pressed) { display("unit " + std::string(beatUnitLabel(pressed))); }

void VirtualMetronome::showRunning(bool running) { display(running ? "button Stop" : "button Start"); }

void VirtualMetronome::showSongPlaying(bool playing) { display(playing ? "song playing" : "song idle"); }

// A call while the timer runs starts the wait anew.
void VirtualMetronome::startRepeatTimer() { repeatDue_ = now_ + kRepeatMs; }

void VirtualMetronome::stopRepeatTimer() { repeatDue_.reset(); }

// ---- timers

// Identifiers are 16-bit and never 0, as Wine hands them out.
std::uint32_t VirtualMetronome::newTimerId() {
    const std::uint32_t id = nextTimerId_;
    nextTimerId_ = nextTimerId_ == 0xFFFF ? 1 : nextTimerId_ + 1;
    return id;
}

std::uint32_t VirtualMetronome::startPeriodic(std::uint32_t periodMs, std::uint32_t) {
    const std::uint32_t id = newTimerId();
    // A period of 0 marks a one-shot timer, so a periodic one asked for with 0 is stored with 1
    // and goes on firing.
    timers_[id] = {now_ + periodMs, periodMs == 0 ? 1u : periodMs};
    return id;
}

std::uint32_t VirtualMetronome::startOneShot(std::uint32_t delayMs) {
    const std::uint32_t id = newTimerId();
    timers_[id] = {now_ + delayMs, 0};
    return id;
}

void VirtualMetronome::kill(std::uint32_t timerId) { timers_.erase(timerId); }

void VirtualMetronome::post(std::uintptr_t, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Only queued, so the engine is not entered in the middle of a tick.
    posted_.push_back({message, wParam, static_cast<std::uintptr_t>(lParam)});
}

}  // namespace metronome
