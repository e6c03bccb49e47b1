/*
 * Turns the user's settings and the clock's beat messages into sound, lights and counters. Tempo,
 * beats per bar, notes and volumes live in record_, which the clock functions work on; dial_, the
 * current meter and the song position are kept here. Changes to signature, unit, meter or sound go
 * to the record and then restart the clock if the metronome is running and no song plays.
 * onBeatMessage() takes the beats back from the clock: it steps through the groups of an irregular
 * meter and the parts of a song, which in turn write new beats per bar and tempos to the record.
 */
#include "metronome/engine.h"

#include "beatclock/tickdll/metronome_clock_control.h"
#include "common/midi_message.h"
#include "metronome/tempo.h"

#include <algorithm>

namespace metronome {

namespace {

constexpr std::uint32_t kGroupAccentOn = common::midi::noteOnStatus(common::midi::kPercussionChannel);
constexpr std::uint32_t kGroupAccentOff = common::midi::noteOffStatus(common::midi::kPercussionChannel);
constexpr unsigned kAccentBeepMs = 30;
constexpr unsigned kMinNote = 35;
constexpr unsigned kMaxNote = 81;
// Passed to the display when a plain bar has more than four beats, as a song part can when no
// meter has its total; 0 to 3 are one to four beats and 4 is irregular.
constexpr unsigned kNoSignature = 5;

}  // namespace

Engine::Engine(beatclock::BeatClockRecord& record, beatclock::TimerService& timers, EngineSound& sound,
               EngineDisplay& display)
    : record_(record), timers_(timers), sound_(sound), display_(display) {}

// ---------------------------------------------------------------- start-up and exit

void Engine::startUp(MeterList meters, std::optional<unsigned> commandLineTempo, std::uintptr_t notifyWindow,
                     const void* midiOutRef) {
    meters_ = std::move(meters);
    record_.timerId.store(0);
    record_.chain.store(0);
    record_.beatIndex.store(0);
    record_.subTick.store(0);
    record_.useMidi.store(0);
    record_.midiOutRef.store(midiOutRef);
    record_.notifyWindow.store(notifyWindow);

    if (commandLineTempo)
        record_.tempo.store(static_cast<std::uint16_t>(std::clamp(*commandLineTempo, kMinDial, kMaxDial)));
    if (record_.tempo.load() == 0) record_.tempo.store(1);
    // The record stores the tempo and dial_ is derived from it for the beat unit; from here on it
    // goes the other way, and applyTempo() derives the tempo from dial_.
    dial_ = dialFor(record_.tempo.load(), record_.beatUnit);

    // Five is the value setSignature(4) stores for an irregular signature.
    irregular_ = record_.beatsPerBar.load() == 5;
    // If the stored selection matches no meter, the first one is taken, and the pair in the record
    // is rewritten to fit. An empty list leaves no current meter.
    auto chosen = meters_.find(record_.meterTotalSel, record_.meterSel);
    if (!chosen && meters_.size() > 0) chosen = 0;
    currentMeter_ = chosen;
    if (auto sel = currentMeter_ ? meters_.selectionOf(*currentMeter_) : std::nullopt) {
        record_.meterTotalSel = static_cast<std::uint16_t>(sel->first);
        record_.meterSel = static_cast<std::uint16_t>(sel->second);
    }

    // MIDI is opened whatever the mode, to learn whether there is a device, then closed again for
    // waves and speaker. midiAvailable_ remembers the answer for start().
    midiAvailable_ = sound_.openMidi();
    if (midiAvailable_) record_.useMidi.store(1);
    const std::uint16_t mode = record_.soundMode.load();
    if (mode == beatclock::kSoundWave || mode == beatclock::kSoundSpeaker) sound_.closeMidi();
    if (mode == beatclock::kSoundSpeaker) record_.useMidi.store(0);
    wavesSuspended_ = mode != beatclock::kSoundWave;

    showTempo();
    showSignature();
    display_.showBeatUnit(record_.beatUnit);
    showCounters(0);
    display_.showSongPlaying(false);
    start();
}

void Engine::shutDown() {
    beatclock::stopMetronomeClock(record_, timers_);
    sound_.closeMidi();
    running_ = false;
    record_.tempo.store(static_cast<std::uint16_t>(tempoFor(dial_, record_.beatUnit)));
}

// ---------------------------------------------------------------- clock

void Engine::openMidiForMode() {
    // useMidi holds the outcome of the opening: with 0, playGroupAccent() beeps through the
    // speaker although the mode is MIDI.
    if (record_.soundMode.load() != beatclock::kSoundMidi) return;
    const bool opened = sound_.openMidi();
    if (opened) midiAvailable_ = true;
    record_.useMidi.store(opened ? 1 : 0);
}

void Engine::start() {
    if (midiAvailable_) openMidiForMode();
    // The old clock is stopped before the counters are cleared, so that it does not go on counting
    // from the fresh values.
    beatclock::stopMetronomeClock(record_, timers_);
    record_.beatIndex.store(0);
    record_.subTick.store(0);
    recomputeSubTicks();
    beatclock::startMetronomeClock(record_, timers_, false);
    running_ = true;
    display_.showRunning(true);
}

void Engine::stop() {
    beatclock::stopMetronomeClock(record_, timers_);
    sound_.closeMidi();
    display_.showLight(Light::Left, false);
    display_.showLight(Light::Right, false);
    running_ = false;
    barCount_ = 0;
    irregularBeat_ = 0;
    groupIndex_ = 0;
    showCounters(0);
    if (songPlaying_) {
        songPlaying_ = false;
        display_.showSongPlaying(false);
    }
    display_.showRunning(false);
}

void Engine::restartForSettings() {
    // A playing song keeps its chained clock and its place in the bar; the sound changes reach
    // the clock on its next tick anyway.
    if (!songPlaying_) restartClock(false);
}

void Engine::restartClock(bool chain) {
    // Callers need not check: a stopped metronome stays stopped. The new clock begins again at the
    // bar's first beat.
    if (!running_) return;
    beatclock::stopMetronomeClock(record_, timers_);
    record_.beatIndex.store(0);
    record_.subTick.store(0);
    recomputeSubTicks();
    beatclock::startMetronomeClock(record_, timers_, chain);
}

// ---------------------------------------------------------------- tempo

void Engine::recomputeSubTicks() { record_.subTicksPerBeat.store(subTicksFor(record_.tempo.load())); }

void Engine::applyTempo() {
    record_.tempo.store(static_cast<std::uint16_t>(tempoFor(dial_, record_.beatUnit)));
    // A stopped metronome can skip this, because start() and restartClock() recompute the value
    // themselves.
    if (running_) recomputeSubTicks();
}

void Engine::showTempo() { display_.showTempo(dial_); }

void Engine::setDial(unsigned value) {
    // Zero wraps to the top of the dial, while other values outside the range go to the nearer
    // end.
    dial_ = value == 0 ? kMaxDial : std::clamp(value, kMinDial, kMaxDial);
    applyTempo();
    showTempo();
}

void Engine::pressDial(unsigned value) {
    setDial(value);
    // The beat follows the drag at once: a chained clock takes each new tempo on its next tick.
    if (!songPlaying_ && running_) beatclock::startMetronomeClock(record_, timers_, true);
}

// Ends what pressDial() began: the chained clock is replaced by an unchained one that starts on
// the first beat. A song keeps its chained clock.
void Engine::releaseDial() {
    if (songPlaying_) return;
    beatclock::stopMetronomeClock(record_, timers_);
    restartClock(false);
}

void Engine::pressStep(int direction) {
    stepDirection_ = direction < 0 ? -1 : 1;
    repeatTicks_ = 0;
    // A step down adds the unsigned form of -1 and wraps: 60 + 4294967295 is 59. Past either end
    // of the dial the step is dropped.
    const unsigned next = dial_ + static_cast<unsigned>(stepDirection_);
    if (next >= kMinDial && next <= kMaxDial) setDial(next);
    display_.startRepeatTimer();
    if (running_ && !songPlaying_) restartClock(true);
}

void Engine::repeatTick() {
    if (stepDirection_ == 0) return;
    // The first repeat comes on the third tick (300 ms after the press), then one on every tick.
    if (++repeatTicks_ < 3) return;
    const unsigned next = dial_ + static_cast<unsigned>(stepDirection_);
    // No restart is needed: the chained clock from pressStep() picks up the tempo from the record.
    if (next >= kMinDial && next <= kMaxDial) setDial(next);
}

void Engine::releaseStep() {
    display_.stopRepeatTimer();
    // A release without a press must not restart the clock.
    if (stepDirection_ == 0) return;
    stepDirection_ = 0;
    if (songPlaying_) return;
    beatclock::stopMetronomeClock(record_, timers_);
    restartClock(false);
}

// ---------------------------------------------------------------- signature, unit, meters

const IrregularMeter* Engine::meter() const {
    // No current meter, or an index beyond the list, gives null, which the beat code plays as a
    // plain bar.
    if (!currentMeter_ || *currentMeter_ >= meters_.size()) return nullptr;
    return &meters_[*currentMeter_];
}

std::string Engine::irregularLabel() const {
    const IrregularMeter* m = meter();
    if (!m) return "5";
    return std::to_string(m->total()) + " = " + m->name;
}

unsigned Engine::signatureShown() const {
    if (irregular_) return 4;
    const unsigned beats = record_.beatsPerBar.load();
    return beats >= 1 && beats <= 4 ? beats - 1 : kNoSignature;
}

void Engine::showSignature() { display_.showSignature(signatureShown(), irregularLabel()); }

void Engine::showCounters(unsigned beatIndex) {
    // The clock's beat index starts again at 0 in each group, so an irregular bar uses its own
    // running count: in 3 + 2 the fourth beat has index 0 but is shown as 4.
    display_.showCounters(barCount_, irregular_ ? irregularBeat_ : beatIndex + 1);
}

void Engine::resetIrregularCount() {
    irregularBeat_ = 0;
    groupIndex_ = 0;
}

void Engine::setSignature(unsigned index) {
    index = std::min(index, 4u);
    // For index 4 the stored 5 is a marker until a meter's first beat replaces it with the length
    // of a group.
    record_.beatsPerBar.store(static_cast<std::uint16_t>(index + 1));
    irregular_ = index == 4;
    if (running_ && !songPlaying_) {
        barCount_ = 0;
        if (irregular_) resetIrregularCount();
        restartClock(false);
    }
    showSignature();
    showCounters(0);
}

bool Engine::setBeatUnit(unsigned index) {
    if (index >= kBeatUnitCount) return false;
    if (waveMode() && index > kQuarterUnit) return false;  // wave sounds are too long for shorter units
    record_.beatUnit = static_cast<std::uint16_t>(index);
    // The dial keeps its number and the tempo is worked out anew for the unit.
    applyTempo();
    if (running_ && !songPlaying_) {
        barCount_ = 0;
        if (irregular_) resetIrregularCount();
        restartClock(false);
    }
    display_.showBeatUnit(index);
    showTempo();
    return true;
}

void Engine::makeMeterCurrent(std::optional<std::size_t> meterIndex) {
    // Callers also pass the index already current, to refresh the stored selection after the list
    // changed; that leaves the clock and the bar count alone.
    const bool changed = meterIndex != currentMeter_;
    currentMeter_ = meterIndex;
    if (auto sel = currentMeter_ ? meters_.selectionOf(*currentMeter_) : std::nullopt) {
        record_.meterTotalSel = static_cast<std::uint16_t>(sel->first);
        record_.meterSel = static_cast<std::uint16_t>(sel->second);
    }
    if (changed && irregular_) {
        beatclock::stopMetronomeClock(record_, timers_);
        record_.beatIndex.store(0);
        record_.subTick.store(0);
        barCount_ = 0;
        resetIrregularCount();
        if (const IrregularMeter* m = meter()) record_.beatsPerBar.store(m->groups.front());
        if (running_) restartClock(false);
        showCounters(0);
    }
    showSignature();
}

void Engine::selectMeter(std::size_t totalIndex, std::size_t indexWithinTotal) {
    if (auto found = meters_.find(totalIndex, indexWithinTotal)) makeMeterCurrent(found);
}

bool Engine::addMeter(IrregularMeter meter) {
    // Both totals are read first, because the meter is moved away by add(). A new meter with the
    // selected total becomes current, and it is the last in the list.
    const unsigned total = meter.total();
    const unsigned selectedTotal = this->meter() ? this->meter()->total() : 0;
    if (!meters_.add(std::move(meter))) return false;
    if (total == selectedTotal) {
        makeMeterCurrent(meters_.size() - 1);
    } else {
        makeMeterCurrent(currentMeter_);  // a new total may have moved the selected one in the list
    }
    return true;
}

bool Engine::deleteMeter(std::size_t meterIndex) {
    if (meterIndex >= meters_.size()) return false;
    const unsigned total = meters_[meterIndex].total();
    std::optional<std::size_t> before = currentMeter_;
    if (!meters_.remove(meterIndex)) return false;
    // The current meter's place after the removal (nothing when it was the removed one).
    if (before) {
        // If meter 4 is current, removing 2 makes it 3, and removing 4 leaves none.
        if (*before == meterIndex) before.reset();
        else if (*before > meterIndex) --*before;
    }
    // Set to the shifted index first, so makeMeterCurrent() compares positions in the same list
    // and restarts the clock only when the meter itself differs.
    currentMeter_ = before;
    makeMeterCurrent(meters_.firstWithTotal(total));
    return true;
}

// ---------------------------------------------------------------- sound settings

void Engine::stopBeatWaves(bool withVoices) {
    sound_.stopWave(WaveSlot::FirstBeat);
    sound_.stopWave(WaveSlot::OtherBeat);
    if (withVoices) {
        sound_.stopWave(WaveSlot::Count1);
        sound_.stopWave(WaveSlot::Count2);
        sound_.stopWave(WaveSlot::Count3);
        sound_.stopWave(WaveSlot::Count4);
    }
}

void Engine::chooseMidi(bool speakerTicked) {
    if (record_.soundMode.load() == beatclock::kSoundMidi) return;
    if (waveMode()) stopBeatWaves(true);
    wavesSuspended_ = true;
    if (speakerTicked) {
        sound_.closeMidi();
        record_.useMidi.store(0);
        record_.soundMode.store(beatclock::kSoundSpeaker);
    } else {
        // The mode must be set first, since openMidiForMode() returns at once in another mode.
        record_.soundMode.store(beatclock::kSoundMidi);
        openMidiForMode();
    }
    restartForSettings();
}

bool Engine::chooseWave() {
    // The unit check mirrors the one in setBeatUnit(): together they keep wave sounds away from
    // units beyond the quarter.
    if (waveMode() || record_.beatUnit > kQuarterUnit) return false;
    sound_.closeMidi();
    record_.soundMode.store(beatclock::kSoundWave);
    wavesSuspended_ = false;
    restartForSettings();
    return true;
}

void Engine::toggleSpeaker() {
    const std::uint16_t mode = record_.soundMode.load();
    if (mode == beatclock::kSoundSpeaker) {
        // Leaving the speaker leads to MIDI, even if waves were in use before it.
        record_.soundMode.store(beatclock::kSoundMidi);
        openMidiForMode();
    } else {
        if (mode == beatclock::kSoundWave) stopBeatWaves(true);
        sound_.closeMidi();
        wavesSuspended_ = true;
        record_.useMidi.store(0);
        record_.soundMode.store(beatclock::kSoundSpeaker);
    }
    restartForSettings();
}

void Engine::setNote(BeatKind kind, unsigned key) {
    const auto note = static_cast<std::uint16_t>(std::clamp(key, kMinNote, kMaxNote));
    switch (kind) {
    case BeatKind::Down: record_.noteDown.store(note); break;
    case BeatKind::Up: record_.noteUp.store(note); break;
    case BeatKind::Group: record_.noteGroup = note; break;
    }
}

void Engine::setVolume(BeatKind kind, std::uint32_t stereoPair) {
    // Group accents share the volume of the down beat. Waves and MIDI keep separate pairs; the
    // MIDI pair is also passed to the sound at once, while the wave pair is used the next time a
    // wave is played.
    const bool down = kind != BeatKind::Up;
    if (waveMode()) {
        (down ? record_.waveVolDown : record_.waveVolUp) = stereoPair;
        return;
    }
    (down ? record_.midiVolDown : record_.midiVolUp).store(stereoPair);
    sound_.setMidiVolume(stereoPair);
}

std::uint32_t Engine::volume(BeatKind kind) const {
    const bool down = kind != BeatKind::Up;
    if (waveMode()) return down ? record_.waveVolDown : record_.waveVolUp;
    return down ? record_.midiVolDown.load() : record_.midiVolUp.load();
}

void Engine::setCountingVoice(bool on) { record_.countingVoice = on ? 1 : 0; }

void Engine::setQuiet(bool on) { record_.quiet = on ? 1 : 0; }

SettingsSnapshot Engine::snapshot() const {
    // The meter list is copied whole, so restore() can undo additions and deletions. The
    // signature, the quiet setting and the song are not included.
    SettingsSnapshot s;
    s.noteDown = record_.noteDown.load();
    s.noteUp = record_.noteUp.load();
    s.noteGroup = record_.noteGroup;
    s.midiVolDown = record_.midiVolDown.load();
    s.midiVolUp = record_.midiVolUp.load();
    s.waveVolDown = record_.waveVolDown;
    s.waveVolUp = record_.waveVolUp;
    s.meterTotalSel = record_.meterTotalSel;
    s.meterSel = record_.meterSel;
    s.currentMeter = currentMeter_;
    s.meters = meters_;
    s.dial = dial_;
    s.beatUnit = record_.beatUnit;
    s.countingVoice = record_.countingVoice;
    s.soundMode = record_.soundMode.load();
    return s;
}

void Engine::restore(const SettingsSnapshot& s) {
    record_.noteDown.store(s.noteDown);
    record_.noteUp.store(s.noteUp);
    record_.noteGroup = s.noteGroup;
    record_.midiVolDown.store(s.midiVolDown);
    record_.midiVolUp.store(s.midiVolUp);
    record_.waveVolDown = s.waveVolDown;
    record_.waveVolUp = s.waveVolUp;
    record_.countingVoice = s.countingVoice;

    // The meter list exactly as it was, whatever was added or deleted since.
    const bool meterChanged = !(meters_ == s.meters) || currentMeter_ != s.currentMeter;
    meters_ = s.meters;
    currentMeter_ = s.currentMeter;
    record_.meterTotalSel = s.meterTotalSel;
    record_.meterSel = s.meterSel;
    if (meterChanged && irregular_) {
        barCount_ = 0;
        resetIrregularCount();
        if (const IrregularMeter* m = meter()) record_.beatsPerBar.store(m->groups.front());
    }

    const std::uint16_t mode = record_.soundMode.load();
    if (s.soundMode != mode) {
        if (mode == beatclock::kSoundWave) stopBeatWaves(true);
        if (s.soundMode == beatclock::kSoundWave) {
            sound_.closeMidi();
            wavesSuspended_ = false;
        } else {
            wavesSuspended_ = true;
        }
        record_.soundMode.store(s.soundMode);
        if (s.soundMode == beatclock::kSoundMidi) {
            openMidiForMode();
        } else if (s.soundMode == beatclock::kSoundSpeaker) {
            sound_.closeMidi();
            record_.useMidi.store(0);
        }
    }
    // Sent after the mode change, which may just have opened the device.
    if (s.soundMode != beatclock::kSoundWave) sound_.setMidiVolume(s.midiVolDown);

    dial_ = s.dial;
    record_.beatUnit = s.beatUnit;
    // Derives the tempo from dial_ and the beat unit, so both must be restored before it.
    applyTempo();
    restartForSettings();
    showTempo();
    display_.showBeatUnit(record_.beatUnit);
    showSignature();
    showCounters(0);
}

// ---------------------------------------------------------------- beats

void Engine::onBeatMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    // A tick that was already running when the clock stopped may still post one message.
    if (!running_) return;
    // wParam is the zero-based beat within the bar or group; lParam is 0 when the beat starts and
    // something else when it is released.
    const auto beatIndex = static_cast<unsigned>(wParam);
    if (message == beatclock::BEAT_FIRST) {
        if (lParam == 0) {
            onFirstBeat(beatIndex);
        } else {
            onFirstRelease();
            if (songEndsAfter(beatIndex)) stop();
        }
    } else if (message == beatclock::BEAT_OTHER) {
        if (lParam == 0) {
            onOtherBeat(beatIndex);
        } else {
            if (!record_.quiet) display_.showLight(Light::Right, false);
            if (songEndsAfter(beatIndex)) stop();
        }
    }
}

bool Engine::songEndsAfter(unsigned beatIndex) const {
    // The last beat of the last bar has been released: the song stops here rather than on the
    // first beat after it, so no stray down beat sounds after the end.
    if (!songPlaying_ || loopSong_ || barsPlayed_ != songBars_) return false;
    // In an irregular bar beatsPerBar is the length of the current group and groupIndex_ already
    // points past it. For 3 + 2 the song ends on the release of index 1 in the second group, when
    // groupIndex_ is 2.
    if (beatIndex + 1 < record_.beatsPerBar.load()) return false;
    const IrregularMeter* m = irregular_ ? meter() : nullptr;
    return !m || groupIndex_ >= m->groups.size();
}

void Engine::playGroupAccent() {
    if (waveMode()) {
        if (!wavesSuspended_) sound_.playWave(WaveSlot::GroupStart, record_.waveVolDown);
        return;
    }
    const unsigned key = record_.noteGroup;
    if (record_.useMidi.load() != 0)
        sound_.sendMidi(
            common::midi::shortMessage(kGroupAccentOn, key, beatclock::velocityFromVolume(record_.midiVolDown.load())));
    else sound_.beep(speakerPitch(key), kAccentBeepMs);
}

void Engine::onFirstBeat(unsigned beatIndex) {
    const bool voice = record_.countingVoice != 0;
    if (waveAudible()) stopBeatWaves(voice);

    SongStep step = SongStep::SameBar;
    if (songPlaying_) {
        // This comes before the meter is read below, because a new part may change irregular_ and
        // the current meter, and the end of the song stops the metronome.
        step = songStep();
        if (step == SongStep::Ended) return;  // the song is over and the metronome stopped
    }

    const auto firstSound = voice ? WaveSlot::Count1 : WaveSlot::FirstBeat;
    const IrregularMeter* m = irregular_ ? meter() : nullptr;
    if (m) {
        // groupIndex_ counts the groups begun so far. With 3 + 2 + 2 the group starts store 3, 2
        // and 2 as beats per bar and leave it at 1, 2 and 3; the next start finds 3 >= 3 and opens
        // a new bar.
        if (groupIndex_ >= m->groups.size()) resetIrregularCount();  // the bar is complete
        if (groupIndex_ == 0) {
            // A new irregular bar. With the counting voice every group start says "one".
            if (voice && waveAudible()) sound_.playWave(WaveSlot::Count1, record_.waveVolDown);
            else playGroupAccent();
            ++barCount_;
        } else if (waveAudible()) {
            sound_.playWave(firstSound, record_.waveVolDown);
        }
        record_.beatsPerBar.store(m->groups[groupIndex_]);
        ++groupIndex_;
    } else {
        if (waveAudible()) sound_.playWave(firstSound, record_.waveVolDown);
        ++barCount_;
    }

    if (!record_.quiet) {
        ++irregularBeat_;
        display_.showLight(Light::Left, true);
        showCounters(beatIndex);
    }
    countBeat_ = 0;

    // beginPart() has already set the tempo for a part's first beat, so that beat stays number 0
    // and takes no ramp step.
    if (songPlaying_ && step != SongStep::PartBegan) {
        ++beatInPart_;
        rampStep();
    }
}

void Engine::onFirstRelease() {
    if (!record_.quiet) display_.showLight(Light::Left, false);
    // The group accent of a bar's first group went out as a MIDI note: release it.
    if (irregular_ && groupIndex_ == 1 && !waveMode() && record_.useMidi.load() != 0)
        sound_.sendMidi(common::midi::shortMessage(kGroupAccentOff, record_.noteGroup, 0));
}

void Engine::onOtherBeat(unsigned beatIndex) {
    if (!record_.quiet) {
        ++irregularBeat_;
        display_.showLight(Light::Right, true);
        showCounters(beatIndex);
    }
    if (songPlaying_) {
        ++beatInPart_;
        rampStep();
    }
    if (waveAudible()) {
        sound_.stopWave(WaveSlot::FirstBeat);
        sound_.stopWave(WaveSlot::OtherBeat);
        sound_.stopWave(WaveSlot::GroupStart);
        if (record_.countingVoice != 0) {
            static constexpr WaveSlot kCounts[] = {WaveSlot::Count1, WaveSlot::Count2, WaveSlot::Count3,
                                                   WaveSlot::Count4};
            // "two", "three", "four" for the second to fourth beats; the fifth beat on is silent.
            if (countBeat_ < 3) {
                // The second beat arrives with countBeat_ 0, so it stops Count1 and plays Count2;
                // the fourth has 2 and plays Count4.
                sound_.stopWave(kCounts[countBeat_]);
                sound_.playWave(kCounts[countBeat_ + 1], record_.waveVolUp);
            }
        } else {
            sound_.playWave(WaveSlot::OtherBeat, record_.waveVolUp);
        }
    }
    ++countBeat_;
}

// ---------------------------------------------------------------- songs

bool Engine::playSong(bool loop) {
    if (song_.parts.empty()) return false;
    songPlaying_ = true;
    loopSong_ = loop;
    // These values stand just before the first bar: the first beat makes songStep() raise them to
    // bar 1 of the song and bar 0 of the part, and so begin part 0.
    barsPlayed_ = 0;
    barInPart_ = -1;
    partIndex_ = -1;
    songBars_ = song_.totalBars();
    barCount_ = 0;
    irregular_ = false;
    resetIrregularCount();

    // The first part's tempo, unit and beats are set here already, so the clock and the display
    // start with them before the first beat calls beginPart().
    const SongPart& first = song_.parts.front();
    dial_ = std::clamp(first.startTempo(), kMinDial, kMaxDial);
    record_.beatUnit = static_cast<std::uint16_t>(unitForDenominator(first.denominator).value_or(kQuarterUnit));
    record_.beatsPerBar.store(std::max<std::uint16_t>(first.numerator, 1));

    // A song always sounds through MIDI (the speaker when no MIDI device opens).
    if (record_.soundMode.load() != beatclock::kSoundMidi) {
        if (waveMode()) stopBeatWaves(true);
        wavesSuspended_ = true;
        record_.soundMode.store(beatclock::kSoundMidi);
    }
    openMidiForMode();
    applyTempo();

    if (running_) {
        // The clock is chained so that the tempo changes of a ramp reach it without a restart.
        restartClock(true);
    } else {
        // restartClock() would return at once while running_ is false, so its steps are done here.
        beatclock::stopMetronomeClock(record_, timers_);
        record_.beatIndex.store(0);
        record_.subTick.store(0);
        recomputeSubTicks();
        beatclock::startMetronomeClock(record_, timers_, true);
        running_ = true;
        display_.showRunning(true);
    }
    display_.showSongPlaying(true);
    showTempo();
    display_.showBeatUnit(record_.beatUnit);
    showSignature();
    showCounters(0);
    return true;
}

Engine::SongStep Engine::songStep() {
    const IrregularMeter* m = irregular_ ? meter() : nullptr;
    const bool barComplete = !m || groupIndex_ >= m->groups.size();
    if (!barComplete) return SongStep::SameBar;

    // For parts of 2 and 3 bars, barsPlayed_ runs 1 to 5 and barInPart_ 0, 1, 0, 1, 2, with a part
    // beginning at each 0. The sixth bar passes songBars_ and ends the song or starts it again.
    ++barsPlayed_;
    ++barInPart_;
    if (partIndex_ >= 0 && barInPart_ >= song_.parts[static_cast<std::size_t>(partIndex_)].bars) barInPart_ = 0;
    if (barsPlayed_ > songBars_) {
        if (!loopSong_) {
            stop();
            return SongStep::Ended;
        }
        restartSong();
    }
    if (barInPart_ == 0) {
        const std::size_t next = static_cast<std::size_t>(partIndex_ + 1);
        if (next >= song_.parts.size()) {  // cannot happen while the bar count adds up; end safely
            stop();
            return SongStep::Ended;
        }
        beginPart(next);
        return SongStep::PartBegan;
    }
    return SongStep::NewBar;
}

void Engine::restartSong() {
    // One and not zero as in playSong(), because the beat being handled already opens the first
    // bar; with barInPart_ at 0 songStep() goes on to begin part 0.
    barsPlayed_ = 1;
    barInPart_ = 0;
    partIndex_ = -1;
    const SongPart& first = song_.parts.front();
    dial_ = std::clamp(first.startTempo(), kMinDial, kMaxDial);
    record_.beatsPerBar.store(std::max<std::uint16_t>(first.numerator, 1));
    barCount_ = 0;
    irregular_ = false;
    resetIrregularCount();
}

void Engine::beginPart(std::size_t index) {
    partIndex_ = static_cast<int>(index);
    const SongPart& part = song_.parts[index];
    const unsigned numerator = std::max<unsigned>(part.numerator, 1);
    record_.beatsPerBar.store(static_cast<std::uint16_t>(numerator));
    resetIrregularCount();
    irregular_ = false;
    if (numerator > 4) {
        // An irregular total: the first meter with that total. A total no meter has any more is
        // played as a plain bar of that many beats.
        if (auto found = meters_.firstWithTotal(numerator)) {
            currentMeter_ = found;
            if (auto sel = meters_.selectionOf(*found)) {
                record_.meterTotalSel = static_cast<std::uint16_t>(sel->first);
                record_.meterSel = static_cast<std::uint16_t>(sel->second);
            }
            irregular_ = true;
            record_.beatsPerBar.store(meters_[*found].groups.front());
        }
    }
    dial_ = std::clamp(part.startTempo(), kMinDial, kMaxDial);
    // Two bars of four beats give 8; an irregular bar counts its total, not its groups.
    partBeats_ = std::uint32_t{part.bars} * numerator;
    beatInPart_ = 0;
    rampTempo_ = part.fromTempo;
    record_.beatUnit = static_cast<std::uint16_t>(unitForDenominator(part.denominator).value_or(kQuarterUnit));
    applyTempo();
    showTempo();
    display_.showBeatUnit(record_.beatUnit);
    showSignature();
}

void Engine::rampStep() {
    if (partIndex_ < 0) return;
    const SongPart& part = song_.parts[static_cast<std::size_t>(partIndex_)];
    if (!part.changing || partBeats_ < 2) return;
    // Every beat after the part's first rises by an equal share of the way over the part's beats,
    // and the last beat of the last bar is set to the target: 60 to 120 over two bars of 4/4 goes
    // 60, 67.5, 75, ... 105, then 120.
    unsigned target = part.toTempo;
    // rampTempo_ keeps the fraction and the dial gets the whole number: 67.5 sets 67, and the next
    // beat still reaches 75. The last beat takes toTempo itself, so rounding cannot miss the
    // target.
    if (beatInPart_ + 1 < partBeats_) {
        rampTempo_ += (double(part.toTempo) - double(part.fromTempo)) / double(partBeats_);
        // A value below 1 is caught before the cast, because converting a negative double to
        // unsigned is undefined.
        target = rampTempo_ < 1.0 ? 1u : static_cast<unsigned>(rampTempo_);
    }
    dial_ = std::clamp(target, kMinDial, kMaxDial);
    applyTempo();
    showTempo();
}

bool Engine::beginSongEditing() {
    // True for a plain running metronome and false for a song. running_ stays set while the clock
    // is stopped, and cancelSongEditing() uses both to choose between restarting the clock and a
    // full stop().
    const bool resume = running_ && !songPlaying_;
    if (running_) beatclock::stopMetronomeClock(record_, timers_);
    if (songPlaying_) {
        songPlaying_ = false;
        display_.showSongPlaying(false);
    }
    return resume;
}

void Engine::cancelSongEditing(bool resumeClock) {
    if (resumeClock) restartClock(false);
    else if (running_) stop();
}

}  // namespace metronome
