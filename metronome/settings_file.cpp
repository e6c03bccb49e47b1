/*
 * Turns the bytes of the settings file into a record the program can run with, and back again.
 * Reading starts from the defaults, decodes the file over them and then has checkSettings replace
 * single fields that are out of range; the result tells which of these steps decided the record.
 * Writing lays the encoded record over the start of the previous file's bytes. Fields held as
 * atomics are read and written one by one, so a record is not replaced as a single unit.
 */
#include "metronome/settings_file.h"

#include "beatclock/tickdll/beat_clock_record_codec.h"
#include "metronome/tempo.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace metronome {

namespace {

template <std::size_t N>
void setName(char (&field)[N], std::string_view name) {
    // Clearing the whole field removes the rest of a longer old name, and copying at most N - 1
    // characters leaves a terminator.
    std::fill(field, field + N, '\0');
    std::copy_n(name.begin(), std::min(name.size(), N - 1), field);
}

// A wave name must be a plain file name of the metronome's folder: no folder part, no drive.
template <std::size_t N>
bool checkName(char (&field)[N], std::string_view fallback) {
    // The string_view below looks for a NUL, so one must exist inside the field first. Setting it
    // is not reported as a change.
    field[N - 1] = '\0';
    std::string_view name(field);
    if (name.find_first_of("\\/:") == std::string_view::npos && name != "." && name != "..") return false;
    setName(field, fallback);
    return true;
}

// Returns whether the field was replaced, so that checkSettings can collect the results in one
// flag.
template <typename Field, typename Value>
bool fix(Field& field, bool bad, Value fallback) {
    if (!bad) return false;
    field = static_cast<Field>(fallback);
    return true;
}

// The same for an atomic field. The caller works out the condition from an earlier load, so test
// and store are separate steps.
template <typename T, typename Value>
bool fixAtomic(std::atomic<T>& field, bool bad, Value fallback) {
    if (!bad) return false;
    field.store(static_cast<T>(fallback));
    return true;
}

// 35 to 81 are the percussion keys of General MIDI.
bool isNote(unsigned key) { return key >= 35 && key <= 81; }

}  // namespace

void applyDefaultSettings(beatclock::BeatClockRecord& r) {
    r.midiOutRef.store(nullptr);
    r.midiVolDown.store(kDefaultVolume);
    r.midiVolUp.store(kDefaultVolume);
    r.waveVolDown = kDefaultVolume;
    r.waveVolUp = kDefaultVolume;
    r.useMidi.store(1);
    r.countingVoice = 0;
    r.timerId.store(0);
    r.chain.store(0);
    r.noteOnStatus.store(kDefaultNoteOnStatus);
    r.reserved29 = 0;
    r.beatsPerBar.store(kDefaultBeatsPerBar);
    r.beatUnit = kQuarterUnit;
    r.meterTotalSel = 0;
    r.meterSel = 0;
    r.subTick.store(0);
    r.noteDown.store(kDefaultNoteDown);
    r.waveDown = 0;
    r.noteUp.store(kDefaultNoteUp);
    r.waveUp = 1;
    r.noteGroup = kDefaultNoteGroup;
    r.waveGroup = 2;
    r.soundMode.store(beatclock::kSoundMidi);
    r.quiet = 0;
    r.tempo.store(kDefaultTempo);
    // Derived from the same constant as the tempo above; the two must change together.
    r.subTicksPerBeat.store(subTicksFor(kDefaultTempo));
    r.beatIndex.store(0);
    r.reserved62 = 0;
    r.notifyWindow.store(0);
    setName(r.waveNameDown, kDefaultWaveDown);
    setName(r.waveNameUp, kDefaultWaveUp);
    setName(r.waveNameGroup, kDefaultWaveGroup);
}

// The order matters: the sound mode limits the beat unit, and the beat unit sets the tempo limits.
// Each result is joined with |=, which does not short-circuit, so a check still runs after an
// earlier one has changed something.
bool checkSettings(beatclock::BeatClockRecord& r) {
    bool changed = false;
    const std::uint16_t mode = r.soundMode.load();
    changed |= fixAtomic(r.soundMode, mode > beatclock::kSoundSpeaker, beatclock::kSoundMidi);
    changed |= fix(r.beatUnit, r.beatUnit >= kBeatUnitCount, kQuarterUnit);
    // Wave sounds are offered for half and quarter notes only.
    changed |= fix(r.beatUnit, r.soundMode.load() == beatclock::kSoundWave && r.beatUnit > kQuarterUnit, kQuarterUnit);
    const unsigned tempo = r.tempo.load();
    // The default is a dial value and has to be converted for the beat unit, which is already in
    // range here.
    changed |= fixAtomic(r.tempo, tempo == 0, tempoFor(kDefaultTempo, r.beatUnit));
    // Loads the tempo again because the line before may have replaced it.
    changed |= fixAtomic(r.tempo, r.tempo.load() > tempoFor(kMaxDial, r.beatUnit), tempoFor(kMaxDial, r.beatUnit));
    const unsigned beats = r.beatsPerBar.load();
    changed |= fixAtomic(r.beatsPerBar, beats < 1 || beats > 5, kDefaultBeatsPerBar);
    changed |= fixAtomic(r.noteDown, !isNote(r.noteDown.load()), kDefaultNoteDown);
    changed |= fixAtomic(r.noteUp, !isNote(r.noteUp.load()), kDefaultNoteUp);
    changed |= fix(r.noteGroup, !isNote(r.noteGroup), kDefaultNoteGroup);
    changed |= fixAtomic(r.noteOnStatus, common::midi::kindOf(r.noteOnStatus.load()) != common::midi::kNoteOn,
                         kDefaultNoteOnStatus);
    // A flag above 1 becomes 1, not the default 0, so a nonzero value stays switched on.
    changed |= fix(r.countingVoice, r.countingVoice > 1, std::uint16_t{1});
    changed |= fix(r.quiet, r.quiet > 1, std::uint16_t{1});
    changed |= checkName(r.waveNameDown, kDefaultWaveDown);
    changed |= checkName(r.waveNameUp, kDefaultWaveUp);
    changed |= checkName(r.waveNameGroup, kDefaultWaveGroup);
    // Derived from the tempo; the run-time fields mean nothing in a file.
    r.subTicksPerBeat.store(subTicksFor(r.tempo.load()));
    // These resets leave the result alone: a file that differs only in run-time fields still
    // counts as unchanged.
    r.midiOutRef.store(nullptr);
    r.notifyWindow.store(0);
    r.timerId.store(0);
    r.chain.store(0);
    r.subTick.store(0);
    r.beatIndex.store(0);
    return changed;
}

SettingsSource readSettings(std::optional<std::span<const std::uint8_t>> file, beatclock::BeatClockRecord& r) {
    // Done before the file is looked at, so a missing file leaves a complete set of defaults.
    applyDefaultSettings(r);
    if (!file) return SettingsSource::Missing;
    if (!beatclock::decodeBeatClockRecord(*file, r)) {
        // Applied again so that nothing a failed decode may have stored remains.
        applyDefaultSettings(r);
        return SettingsSource::Damaged;
    }
    return checkSettings(r) ? SettingsSource::Repaired : SettingsSource::File;
}

std::vector<std::uint8_t> settingsFileBytes(const beatclock::BeatClockRecord& record,
                                            std::span<const std::uint8_t> previousFile) {
    const beatclock::BeatClockImage image = beatclock::encodeBeatClockRecord(record);
    // Sized for the longer of the two: a previous file of 200 bytes stays at 200, and an empty one
    // gives just the image.
    std::vector<std::uint8_t> bytes(std::max(previousFile.size(), image.size()), 0);
    std::copy(previousFile.begin(), previousFile.end(), bytes.begin());
    // Must come after the copy of the previous file, so that the new record wins and only the
    // bytes behind it survive.
    std::copy(image.begin(), image.end(), bytes.begin());
    return bytes;
}

}  // namespace metronome
