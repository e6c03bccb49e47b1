#include "beatclock/audll/drill_tick.h"

#include "common/midi_message.h"

#include <algorithm>

namespace beatclock {
namespace {

constexpr std::uint32_t kSpeakerBeepMs = 30;
// A note-on status less this is the note-off of the same channel.
constexpr unsigned kOnToOff = common::midi::kNoteOn - common::midi::kNoteOff;

// Sounds events through MIDI out or, without MIDI, the PC speaker.
class Sounder {
public:
    Sounder(BeatBlock& block, ClockPorts& ports) : block_(block), ports_(ports) {}

    void noteOn(unsigned status, unsigned note, unsigned velocity) { emit(status, note, velocity); }
    void noteOff(unsigned status, unsigned note, unsigned velocity) { emit(status - kOnToOff, note, velocity); }

private:
    void emit(unsigned status, unsigned note, unsigned velocity) {
        status &= 0xFFu;
        note &= 0xFFu;
        velocity &= 0xFFu;
        if (block_.useMidi.load() != 0) {
            ports_.sendMidi(block_.midiOut.load(), common::midi::shortMessage(status, note, velocity));
            return;
        }
        if (status < common::midi::kNoteOn) return;  // the speaker has nothing to release
        const float* table = block_.speakerFrequencies.load();
        if (table == nullptr) return;
        // The table starts at C5; the index is taken in 16-bit arithmetic, as the trainer expects.
        const unsigned index = static_cast<std::uint16_t>(note - 23u) % 12u;
        const float hz = table[index];
        if (!(hz >= 1.0f && hz < 65536.0f)) return;  // also rejects NaN
        ports_.beep(static_cast<std::uint32_t>(hz), kSpeakerBeepMs);
    }

    BeatBlock& block_;
    ClockPorts& ports_;
};

void post(BeatBlock& block, ClockPorts& ports, std::uint32_t message, std::uint16_t wParam) {
    ports.post(block.notifyWindow.load(), message, wParam, 0);
}

// Stops the timer that is running this callback, and forgets it in the block only while the block
// still names it: the trainer may already have stored a newer timer there.
void stopOwnTimer(BeatBlock& block, ClockPorts& ports, std::uint32_t ownTimerId) {
    if (ownTimerId == 0) return;
    ports.killTimer(ownTimerId);
    std::uint16_t expected = storedTimerId(ownTimerId);
    block.timerId.compare_exchange_strong(expected, 0);
}

void playPatternStep(BeatBlock& block, ClockPorts& ports, Sounder& sound, std::uint32_t ownTimerId) {
    const bool clicks = block.metronomeOn.load() != 0;
    const bool silent = block.loopSilently.load() != 0;
    const std::uint16_t tick = block.tick.load();
    std::uint16_t step = block.step.load();

    // With clicks on, a pattern always starts on a bar line.
    if (clicks && step == 0 && tick != 0) return;

    // A length past the buffer is read as the buffer, so no step is read out of bounds.
    const std::uint16_t length =
        std::min<std::uint16_t>(block.patternLength.load(), static_cast<std::uint16_t>(kStepCapacity));

    if (silent && step >= length && (!clicks || tick == 0)) {
        step = 0;
        block.step.store(0);
        block.eventIndex.store(0);
    }

    const unsigned status = block.patternStatus.load();
    const unsigned velocity = block.patternVelocity.load();

    if (step < length) {
        if (step == 0) {
            block.startTime.store(ports.now());
            if (block.startLatch.load() == 0) block.startedFlag.store(1);
        }
        const char code = block.steps[step].load();
        const bool fixed = block.notesFixed.load() != 0;
        if (code == kStepNoteStart) {
            const std::uint16_t index = block.eventIndex.load();
            if (!silent) post(block, ports, kMsgPatternNoteStarted, index);
            sound.noteOff(status, block.patternNote.load(), velocity);
            if (!fixed) {
                if (const std::uint16_t* notes = block.eventNotes.load()) block.patternNote.store(notes[index]);
            }
            sound.noteOn(status, block.patternNote.load(), velocity);
            block.eventIndex.store(static_cast<std::uint16_t>(index + 1));
        } else if (code == kStepNoteEnd || (code == kStepNoteEndUnlessFixed && !fixed)) {
            sound.noteOff(status, block.patternNote.load(), velocity);
            if (!silent)
                post(block, ports, kMsgPatternNoteReleased, static_cast<std::uint16_t>(block.eventIndex.load() - 1));
        }
        block.step.store(static_cast<std::uint16_t>(step + 1));
        return;
    }

    // The pattern is finished.
    sound.noteOff(status, block.patternNote.load(), velocity);
    if (!silent) {
        block.step.store(0);
        block.eventIndex.store(0);
        block.mode.store(kModePatternEnded);
        post(block, ports, kMsgPatternEnded, 0);
    }
    if (block.revertToClicksAtEnd.load() != 0) {
        block.revertToClicksAtEnd.store(0);
        block.clicksOnly.store(1);
    }
    if (!clicks) {
        block.tick.store(0);
        stopOwnTimer(block, ports, ownTimerId);
    }
}

void playClick(BeatBlock& block, ClockPorts& ports, Sounder& sound) {
    const std::uint16_t tick = block.tick.load();
    if (tick % kTicksPerBeat != 0) return;
    const unsigned status = block.clickStatus.load();
    const unsigned velocity = block.clickVelocity.load();
    if (tick == 0) {
        if (block.loopSilently.load() == 0) block.startTime.store(ports.now());
        sound.noteOff(status, block.beatNote.load(), velocity);
        sound.noteOn(status, block.accentNote.load(), velocity);
    } else {
        const unsigned previous = tick == kTicksPerBeat ? block.accentNote.load() : block.beatNote.load();
        sound.noteOff(status, previous, velocity);
        sound.noteOn(status, block.beatNote.load(), velocity);
    }
}

void advanceBar(BeatBlock& block) {
    const unsigned beats = std::max<unsigned>(block.beatsPerBar.load(), 1u);
    const unsigned next = block.tick.load() + 1u;
    block.tick.store(next < beats * kTicksPerBeat ? static_cast<std::uint16_t>(next) : 0);
}

}  // namespace

void runDrillTick(BeatBlock& block, ClockPorts& ports, std::uint32_t ownTimerId) {
    Sounder sound(block, ports);

    if (block.mode.load() == kModePlayPattern && block.clicksOnly.load() == 0)
        playPatternStep(block, ports, sound, ownTimerId);

    // Clicks only, repeating: each bar line starts a timed pass of its own.
    const bool clicksDue = block.metronomeOn.load() != 0;
    if (block.clicksOnly.load() != 0 && block.loopSilently.load() != 0 && block.tick.load() == 0) {
        block.startTime.store(ports.now());
        if (clicksDue && block.startLatch.load() == 0) block.startedFlag.store(1);
    }

    if (clicksDue) playClick(block, ports, sound);
    advanceBar(block);
}

}  // namespace beatclock
