#include "beatclock/tickdll/metronome_tick.h"

#include "common/midi_message.h"

namespace beatclock {
namespace {

constexpr std::uint32_t kMsPerMinute = 60000;
constexpr std::uint32_t kSpeakerBeepMs = 30;
constexpr std::uint32_t kFirstBeatBeepHz = 1050;
constexpr std::uint32_t kOtherBeatBeepHz = 880;
// A clock further behind its schedule than this starts a new one instead of catching up.
constexpr std::int64_t kMaxCatchUpMs = 1000;
// A note-on status less this is the note-off of the same channel.
constexpr unsigned kOnToOff = common::midi::kNoteOn - common::midi::kNoteOff;

void sound(BeatClockRecord& record, ClockPorts& ports, unsigned status, std::uint16_t note, unsigned velocity) {
    status &= 0xFFu;
    if (record.useMidi.load() != 0) {
        ports.sendMidi(record.midiOutRef.load(), common::midi::shortMessage(status, note, velocity));
        return;
    }
    if (status < common::midi::kNoteOn) return;  // the speaker has nothing to release
    ports.beep(note == record.noteDown.load() ? kFirstBeatBeepHz : kOtherBeatBeepHz, kSpeakerBeepMs);
}

void soundAndReport(BeatClockRecord& record, ClockPorts& ports, std::uint16_t subTick) {
    const bool release = subTick == 1;
    const std::uint16_t beat = record.beatIndex.load();
    const bool first = beat == 0;
    const std::uint32_t volume = first ? record.midiVolDown.load() : record.midiVolUp.load();
    const std::uint16_t note = first ? record.noteDown.load() : record.noteUp.load();
    const std::uint16_t mode = record.soundMode.load();
    if (mode == kSoundMidi || mode == kSoundSpeaker) {
        const unsigned status = record.noteOnStatus.load() - (release ? kOnToOff : 0u);
        sound(record, ports, status, note, velocityFromVolume(volume));
    }
    ports.post(record.notifyWindow.load(), first ? BEAT_FIRST : BEAT_OTHER, beat, release ? 1 : 0);
}

void advanceCounters(BeatClockRecord& record) {
    const std::uint32_t subTicks = effectiveSubTicksPerBeat(record.subTicksPerBeat.load());
    const std::uint32_t nextSubTick = record.subTick.load() + 1u;
    if (nextSubTick < subTicks) {
        record.subTick.store(static_cast<std::uint16_t>(nextSubTick));
        return;
    }
    record.subTick.store(0);
    const std::uint32_t nextBeat = record.beatIndex.load() + 1u;
    record.beatIndex.store(nextBeat < record.beatsPerBar.load() ? static_cast<std::uint16_t>(nextBeat) : 0);
}

// The timer the record names. The program sets chain before it arms a chained clock's first timer
// and stores its identifier after; a first tick that falls in between waits for the store. (A
// periodic first timer needs no wait: should its tick come before the store, the timer simply
// ticks again a period later and hands over then.)
std::uint16_t currentTimer(BeatClockRecord& record, ClockPorts& ports) {
    const std::uint32_t start = ports.now();
    for (;;) {
        const std::uint16_t current = record.timerId.load();
        if (current != 0 || record.chain.load() == 0) return current;
        if (ports.now() - start >= kStartingClockWaitMs) return 0;
        ports.pause();
    }
}

// Arms the next tick's one-shot. The record's timerId decides which clock is current: the new one-shot
// replaces this tick's timer only if the record still names it (compare-and-swap), so a tick racing
// the program's stop or restart cannot leave a second clock running; the loser kills its one-shot.
void rearm(BeatClockRecord& record, ClockPorts& ports, std::uint32_t ownTimerId, TickSchedule& schedule) {
    const std::uint16_t own = storedTimerId(ownTimerId);
    if (currentTimer(record, ports) != own) return;  // stopped or replaced since this tick began

    const bool chained = record.chain.load() != 0;
    const std::uint32_t delay = schedule.nextDelay(&record, own, ticksPerMinute(record), chained, ports.now());
    const std::uint32_t next =
        armStorableTimer([&] { return ports.startOneShot(delay); }, [&](std::uint32_t dead) { ports.killTimer(dead); });
    std::uint16_t expected = own;
    if (record.timerId.compare_exchange_strong(expected, storedTimerId(next))) {
        ports.killTimer(ownTimerId);  // a periodic timer the program armed ends here; a one-shot is spent
        schedule.armed(storedTimerId(next));
    } else if (next != 0) {
        ports.killTimer(next);
    }
}

}  // namespace

std::uint32_t TickSchedule::dueOffset(std::uint32_t ticks) const {
    return static_cast<std::uint32_t>(std::uint64_t{ticks} * kMsPerMinute / ticksPerMinute_);
}

std::uint32_t TickSchedule::nextDelay(const void* record, std::uint16_t own, std::uint32_t ticksPerMinute,
                                      bool followTempo, std::uint32_t now) {
    if (ticksPerMinute == 0) ticksPerMinute = 1;
    if (record != record_ || own == 0 || own != armedId_) {
        record_ = record;
        anchor_ = now;
        ticks_ = 0;
        ticksPerMinute_ = ticksPerMinute;
    } else if (followTempo && ticksPerMinute != ticksPerMinute_) {
        anchor_ += dueOffset(ticks_);
        ticks_ = 0;
        ticksPerMinute_ = ticksPerMinute;
    }
    armedId_ = 0;

    ++ticks_;
    if (ticks_ >= ticksPerMinute_) {  // a whole minute is exactly 60000 ms: keep the numbers small
        anchor_ += kMsPerMinute;
        ticks_ -= ticksPerMinute_;
    }
    const std::uint32_t period = dueOffset(1) == 0 ? 1u : dueOffset(1);
    const std::uint32_t shortest = period / 2 == 0 ? 1u : period / 2;
    const auto wait = static_cast<std::int32_t>(anchor_ + dueOffset(ticks_) - now);
    if (wait >= static_cast<std::int32_t>(shortest)) return static_cast<std::uint32_t>(wait);
    if (-static_cast<std::int64_t>(wait) > kMaxCatchUpMs) {
        anchor_ = now;
        ticks_ = 1;
        return period;
    }
    return shortest;
}

void runMetronomeTick(BeatClockRecord& record, ClockPorts& ports, std::uint32_t ownTimerId, TickSchedule& schedule) {
    const std::uint16_t subTick = record.subTick.load();
    if (subTick <= 1) soundAndReport(record, ports, subTick);
    advanceCounters(record);
    if (ownTimerId != 0) rearm(record, ports, ownTimerId, schedule);
}

}  // namespace beatclock
