#include "trainer/sound/note_output.h"

#include <algorithm>

namespace trainer::sound {

int nextPraise(int draw, int previous) {
    if (draw == previous) return draw == 2 ? 1 : draw + 1;
    return draw;
}

int nextReproach(int draw, int previous) {
    if (draw == previous) return draw == 2 ? 0 : 2;
    return draw;
}

std::string_view reproachFile(int pick, bool testRunning) {
    switch (pick) {
    case 0: return "no.wav";
    case 1: return "wrong.wav";
    default: return testRunning ? "no.wav" : "try.wav";
    }
}

void NoteOutput::send(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) {
    // The configured volume rules every note except the intro's and the chords drill's, whose
    // voicing depends on the velocities they give.
    if (!ctx_.keepsCallerVelocity()) velocity = static_cast<std::uint8_t>(std::min<std::uint16_t>(ctx_.volume(), 127));
    message = {status, note, velocity, 0};
    std::uint32_t shortMessage = static_cast<std::uint32_t>(status) | (static_cast<std::uint32_t>(note) << 8) |
                                 (static_cast<std::uint32_t>(velocity) << 16);
    dev_.midi.send(midiOutHandle, shortMessage);
}

void NoteOutput::noteOn(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) {
    if (useMidi) {
        send(status, note, velocity);
        return;
    }
    if (speakerSounds(status)) dev_.speaker.beep(kSpeakerFrequencies[speakerPitchClass(note)], kSpeakerBeepMs);
}

void NoteOutput::noteOff(std::uint8_t status, std::uint8_t note, std::uint8_t velocity) {
    if (useMidi) send(status, note, velocity);
}

void NoteOutput::pause(std::uint32_t milliseconds) { dev_.sleeper.sleep(milliseconds % 65536u); }

void NoteOutput::setUseMidi(bool on) {
    useMidi = on ? 1 : 0;
    ctx_.setBeatClockMidi(on, &midiOutHandle);
}

bool NoteOutput::startUp() {
    unsigned count = std::min<unsigned>(dev_.midi.deviceCount(), kMaxMidiOutDevices);
    deviceList_ = {"PC Speaker"};
    if (count == 0) {
        setUseMidi(false);
        return true;
    }
    deviceList_.push_back("Midi Mapper");
    for (unsigned i = 0; i < count; ++i) {
        auto name = dev_.midi.deviceName(i);
        if (!name) break;
        if (name->size() > kDeviceNameChars) name->resize(kDeviceNameChars);
        deviceList_.push_back(*name);
    }
    useMidi = 1;
    // With MIDI devices present the speaker is never the start-up choice.
    if (ctx_.configuredMidiOut() == -2) ctx_.setConfiguredMidiOut(-1);
    openMidiOut();
    if (!useMidi) dev_.speaker.defaultSound();
    return false;
}

void NoteOutput::noDeviceNotice() {
    dev_.speaker.defaultSound();
    dev_.notifier.information("Aurelon", "No MIDI port detected!\nLet's use the speaker...\nThere is no sound card or\n"
                                         " the MIDI port is not installed.");
    // currentNote is an internal number: MIDI = value + 35.
    dev_.speaker.beep(kSpeakerFrequencies[speakerPitchClass(static_cast<std::uint16_t>(currentNote + 35))],
                      kSpeakerBeepMs);
}

void NoteOutput::openMidiOut() {
    // Opening again over an open handle would leak it, and the device, still held, would refuse
    // the second open and leave the trainer on the speaker.
    closeMidiOut();
    std::int32_t device = ctx_.configuredMidiOut();
    if (!useMidi || device < -1) {
        setUseMidi(false);
        return;
    }
    MidiOutPort::OpenResult result = dev_.midi.open(device);
    if (!result.ok) {
        midiOutHandle = 0;
        std::string text = result.errorText.substr(0, 256);
        setUseMidi(false);
        dev_.notifier.error("MIDI Out Error!", text);
        return;
    }
    midiOutHandle = result.handle;
    setUseMidi(true);
}

void NoteOutput::closeMidiOut() {
    // Closed whatever useMidi says now: a setting may have switched MIDI off while it was open.
    if (midiOutHandle) dev_.midi.resetAndClose(midiOutHandle);
    midiOutHandle = 0;
}

void NoteOutput::playComment(std::string_view file) {
    // A missing file is skipped silently.
    dev_.waves.playSync(file);
}

void NoteOutput::playPraise() {
    if (!ctx_.voiceCommentsOn()) return;
    int pick = nextPraise(static_cast<int>(dev_.random.below(3)), previousPraise_);
    previousPraise_ = pick;
    playComment(kPraiseFiles[static_cast<std::size_t>(pick)]);
}

void NoteOutput::playReproach() {
    if (!ctx_.voiceCommentsOn()) return;
    const bool test = testMode != 0;
    int pick = nextReproach(static_cast<int>(dev_.random.below(3)), previousReproach_);
    // Never the file just heard, even when another pick names it.
    for (int k = 0; k < 2 && reproachFile(pick, test) == previousReproachFile_; ++k) pick = (pick + 1) % 3;
    previousReproach_ = pick;
    previousReproachFile_ = reproachFile(pick, test);
    playComment(previousReproachFile_);
}

void NoteOutput::playParting() {
    if (ctx_.voiceCommentsOn()) playComment(kPartingFile);
}

}  // namespace trainer::sound
