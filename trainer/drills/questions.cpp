/*
 * Makes, sounds and repeats the questions of the four drills. newQuestion marks a question as
 * pending, brings the selections up to date and calls the current drill's maker, which builds a
 * request from the settings, runs a generator and stores the outcome in the engine before it
 * plays. A maker that can't ask goes through refuse, which clears the pending flag. repeatQuestion
 * plays from what the engine stored and generates nothing. Melodies, intervals and chords are
 * played inside the call, while a rhythm is handed to the beat clock, which must be stopped before
 * its data changes.
 */
#include "trainer/drills/questions.h"

#include <algorithm>

#include "beatclock/audll/drill_clock_control.h"
#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/prompts.h"
#include "trainer/model/bar_beats.h"
#include "trainer/sound/note_output.h"

namespace trainer::drills {

namespace {

// Levels above 6 are treated as level 6, so the result can index the per-level settings.
int levelOf(const TrainerState& s) { return std::clamp<int>(s.currentLevel(), 0, 6); }
// The setting counts in tenths of a second from zero: 0 gives 100 ms, 4 gives 500 ms, and 9 or
// more gives 1000 ms.
std::uint32_t noteMs(const TrainerState& s, int level) {
    return (std::min<std::uint32_t>(s.config.noteDuration[static_cast<std::size_t>(level)], 9) + 1) * 100;
}
int channelOf(const TrainerState& s) { return s.config.midiChannel & 0x0F; }
bool testRunning(const TrainerState& s) { return s.noteOutput && s.noteOutput->testMode; }
bool flats(const TrainerState& s) { return s.config.flats != 0; }

// The status byte is what makes this a program change, although it goes out through noteOn. It
// must precede the notes that are to use the program.
void programChangeTo(DrillContext& c, std::uint8_t program) {
    c.sound.noteOn(common::midi::programChangeStatus(channelOf(c.state)), dataByte(program), kDefaultVelocity);
}

// Playing is not heard by the pitch detector: the microphone is closed around it.
template <class Play>
void withMicrophoneClosed(DrillContext& c, Play play) {
    // Read once before playing, so that the reopening matches the closing even if the state
    // changes meanwhile.
    const bool mic = c.state.usesMicrophone();
    if (mic) c.devices.closeMicrophone();
    play();
    if (mic) c.devices.openMicrophone();
}

// Only the twelve pitch class bits are kept. A scale index past the end of the list gives an empty
// mask instead of reading outside it.
std::uint16_t scaleMask(const TrainerState& s, int level) {
    const std::size_t index = s.config.melodyScale[static_cast<std::size_t>(level)];
    return index < s.scales.size() ? static_cast<std::uint16_t>(s.scales[index].pitchClasses & 0x0FFF) : 0;
}

MelodyRequest melodyRequest(const TrainerState& s, int level, std::uint16_t classes, int count, InputMode mode) {
    MelodyRequest r;
    r.level = level;
    r.key = s.config.melodyKey[static_cast<std::size_t>(level)];
    r.pitchClasses = classes;
    r.noteCount = count;
    r.mode = mode;
    r.voiceLowest = voiceLowest(s.config.voiceRange);
    return r;
}

// Returns false so that a maker can end with it directly. A null notice refuses silently, and the
// pending flag set by newQuestion is cleared either way.
bool refuse(DrillContext& c, const char* notice) {
    c.state.questionPending = false;
    if (notice) c.screen.notice(notice);
    return false;
}

// ---- melody ----

bool newMelody(DrillContext& c) {
    const TrainerState& s = c.state;
    const int level = levelOf(s);
    const InputMode mode = s.currentMode();
    std::vector<int> pitches;
    // Sources 2 and 3 take a stored melody of this level, and other values generate one. Both
    // branches deliver the same kind of note numbers, converted once further down.
    if (s.config.melodySource == 2 || s.config.melodySource == 3) {
        auto custom = pickCustomMelody(s.melodies, level, s.config.melodySource, s.customMelodySelected, c.random,
                                       c.engine.melodyMemory);
        if (!custom) return refuse(c, kNoCustomMelodyText);
        pitches = std::move(*custom);
    } else {
        // With Name input the student's own name buttons decide the pitch classes; with the other
        // modes it is the level's scale.
        const std::uint16_t classes = mode == InputMode::Name
                                          ? static_cast<std::uint16_t>(c.engine.melodyNameMask & 0x0FFF)
                                          : scaleMask(s, level);
        const int count = std::clamp<int>(s.config.melodyNoteCount[static_cast<std::size_t>(level)], 1, 10);
        Melody melody = generateMelody(melodyRequest(s, level, classes, count, mode), c.random, c.engine.melodyMemory);
        if (melody.problem == MelodyProblem::NoPitchClass)
            // "None" on the name buttons is the student's own choice: nothing to tell.
            return refuse(c, mode == InputMode::Name ? nullptr : kNoScaleNotesText);
        if (melody.problem == MelodyProblem::SingleClass)
            return refuse(c, mode == InputMode::Name ? nullptr : kSingleScaleNoteText);
        pitches = std::move(melody.notes);
    }
    // Reached only after the refusals above, so a failed attempt leaves the previous melody in
    // place for repeatMelody.
    c.engine.melodyNotes.clear();
    for (int g : pitches) c.engine.melodyNotes.push_back(g + 1);  // internal = MIDI - 35 = g + 1

    // A random timbre draws from the melody program list on each new question, otherwise the
    // configured program is used.
    const std::uint8_t program =
        s.config.randomTimbre ? kMelodyPrograms[c.random.below(static_cast<std::uint32_t>(kMelodyPrograms.size()))]
                              : dataByte(s.config.computerProgram);
    withMicrophoneClosed(c, [&] {
        programChangeTo(c, program);
        playMelody(c.engine.melodyNotes, {channelOf(s), level, noteMs(s, level)}, c.sound, c.random);
    });
    return true;
}

bool repeatMelody(DrillContext& c) {
    // An empty list means that no melody has been made yet, as a new one replaces the list only on
    // success.
    if (c.engine.melodyNotes.empty()) return false;
    const TrainerState& s = c.state;
    const int level = levelOf(s);
    withMicrophoneClosed(c, [&] {
        programChangeTo(c, dataByte(s.config.computerProgram));
        playMelody(c.engine.melodyNotes, {channelOf(s), level, noteMs(s, level)}, c.sound, c.random);
    });
    return true;
}

// ---- rhythm ----

void silencePatternNote(DrillContext& c) {
    // Lowering a note-on status by 16 gives the note-off status of the same channel, for example
    // 146 (0x92) becomes 130 (0x82). The block still holds the last pattern's status and note
    // here, so this must run before loadPattern overwrites them.
    const beatclock::BeatBlock& b = c.state.beatBlock;
    c.sound.noteOff(static_cast<std::uint8_t>((b.patternStatus.load() - 16) & 0xFF),
                    dataByte(b.patternNote.load() & 0x7F), 0);
}

bool newRhythm(DrillContext& c) {
    TrainerState& s = c.state;
    const ConfigBlock& cfg = s.config;
    const int level = levelOf(s);
    // Closed without the reopening that withMicrophoneClosed does, because the clock goes on
    // sounding the pattern after this function has returned.
    if (cfg.modeOf(DrillType::Rhythm) == InputMode::Microphone) c.devices.closeMicrophone();
    c.devices.killTapTimeout();
    silencePatternNote(c);

    const std::uint16_t drumNote =
        cfg.computerDrumRandom ? kRandomDrumNotes[c.random.below(static_cast<std::uint32_t>(kRandomDrumNotes.size()))]
                               : static_cast<std::uint16_t>(cfg.computerDrumNote & 0x7F);
    RhythmRequest request;
    request.level = level;
    request.unitMask = static_cast<std::uint32_t>(cfg.rhythmUnitMask[static_cast<std::size_t>(level)]);
    followRhythmBeats(s);  // the level may have moved since the last question (test, configuration)
    request.beats = s.beatBlock.beatsPerBar.load();
    // The random choice among custom patterns wins when both custom settings are on.
    request.source = cfg.rhythmCustomPatterns     ? RhythmSource::CustomRandom
                     : cfg.rhythmOneCustomPattern ? RhythmSource::CustomSelected
                                                  : RhythmSource::Random;
    request.selected = s.customPatternSelected;
    request.library = &s.patterns;
    request.editorUnits = c.engine.editorUnits;
    // Built in a local first. A refusal below returns before the stored pattern is replaced, so
    // repeatRhythm can still play the old one.
    RhythmPattern pattern = buildRhythm(request, c.random, c.engine.rhythmMemory);
    switch (pattern.problem) {
    case RhythmProblem::NoUnits: return refuse(c, kNoRhythmUnitText);
    case RhythmProblem::NoCustomPattern: return refuse(c, kNoCustomPatternText);
    case RhythmProblem::Silent: return refuse(c, kSilentRhythmText);
    case RhythmProblem::None: break;
    }

    // The clock may still be reading the previous pattern's notes: stop it before they change.
    beatclock::stopDrillClock(s.beatBlock, c.timers);
    c.engine.rhythm = std::move(pattern);
    RhythmSounds sounds;
    // At level 0 the status is fixed at 146, a note-on at channel index 2; the other levels use
    // the drum status from the state.
    sounds.status = level == 0 ? 146 : s.drumOnStatus;
    sounds.note = drumNote;
    sounds.velocity = static_cast<std::uint8_t>(std::min<std::uint16_t>(cfg.volume, 127));
    // Zero only at level 0, which is also the only level that supplies a list of event notes.
    // Other levels play the single drum note.
    sounds.notesFixed = static_cast<std::uint16_t>(level);
    sounds.window = s.window;
    if (level == 0) {
        // A long line from the melody generator gives each onset its own note.
        std::uint16_t classes = scaleMask(s, 0);
        Melody line =
            generateMelody(melodyRequest(s, 0, classes, 28, InputMode::Piano), c.random, c.engine.melodyMemory);
        // A scale that can't carry a melody must not stop a rhythm question, so the line is made
        // again from all twelve pitch classes.
        if (line.problem != MelodyProblem::None)
            line = generateMelody(melodyRequest(s, 0, 0x0FFF, 28, InputMode::Piano), c.random, c.engine.melodyMemory);
        // Cleared first so that a line shorter than the array leaves no notes of the previous
        // question behind it.
        c.engine.eventNotes.fill(0);
        for (std::size_t i = 0; i < line.notes.size() && i < c.engine.eventNotes.size(); ++i)
            c.engine.eventNotes[i] = static_cast<std::uint16_t>(line.notes[i] + 35);
        // The clock gets a pointer and reads through it while it runs, so the notes live in the
        // engine and not in a local array.
        sounds.eventNotes = c.engine.eventNotes.data();
        c.sound.noteOn(common::midi::programChangeStatus(channelOf(s) + 2),
                       cfg.randomTimbre ? kSteelGuitar : dataByte(cfg.computerProgram), kDefaultVelocity);
    }
    loadPattern(s.beatBlock, c.engine.rhythm, sounds);

    // "READ rhythm": the pattern is only shown, and the student taps it against the clicks.
    if (cfg.rhythmRead) return true;
    // The pattern is already stored and loaded at this point; a clock that doesn't start only ends
    // the question with a notice.
    if (!startPattern(s.beatBlock, c.timers, c.engine.tempo)) return refuse(c, kBeatClockFailedText);
    return true;
}

bool repeatRhythm(DrillContext& c) {
    TrainerState& s = c.state;
    if (c.engine.rhythm.length == 0) return false;
    beatclock::BeatBlock& b = s.beatBlock;
    silencePatternNote(c);
    moveBarToLastBeat(b);
    // When only clicks are sounding, the pattern is let through for this repeat. The revert flag
    // is stored before clicksOnly is cleared, so a clock that sees the pattern enabled also finds
    // the request to go back.
    if (b.clicksOnly.load() && !b.loopSilently.load()) {
        b.revertToClicksAtEnd.store(1);
        b.clicksOnly.store(0);
    }
    return startPattern(b, c.timers, c.engine.tempo);
}

// ---- intervals ----

IntervalPlayback intervalPlayback(const TrainerState& s, int level) {
    // Shared by the first playing and the repeat, so both follow the same rules. The values are
    // read at the time of the call, so a changed level or note duration also affects a repeat.
    return {channelOf(s), level, noteMs(s, level), s.intervalKind == IntervalKind::Harmonic,
            s.currentMode() == InputMode::Name};
}

bool newInterval(DrillContext& c) {
    const TrainerState& s = c.state;
    const int level = levelOf(s);
    const bool harmonic = s.intervalKind == IntervalKind::Harmonic;
    const auto li = static_cast<std::size_t>(level);
    const ConfigBlock& test = defaultConfig();
    IntervalRequest r;
    r.level = level;
    r.harmonic = harmonic;
    // During a test the intervals come from the default configuration, so the student's own
    // selection doesn't change what is asked. Outside a test the live selection applies. Twelve
    // bits are kept, one per interval size.
    r.mask = static_cast<std::uint16_t>((testRunning(s)
                                             ? (harmonic ? test.harmonicIntervalMask[li] : test.melodicIntervalMask[li])
                                             : liveIntervalMask(s.selections, s.config, harmonic, li)) &
                                        0x0FFF);
    r.firstNote = s.config.intervalFirstNote[li];
    r.direction = s.config.intervalDirection[li];
    r.mode = s.currentMode();
    r.voiceRange = s.config.voiceRange;
    // Each kind has its own memory and its own stored question, so switching between melodic and
    // harmonic leaves the other kind's question ready to repeat.
    IntervalMemory& memory = harmonic ? c.engine.harmonicMemory : c.engine.melodicMemory;
    IntervalQuestion q = generateInterval(r, c.random, memory);
    // Refused without a notice, and before the stored question is replaced.
    if (!q.valid) return refuse(c, nullptr);
    const auto programs = intervalPrograms(s.config.randomTimbre != 0, level, s.guitarPreference,
                                           dataByte(s.config.computerProgram), c.random, memory);
    // The programs are sent in order, so the last one is in effect when the notes begin. It is
    // stored with the question, and repeatInterval sends just that one to get the same timbre. The
    // list must not be empty.
    q.program = programs.back();
    (harmonic ? c.engine.harmonic : c.engine.melodic) = q;
    withMicrophoneClosed(c, [&] {
        for (std::uint8_t program : programs) programChangeTo(c, program);
        playInterval(q, intervalPlayback(s, level), c.sound);
    });
    c.screen.showPrompt(intervalPrompt(r.mode, harmonic, q.size, q.descending, q.first, flats(s)), !harmonic);
    return true;
}

bool repeatInterval(DrillContext& c) {
    const TrainerState& s = c.state;
    const IntervalQuestion& q = c.engine.interval(s.intervalKind);
    if (!q.valid) return false;
    withMicrophoneClosed(c, [&] {
        programChangeTo(c, dataByte(q.program));
        playInterval(q, intervalPlayback(s, levelOf(s)), c.sound);
    });
    return true;
}

// ---- chords ----

ChordPlayback chordPlayback(const TrainerState& s, int level, bool replay) {
    const bool name = s.currentMode() == InputMode::Name;
    ChordPlayback p;
    p.channel = channelOf(s);
    p.noteMs = noteMs(s, level);
    p.volume = s.config.volume;
    // One setting has two meanings: with Name input it plays the chord as an arpeggio, with the
    // other modes it selects the create task below. A replay while the microphone is in use drops
    // the arpeggio.
    p.arpeggio = s.chordArpeggio && name && !(replay && s.usesMicrophone());
    p.createMode = s.chordArpeggio && !name;
    p.bassGiven = s.config.chordMelodyVoice != 0;
    return p;
}

bool newChord(DrillContext& c) {
    const TrainerState& s = c.state;
    const int level = levelOf(s);
    ChordRequest r;
    r.level = level;
    const auto li = static_cast<std::size_t>(level);
    // As with intervals, a test takes the default configuration's chords and ordinary practice the
    // live selection. The mask keeps bits 0 to 29.
    r.mask = (testRunning(s) ? static_cast<std::uint32_t>(defaultConfig().chordMask[li])
                             : liveChordMask(s.selections, s.config, li)) &
             0x3FFFFFFFu;
    r.guitar = s.guitarPreference;
    r.rootFixed = s.config.chordRootFixed != 0;
    r.randomTimbre = s.config.randomTimbre != 0;
    r.mode = s.currentMode();
    // Must agree with createMode in chordPlayback, or the chord would be generated for one task
    // and played for the other.
    r.createMode = s.chordArpeggio && r.mode != InputMode::Name;
    r.voiceRange = s.config.voiceRange;
    ChordQuestion chord = generateChord(r, s.chords, c.random, c.engine.chordMemory);
    if (!chord.valid) return refuse(c, nullptr);
    c.engine.chord = chord;
    const auto programs =
        chordPrograms(r.randomTimbre, level, channelOf(s), dataByte(s.config.computerProgram), c.random);
    const ChordPlayback playback = chordPlayback(s, level, false);
    withMicrophoneClosed(c, [&] {
        for (const ProgramChange& pc : programs) c.sound.noteOn(pc.status, pc.program, kDefaultVelocity);
        playChord(chord, playback, c.sound);
    });
    // The index counts within one of two tables, so the chord's guitar flag has to choose the same
    // table the generator used.
    const auto& record = (chord.guitar ? s.chords.guitar : s.chords.piano)[static_cast<std::size_t>(chord.index)];
    // The prompt names the given note, the lowest when the bass is given and the highest
    // otherwise. The rest are to be added, so a chord of four notes asks for 3. A valid chord must
    // have at least one note, as both iterators are dereferenced.
    const auto [low, high] = std::minmax_element(chord.notes.begin(), chord.notes.end());
    c.screen.showPrompt(chordPrompt(r.mode, r.createMode, static_cast<int>(chord.notes.size()) - 1, playback.bassGiven,
                                    playback.bassGiven ? *low : *high, record.name, flats(s)),
                        r.createMode);
    return true;
}

bool repeatChord(DrillContext& c) {
    if (!c.engine.chord.valid) return false;
    const TrainerState& s = c.state;
    withMicrophoneClosed(c, [&] { playChord(c.engine.chord, chordPlayback(s, levelOf(s), true), c.sound); });
    return true;
}

void flashQuestionMark(DrillContext& c) {
    // Skipped while the program is busy. Otherwise the mark is shown, hidden and shown again, so
    // it ends up visible.
    if (c.state.busy) return;
    c.screen.drawQuestionMark(true);
    c.sound.pause(100);
    c.screen.drawQuestionMark(false);
    c.sound.pause(100);
    c.screen.drawQuestionMark(true);
}

}  // namespace

// Reloads the scale when the melody drill is entered or its level changes, and otherwise keeps the
// student's choices. Drill and level are recorded for other drills too, so a chord question in
// between makes the next melody question start from the scale again. The engine's initial level of
// -1 matches no real level, which forces the first load.
void followMelodyNameSelection(DrillEngine& engine, const TrainerState& s) {
    const int level = s.currentLevel() < kLevelCount ? s.currentLevel() : kDefaultLevel;
    if (s.drillType == DrillType::Melody &&
        (engine.melodyNameDrill != DrillType::Melody || engine.melodyNameLevel != level))
        engine.melodyNameMask = scaleMask(s, level);
    engine.melodyNameDrill = s.drillType;
    engine.melodyNameLevel = level;
}

bool newQuestion(DrillContext& c) {
    TrainerState& s = c.state;
    // Set before the maker runs, because refuse clears it when nothing can be asked.
    s.questionPending = true;
    const DrillType drill = s.drillType;
    beginQuestion(c.engine.answers);
    // Both selections are brought up to date before the switch, since the makers read the masks
    // directly.
    followConfiguredSelections(s.selections, s.config);
    followMelodyNameSelection(c.engine, s);
    c.screen.forgetAnswer();
    if (s.currentMode() == InputMode::Notation && drill != DrillType::Rhythm) c.screen.clearWrittenAnswer();
    bool asked = false;
    switch (drill) {
    case DrillType::Melody: asked = newMelody(c); break;
    case DrillType::Rhythm: asked = newRhythm(c); break;
    case DrillType::Intervals: asked = newInterval(c); break;
    case DrillType::Chords: asked = newChord(c); break;
    }
    if (!asked) return false;
    // Runs only for a question that was really asked, so a refused one never enters the answer
    // state.
    questionAsked(c.engine.answers, drill, s.intervalKind == IntervalKind::Harmonic);
    c.screen.questionReady(drill);
    flashQuestionMark(c);
    return true;
}

// Leaves the answer state and the pending flag alone, so hearing a question again doesn't start a
// new one.
bool repeatQuestion(DrillContext& c) {
    switch (c.state.drillType) {
    case DrillType::Melody: return repeatMelody(c);
    case DrillType::Rhythm: return repeatRhythm(c);
    case DrillType::Intervals: return repeatInterval(c);
    case DrillType::Chords: return repeatChord(c);
    }
    return false;
}

}  // namespace trainer::drills
