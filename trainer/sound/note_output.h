// NoteOutput: the one object through which the ear trainer sounds every note. Program changes,
// note-ons and note-offs go to the chosen MIDI-out device as short messages, or, with no MIDI
// output in use, note-ons become single-pitch beeps of the PC speaker. It also owns the MIDI-out
// device list, the opening and closing of the device, and the spoken comments after answers.
// Timing between notes is the caller's, made of pause().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/midi_message.h"
#include "common/random_source.h"
#include "trainer/sound/sound_devices.h"

namespace trainer::sound {

// What NoteOutput reads from the rest of the trainer at the moment it sounds a note.
class NoteContext {
public:
    virtual ~NoteContext() = default;
    virtual std::uint16_t volume() const = 0;            // the configured velocity 0..127
    virtual bool keepsCallerVelocity() const = 0;        // the intro plays, or the chords drill is on
    virtual bool voiceCommentsOn() const = 0;            // "Vocal comments"
    virtual std::int32_t configuredMidiOut() const = 0;  // -2 speaker, -1 mapper, 0.. device
    virtual void setConfiguredMidiOut(std::int32_t device) = 0;
    // The beat clock shares the MIDI-out handle: it is told whether MIDI is in use and where the
    // handle lives.
    virtual void setBeatClockMidi(bool useMidi, const std::uintptr_t* handle) = 0;
};

struct SoundDevices {
    MidiOutPort& midi;
    Speaker& speaker;
    Sleeper& sleeper;
    WavePlayer& waves;
    Notifier& notifier;
    common::RandomSource& random;
};

inline constexpr std::size_t kMaxMidiOutDevices = 17;
inline constexpr std::size_t kDeviceNameChars = 28;
inline constexpr int kFirstDeviceEntry = 2;  // list entry index - 2 = configured device number

// C5..B5 of equal temperament: the speaker plays every note in this octave.
inline constexpr std::array<double, 12> kSpeakerFrequencies = {
    523.2511, 554.3653, 587.3295, 622.254, 659.2551, 698.4565, 739.9888, 783.9909, 830.6094, 880.0, 932.3275, 987.7666};

inline constexpr unsigned kSpeakerBeepMs = 30;

// The speaker's pitch class for a note: (note - 24) mod 12, the difference in 16-bit arithmetic.
inline constexpr unsigned speakerPitchClass(std::uint16_t note) { return static_cast<std::uint16_t>(note - 24) % 12u; }
// Only these note-on statuses beep (channels 1, 3, 10 and 16); every other status is silent.
inline constexpr bool speakerSounds(std::uint8_t status) {
    using common::midi::noteOnStatus;
    return status == noteOnStatus(0) || status == noteOnStatus(2) ||
           status == noteOnStatus(common::midi::kPercussionChannel) || status == noteOnStatus(15);
}

enum class Comment { Praise, Reproach, Parting };

class NoteOutput {
public:
    NoteOutput(SoundDevices devices, NoteContext& context) : dev_(devices), ctx_(context) {}

    // Fields the trainer reads and writes, in the order of the original record.
    std::array<std::uint8_t, 4> message{};  // status, data 1, data 2, 0
    std::uint16_t currentNote = 20;         // internal note number (MIDI - 35)
    std::uint16_t chosenNote = 0;           // MIDI note chosen on the name buttons
    std::uint16_t lastSplit = 0;            // scratch of the rhythm generator
    std::uint16_t chosenItem = 0;           // interval or chord chosen on the name buttons
    std::uint16_t playPosition = 0;
    std::uint16_t level = 3;  // level of the current drill
    std::int32_t answerCorrect = 0;
    std::uintptr_t midiOutHandle = 0;
    std::int32_t useMidi = 0;  // nonzero: MIDI out; zero: PC speaker
    std::int32_t midiInEnabled = 0;
    std::int32_t testMode = 0;

    void noteOn(std::uint8_t status, std::uint8_t note, std::uint8_t velocity);
    void noteOff(std::uint8_t status, std::uint8_t note, std::uint8_t velocity);
    void pause(std::uint32_t milliseconds);  // taken modulo 65,536

    // Start-up: count the devices, build the list, open the configured device. Returns true when
    // there was no MIDI-out device at all (the caller tells the student after the scale library
    // is loaded, with noDeviceNotice()).
    bool startUp();
    // "No MIDI port detected!" with its sounds: the default sound, the box, one beep at the
    // current note's pitch class.
    void noDeviceNotice();

    void openMidiOut();
    void closeMidiOut();

    // "PC Speaker", "Midi Mapper", then the devices (names cut to 28 characters).
    const std::vector<std::string>& deviceList() const { return deviceList_; }
    bool hasMidiDevices() const { return deviceList_.size() > 1; }

    // The spoken comments, when "Vocal comments" is on. Praise and reproach never repeat the
    // previous pick of their kind.
    void playPraise();
    void playReproach();
    void playParting();

private:
    void send(std::uint8_t status, std::uint8_t note, std::uint8_t velocity);
    void setUseMidi(bool on);
    void playComment(std::string_view file);

    SoundDevices dev_;
    NoteContext& ctx_;
    std::vector<std::string> deviceList_{"PC Speaker"};
    int previousPraise_ = -1;
    int previousReproach_ = -1;
    std::string_view previousReproachFile_;  // during the test two picks name "no.wav"
};

// The comment files, in the working folder.
inline constexpr std::array<std::string_view, 3> kPraiseFiles = {"yes.wav", "right.wav", "good.wav"};
inline constexpr std::string_view kPartingFile = "come.wav";

// The picks themselves, so that they are tested without sound: r is a draw 0..2.
int nextPraise(int draw, int previous);
int nextReproach(int draw, int previous);
std::string_view reproachFile(int pick, bool testRunning);

}  // namespace trainer::sound
