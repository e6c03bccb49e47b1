// The metronome engine: the tempo model, starting and stopping the beat clock of tickdll, what
// happens on each of the clock's beat messages (lights, counters, wave sounds, the counting voice,
// the accents of irregular meters), the sound settings and the playback of programmed songs.
//
// Everything here runs on the window thread. The clock (beatclock/tickdll/metronome_tick.h) runs
// on the timer thread and shares only the record: the engine writes tempo, beats per bar, notes
// and the sound mode with single stores the clock sees on its next tick, and kills the clock's
// timer (metronome_clock_control.h) before it rewrites the clock's counters.
#pragma once

#include "beatclock/clock_ports.h"
#include "beatclock/tickdll/beat_clock_record.h"
#include "metronome/engine_ports.h"
#include "metronome/meters.h"
#include "metronome/song.h"

#include <cstdint>
#include <optional>
#include <string>

namespace metronome {

enum class BeatKind : std::uint8_t { Down, Up, Group };

// What the settings dialog puts back on Cancel.
struct SettingsSnapshot {
    std::uint16_t noteDown = 0, noteUp = 0, noteGroup = 0;
    std::uint32_t midiVolDown = 0, midiVolUp = 0, waveVolDown = 0, waveVolUp = 0;
    std::uint16_t meterTotalSel = 0, meterSel = 0;
    std::optional<std::size_t> currentMeter;
    MeterList meters;
    unsigned dial = 0;
    std::uint16_t beatUnit = 0;
    std::uint16_t countingVoice = 0;
    std::uint16_t soundMode = 0;
};

class Engine {
public:
    Engine(beatclock::BeatClockRecord& record, beatclock::TimerService& timers, EngineSound& sound,
           EngineDisplay& display);

    // Start-up, once the settings record has been read and checked (metronome/settings_file.h):
    // the clock's fields are cleared, a command-line tempo applied, the dial derived, the current
    // meter found again, the MIDI output opened for the sound mode, and the clock started.
    void startUp(MeterList meters, std::optional<unsigned> commandLineTempo, std::uintptr_t notifyWindow,
                 const void* midiOutRef);
    // Exit: the clock stops and MIDI closes; tempo is stored as dial x unit factor (at least 1).
    void shutDown();

    // ---- clock ----
    void start();
    void stop();
    void toggle() { running_ ? stop() : start(); }
    // Kills the timer and, if running, starts it again from the first beat: periodic, or chained
    // (a one-shot the clock re-arms on every tick).
    void restartClock(bool chain);
    bool running() const { return running_; }

    // ---- tempo ----
    void setDial(unsigned value);
    // The dial pressed, dragged and released with the mouse (values from dialValueAt).
    void pressDial(unsigned value);
    void dragDial(unsigned value) { setDial(value); }
    void releaseDial();
    // The slower (-1) and faster (+1) buttons and arrow keys, with their 100 ms auto-repeat.
    void pressStep(int direction);
    void repeatTick();
    void releaseStep();
    unsigned dial() const { return dial_; }

    // ---- signature, beat unit, meters ----
    void setSignature(unsigned index);  // 0..4
    // False, changing nothing, for units shorter than the quarter note in wave mode.
    bool setBeatUnit(unsigned index);
    unsigned signatureShown() const;  // 0..4
    const MeterList& meters() const { return meters_; }
    std::optional<std::size_t> currentMeter() const { return currentMeter_; }
    void selectMeter(std::size_t totalIndex, std::size_t indexWithinTotal);
    // Adds a meter from the editor; when its total is the selected one, it becomes current.
    bool addMeter(IrregularMeter meter);
    // Removes a meter that shares its total with another one, then selects the first remaining
    // meter of that total.
    bool deleteMeter(std::size_t meterIndex);
    // "5 = 2+3": the irregular signature button's label.
    std::string irregularLabel() const;
    bool irregular() const { return irregular_; }

    // ---- sound settings ----
    std::uint16_t soundMode() const { return record_.soundMode.load(); }
    void chooseMidi(bool speakerTicked);
    // False when refused: already wave, or a beat unit shorter than the quarter note.
    bool chooseWave();
    void toggleSpeaker();
    void setNote(BeatKind kind, unsigned key);
    // The stereo pair of the first (Down) or other (Up) beats, for the current sound mode.
    void setVolume(BeatKind kind, std::uint32_t stereoPair);
    std::uint32_t volume(BeatKind kind) const;
    void setCountingVoice(bool on);
    void setQuiet(bool on);
    // Wave sounds are not played while suspended (a sound is being reloaded, or not in wave mode).
    void suspendWaves(bool suspended) { wavesSuspended_ = suspended; }
    bool wavesSuspended() const { return wavesSuspended_; }
    bool midiAvailable() const { return midiAvailable_; }
    SettingsSnapshot snapshot() const;
    void restore(const SettingsSnapshot& saved);

    // ---- beat messages of the clock ----
    void onBeatMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    // ---- songs ----
    Song& song() { return song_; }
    const Song& song() const { return song_; }
    // Plays the song from its first part, always through MIDI (or the speaker without a device),
    // on a chained clock. False for a song without parts.
    bool playSong(bool loop);
    bool songPlaying() const { return songPlaying_; }
    // The programming dialog opens: the clock's timer is killed and a playing song stops. True when
    // the plain metronome was running, so that Cancel can start it again.
    bool beginSongEditing();
    // Cancel of the programming dialog.
    void cancelSongEditing(bool resumeClock);
    int partIndex() const { return partIndex_; }
    std::uint32_t barsPlayed() const { return barsPlayed_; }

    unsigned barCount() const { return barCount_; }
    unsigned irregularBeat() const { return irregularBeat_; }

private:
    void applyTempo();  // tempo from dial and unit; sub-ticks while running
    void restartForSettings();
    void recomputeSubTicks();
    void showTempo();
    void showSignature();
    void showCounters(unsigned beatIndex);
    void resetIrregularCount();
    void makeMeterCurrent(std::optional<std::size_t> meterIndex);
    const IrregularMeter* meter() const;
    void stopBeatWaves(bool withVoices);
    void playGroupAccent();
    void onFirstBeat(unsigned beatIndex);
    void onOtherBeat(unsigned beatIndex);
    void onFirstRelease();
    // Song playback on a first beat: the bar goes on, a new bar of the same part, a new part
    // began, or the song ended and the metronome stopped.
    enum class SongStep : std::uint8_t { SameBar, NewBar, PartBegan, Ended };
    SongStep songStep();
    void beginPart(std::size_t index);
    void rampStep();
    bool songEndsAfter(unsigned beatIndex) const;
    void restartSong();
    bool waveMode() const { return record_.soundMode.load() == beatclock::kSoundWave; }
    bool waveAudible() const { return waveMode() && !wavesSuspended_; }
    void openMidiForMode();

    beatclock::BeatClockRecord& record_;
    beatclock::TimerService& timers_;
    EngineSound& sound_;
    EngineDisplay& display_;

    unsigned dial_ = 120;
    bool running_ = false;
    unsigned barCount_ = 0;
    bool irregular_ = false;
    MeterList meters_;
    std::optional<std::size_t> currentMeter_;
    unsigned groupIndex_ = 0;
    unsigned irregularBeat_ = 0;
    unsigned countBeat_ = 0;
    bool wavesSuspended_ = true;
    bool midiAvailable_ = false;

    int stepDirection_ = 0;
    unsigned repeatTicks_ = 0;

    Song song_ = newSong();
    bool songPlaying_ = false;
    bool loopSong_ = false;
    int partIndex_ = -1;
    std::int64_t barInPart_ = -1;
    std::uint32_t barsPlayed_ = 0;
    std::uint32_t songBars_ = 0;
    std::uint32_t partBeats_ = 0;
    std::uint32_t beatInPart_ = 0;
    double rampTempo_ = 0;  // the changing part's tempo before truncation to the dial
};

}  // namespace metronome
