/*
 * Turns key presses and button choices into changes of TrainerState, followed by calls to
 * ShellActions for what the screen, devices or drill must do. The selection functions ignore
 * requests while the state is busy, update the state first and only then ask for a redraw, so that
 * the drawing sees the new values. The note output keeps its own copy of the level, which has to
 * be refreshed after a change of drill, interval kind or level. Key presses are sorted by
 * precedence: interval answers, then piano notes, then command keys.
 */
#include "trainer/shell/shell_logic.h"

#include <algorithm>
#include <array>

#include "trainer/sound/note_output.h"

namespace trainer {
namespace {

// MIDI notes of the computer-keyboard piano for key codes '0' (48) to 'Z' (90); 0 = no note.
constexpr std::array<std::uint8_t, 43> kPianoKeys = [] {
    // Filled at compile time and indexed by key code minus 48, so 'A' (65) is entry 17 and holds
    // note 47. The codes 58 to 64 between '9' and 'A' are never set and stay 0.
    std::array<std::uint8_t, 43> map{};
    auto set = [&](char key, std::uint8_t note) { map[static_cast<std::size_t>(key - '0')] = note; };
    set('0', 75);
    set('1', 59);
    set('2', 61);
    set('3', 63);
    set('4', 65);
    set('5', 66);
    set('6', 68);
    set('7', 70);
    set('8', 71);
    set('9', 73);
    set('A', 47);
    set('B', 55);
    set('C', 52);
    set('D', 51);
    set('E', 64);
    set('F', 53);
    set('G', 54);
    set('H', 56);
    set('I', 72);
    set('J', 58);
    set('K', 59);
    set('L', 61);
    set('M', 59);
    set('N', 57);
    set('O', 74);
    set('P', 76);
    set('Q', 60);
    set('R', 65);
    set('S', 49);
    set('T', 67);
    set('U', 71);
    set('V', 53);
    set('W', 62);
    set('X', 50);
    set('Y', 69);
    set('Z', 48);
    return map;
}();

// Call this after the state has changed, because it copies whatever currentLevel() gives at that
// moment.
void followLevel(TrainerState& state) {
    if (state.noteOutput) state.noteOutput->level = state.currentLevel();
}

bool usesMidi(const TrainerState& state) { return state.noteOutput && state.noteOutput->useMidi; }

}  // namespace

std::optional<std::uint8_t> pianoKeyNote(unsigned key) {
    // The range test must come before the lookup: it keeps the index within the table's 0..42.
    if (key < '0' || key > 'Z') return std::nullopt;
    std::uint8_t note = kPianoKeys[key - '0'];
    if (note == 0) return std::nullopt;
    return note;
}

std::optional<int> intervalKeySemitones(unsigned key, bool shift) {
    if (key < '2' || key > '8') return std::nullopt;
    // Keys 2..8: without Shift 2m, 3m, 4, 5, 6m, 7m, 8; with Shift 2M, 3M, 4+, 6m, 6M, 7M, 8.
    static constexpr std::array<int, 7> plain = {1, 3, 5, 7, 8, 10, 12};
    static constexpr std::array<int, 7> shifted = {2, 4, 6, 8, 9, 11, 12};
    // Key '4' is index 2: 5 semitones plain, 6 with Shift.
    return (shift ? shifted : plain)[key - '2'];
}

std::uint16_t stepProgram(std::uint16_t program, int delta) {
    // The remainder keeps the sign in C++: 0 - 1 gives -1, which becomes 127, while 127 + 1 gives
    // 0.
    int next = (static_cast<int>(program) + delta) % 128;
    return static_cast<std::uint16_t>(next < 0 ? next + 128 : next);
}

void selectDrill(TrainerState& state, DrillType drill, ShellActions& actions) {
    if (state.busy) return;
    if (drill == state.drillType) {
        actions.newQuestion();
        return;
    }
    // Read before drillType changes, since the question is whether the drill being left was using
    // the microphone.
    const bool hadMicrophone = state.usesMicrophone();
    state.drillType = drill;
    // The chords slot must hold a valid level before followLevel passes it on.
    if (drill == DrillType::Chords && !isLevel(state.levels[kSlotChords])) state.levels[kSlotChords] = kDefaultLevel;
    followLevel(state);
    if (hadMicrophone) actions.closeMicrophone();
    actions.redrawScreen();
    if (drill == DrillType::Chords && !usesMidi(state)) actions.information("Aurelon", kSpeakerChordsText);
    actions.newQuestion();
}

void selectIntervalKind(TrainerState& state, IntervalKind kind, ShellActions& actions) {
    if (state.busy || state.drillType != DrillType::Intervals) return;
    if (state.noteOutput && state.noteOutput->testMode) return;
    if (kind == state.intervalKind) return;
    // The message only informs; the switch to harmonic goes ahead without MIDI too.
    if (kind == IntervalKind::Harmonic && !usesMidi(state)) actions.information("Aurelon", kSpeakerChordsText);
    state.intervalKind = kind;
    followLevel(state);
    actions.redrawScreen();
    actions.newQuestion();
}

void selectChordStyle(TrainerState& state, bool arpeggio, ShellActions& actions) {
    if (state.busy || state.drillType != DrillType::Chords || arpeggio == state.chordArpeggio) return;
    state.chordArpeggio = arpeggio;
    actions.redrawScreen();
    actions.newQuestion();
}

void selectLevel(TrainerState& state, std::uint16_t level, ShellActions& actions) {
    if (state.busy || !isLevel(level)) return;
    LevelSlot slot = state.currentSlot();
    state.levels[slot] = level;
    // Both copies are written together, so "My selection" does not fall behind the level in use.
    state.config.mySelectionLevels[slot] = level;
    followLevel(state);
    if (slot == kSlotRhythm) followRhythmBeats(state);
    actions.redrawLevels();
}

void resetDevices(TrainerState& state, ShellActions& actions) {
    beatclock::BeatBlock& b = state.beatBlock;
    // The clock is stopped before MIDI out closes, so its thread never sounds on a closing handle.
    if (b.metronomeOn.load()) {
        // The timer is killed before its id is cleared; an id of 0 means there is none to kill.
        if (std::uint16_t id = b.timerId.load()) actions.killBeatClockTimer(id);
        b.timerId.store(0);
        // A MIDI note-off status is the note-on status of the same channel less 16, for example
        // 153 becomes 137. This silences the pattern note while the output is still open.
        if (state.noteOutput)
            state.noteOutput->noteOff(static_cast<std::uint8_t>(b.patternStatus.load() - 16),
                                      static_cast<std::uint8_t>(b.patternNote.load()), 0);
        // The counters return to zero so that no position in the old bar remains.
        b.step.store(0);
        b.eventIndex.store(0);
        b.tick.store(0);
        b.metronomeOn.store(0);
    }
    if (state.noteOutput) state.noteOutput->closeMidiOut();
    actions.closeMidiIn();
    actions.closeMicrophone();
    if (state.noteOutput) state.noteOutput->openMidiOut();
    actions.openMidiIn();
    // The microphone reopens only if the current mode uses it, and its buffer is queued only when
    // opening succeeded.
    if (state.usesMicrophone() && actions.openMicrophone()) actions.requeueMicBuffer();
}

void onKeyDown(TrainerState& state, unsigned key, bool autoRepeat, bool shift, ShellActions& actions) {
    // Auto-repeat is dropped so that a held key neither strikes its note again nor flips a toggle
    // repeatedly.
    if (state.busy || autoRepeat) return;
    ConfigBlock& c = state.config;
    const bool rhythm = state.drillType == DrillType::Rhythm;
    const InputMode mode = state.currentMode();

    // Must precede the piano lookup, which also claims the digits. In this mode Shift+3 answers 4
    // semitones; elsewhere '3' sounds note 63. The digits 0, 1 and 9 give no interval and still
    // play.
    if (state.drillType == DrillType::Intervals && mode == InputMode::Name) {
        if (auto semitones = intervalKeySemitones(key, shift)) {
            actions.answerInterval(*semitones);
            return;
        }
    }
    if (auto note = pianoKeyNote(key)) {
        if (state.noteOutput) {
            // Enter answers with the note last sounded, this one included.
            state.noteOutput->currentNote = static_cast<std::uint16_t>(internalFromMidi(*note));
            // The program change goes out ahead of the note, so an instrument just picked with Up
            // or Down is heard at once.
            state.noteOutput->noteOn(programChangeStatus(state), static_cast<std::uint8_t>(c.myProgram & 127), 0);
            state.noteOutput->noteOn(noteOnStatus(state), *note, 120);
        }
        return;
    }
    switch (key) {
    case vk::Return: actions.evaluateAnswer(); break;
    case vk::Shift:
        if (rhythm) {
            // Shift flips between two drum status pairs. On and off change together so that a
            // release reaches the channel of its strike, and the beat block gets the new status so
            // that its pattern and click follow.
            const bool toSixteen = state.drumOnStatus == kDrumNoteOn;
            state.drumOnStatus = toSixteen ? kDrumNoteOnAlt : kDrumNoteOn;
            state.drumOffStatus = toSixteen ? kDrumNoteOffAlt : kDrumNoteOff;
            state.beatBlock.patternStatus.store(state.drumOnStatus);
            state.beatBlock.clickStatus.store(state.drumOnStatus);
        }
        break;
    case vk::Control: actions.repeatQuestion(); break;
    case vk::Space:
    case vk::F12:
        // The rhythm drill's tap sounds "My Drum" itself; elsewhere it sounds here, before a sung
        // note is evaluated, so the key answers the same way in every drill and input mode.
        if (rhythm) {
            actions.tap();
            break;
        }
        if (state.noteOutput)
            state.noteOutput->noteOn(state.drumOnStatus, static_cast<std::uint8_t>(c.myDrumNote & 127), 127);
        if (mode == InputMode::Microphone) actions.evaluateSung();
        break;
    case vk::F1: c.randomTimbre = c.randomTimbre ? 0 : 1; break;
    case vk::F5:
        if (rhythm && mode != InputMode::Notation) actions.toggleRepeatSteadily();
        break;
    // Muting applies only while steady repetition is switched on.
    case vk::F6:
        if (rhythm && mode != InputMode::Notation && c.rhythmRepeatSteadily) actions.toggleMuted();
        break;
    case vk::Escape: resetDevices(state, actions); break;
    case vk::Left: c.computerProgram = stepProgram(c.computerProgram, -1); break;
    case vk::Right: c.computerProgram = stepProgram(c.computerProgram, +1); break;
    case vk::Up: c.myProgram = stepProgram(c.myProgram, +1); break;
    case vk::Down: c.myProgram = stepProgram(c.myProgram, -1); break;
    case vk::Delete:
        if (rhythm) actions.eraseTaps();
        break;
    default: break;
    }
}

// The input mode is not consulted: a digit that answered an interval also sends a note-off on
// release, though it sounded nothing.
void onKeyUp(TrainerState& state, unsigned key, ShellActions&) {
    // Released even while a panel is up, so that no note is left sounding.
    if (auto note = pianoKeyNote(key); note && state.noteOutput)
        state.noteOutput->noteOff(noteOffStatus(state), *note, 0);
}

}  // namespace trainer
