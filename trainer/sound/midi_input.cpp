/*
 * Turns one incoming MIDI short message into an ordered list of actions and performs none of them
 * itself. The message is unpacked and filtered first, then a Router that lives for that one
 * message first sets the current note and next handles the key as a press or a release. Presses
 * give sound, staff writing and everything in the rhythm drill, while the other drills are
 * answered on release. What must outlast a message, the last released note and the tap debounce,
 * sits in the caller's state objects. Two helpers apart from this path build and bound the input
 * device list.
 */
#include "trainer/sound/midi_input.h"
#include "common/midi_message.h"

#include <algorithm>

namespace trainer::sound {

namespace {

using common::midi::kNoteOff;
using common::midi::kNoteOn;

class Router {
public:
    Router(MidiInputState& state, TapState& taps, const MidiInputSettings& settings, std::uint8_t key)
        : state_(state), taps_(taps), s_(settings), key_(key) {}

    std::vector<MidiAction> actions;

    bool controlsUsed() const { return !s_.evaluateEachNote; }
    // The setting is 16 bits wide and key_ is at most 127 here, so a larger setting matches no key
    // and leaves that control unassigned.
    bool isEvaluateKey() const { return controlsUsed() && key_ == s_.evaluateKey; }
    bool isRepeatKey() const { return controlsUsed() && key_ == s_.repeatKey; }
    bool isEraseKey() const { return controlsUsed() && key_ == s_.eraseKey; }
    bool isControlKey() const { return isEvaluateKey() || isRepeatKey() || isEraseKey(); }

    void add(MidiActionKind kind, int value = 0) { actions.push_back({kind, value}); }
    void send(MidiActionKind kind, std::uint8_t status, std::uint8_t d1, std::uint8_t d2) {
        actions.push_back({kind, 0, status, d1, d2});
    }

    // Runs before the press or release is handled, so with control keys in use it still sees the
    // note released by an earlier message. Until a key has been released it adds nothing.
    void currentNote() {
        if (s_.evaluateEachNote) add(MidiActionKind::SetCurrentNote, internalFromMidi(key_));
        else if (state_.hasReleasedNote) add(MidiActionKind::SetCurrentNote, state_.lastReleasedNote);
    }

    void pressed(std::uint8_t status, std::uint8_t velocity, std::uint32_t now) {
        const std::uint8_t program = s_.drill == DrillType::Rhythm ? kRhythmEchoProgram : s_.mySound;
        // Queued ahead of the echo so that the note already sounds with the new program.
        send(MidiActionKind::ProgramChange, common::midi::programChangeStatus(s_.channel), program, 0);
        if (!isControlKey()) send(MidiActionKind::Echo, status, key_, velocity);

        if (s_.drill != DrillType::Rhythm) {
            if (s_.input == InputMode::Notation && key_ >= kLowestStaffKey && key_ <= kHighestStaffKey &&
                !isControlKey() && s_.questionPending)
                add(MidiActionKind::WriteNote, key_);
            return;
        }
        if (s_.input == InputMode::Notation) return;
        // The order of the tests settles a note assigned to two controls: evaluate wins over
        // repeat, and repeat over erase.
        if (isEvaluateKey()) {
            if (taps_.tapCount > 0 && !taps_.repeating) add(MidiActionKind::EvaluateTaps);
        } else if (isRepeatKey()) {
            add(MidiActionKind::Replay);
        } else if (isEraseKey()) {
            add(MidiActionKind::EraseTaps);
        } else {
            // A drum pad may bounce: a key sooner than the debounce after the last tap is the same tap.
            if (taps_.midiTapSeen &&
                static_cast<std::int32_t>(now - taps_.lastMidiTapTime) < static_cast<std::int32_t>(kMidiTapDebounceMs))
                return;
            // Only an accepted tap moves the reference time, so a run of bounces cannot keep
            // extending the debounce window.
            taps_.midiTapSeen = true;
            taps_.lastMidiTapTime = now;
            add(MidiActionKind::Tap);
        }
    }

    void released(std::uint8_t status, std::uint8_t velocity) {
        // Masking with 0x8F clears the note-on bit and keeps the channel: 0x93, a note-on with
        // velocity 0, goes out as note-off 0x83, and 0x83 stays as it is.
        send(MidiActionKind::Echo, static_cast<std::uint8_t>(status & 0x8F), key_, velocity);
        switch (s_.drill) {
        case DrillType::Melody: answer(MidiActionKind::EvaluateMelodyNote, 0); break;
        case DrillType::Intervals:
            if (s_.input != InputMode::Name) answer(MidiActionKind::EvaluateIntervalNote, kInternalNoteOffset);
            break;
        case DrillType::Chords:
            if (s_.input != InputMode::Name) answer(MidiActionKind::EvaluateChordNote, kInternalNoteOffset);
            break;
        case DrillType::Rhythm: break;
        }
        // Control keys too, after they have acted: the evaluate key judges the key played before it.
        state_.hasReleasedNote = true;
        state_.lastReleasedNote = internalFromMidi(key_);
    }

private:
    // `offset` turns an internal number into the number the evaluation takes.
    void answer(MidiActionKind evaluate, int offset) {
        if (s_.evaluateEachNote) {
            add(evaluate, internalFromMidi(key_) + offset);
        } else if (isEvaluateKey()) {
            // Uses the stored note, not key_, which is the evaluate key itself. This works because
            // released() stores key_ only after answer() has run.
            if (state_.hasReleasedNote) add(evaluate, state_.lastReleasedNote + offset);
        } else if (isRepeatKey()) {
            add(MidiActionKind::Replay);
        }
    }

    MidiInputState& state_;
    TapState& taps_;
    const MidiInputSettings& s_;
    std::uint8_t key_;
};

// Cuts UTF-8 text to at most `bytes` bytes, backing off to the start of a character.
std::string cutUtf8(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte to be dropped. If it continues a character, the cut would split
    // it, so end moves back to that character's lead byte: with a limit of 28 and a two-byte
    // character at 27 and 28, 27 bytes remain.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::vector<MidiAction> routeMidiMessage(MidiInputState& state, TapState& taps, const MidiInputSettings& settings,
                                         std::uint32_t shortMessage, std::uint32_t now) {
    if (settings.busy) return {};
    const auto status = static_cast<std::uint8_t>(shortMessage & 0xFF);
    const auto key = static_cast<std::uint8_t>((shortMessage >> 8) & 0xFF);
    const auto velocity = static_cast<std::uint8_t>((shortMessage >> 16) & 0xFF);
    const std::uint8_t kind = status & 0xF0;
    if (kind != kNoteOn && kind != kNoteOff) return {};
    if (key > 127 || velocity > 127) return {};  // a data byte never has its top bit set

    Router router(state, taps, settings, key);
    router.currentNote();
    // By MIDI convention a note-on with velocity 0 is a release.
    if (kind == kNoteOn && velocity > 0) router.pressed(status, velocity, now);
    else router.released(status, velocity);
    // The list is a member, not a local variable, so without the move it would be copied.
    return std::move(router.actions);
}

std::vector<std::string> midiInDeviceList(std::span<const std::string> names) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < names.size() && i < kMidiInListDevices; ++i)
        list.push_back(cutUtf8(names[i], kMidiInNameBytes));
    list.emplace_back("None");
    return list;
}

std::int32_t clampedMidiInDevice(std::int32_t configured, std::size_t deviceCount) {
    // Also keeps the unsigned subtraction below from wrapping at zero devices.
    if (deviceCount == 0) return configured;
    // The cap matches the list's: with 25 devices, last is 18, so a configured 22 becomes 18 and
    // -1 becomes 0.
    const auto last = static_cast<std::int32_t>(std::min(deviceCount, kMidiInListDevices) - 1);
    return std::clamp(configured, 0, last);
}

}  // namespace trainer::sound
