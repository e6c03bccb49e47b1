// The answer side on Win32: Enter, the keys 2..8, the answers handed over by the mouse handlers,
// the test button, "SHOW" and the test blink. Grading and what follows an answer are the drill
// engine's (answer_flow.h, test_run.h); this file gives them the window to draw on, the
// program's voice comments and the main window's test controls.
#include <windows.h>

#include <string>
#include <vector>

#include "trainer/drills/answer_flow.h"
#include "trainer/drills/test_run.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/sound/note_output.h"

#include "trainer/display/name_buttons.h"
#include "trainer/display/note_names.h"
#include "trainer/display/win/main_screen_paint.h"
#include "trainer/display/win/rhythm_writer_paint.h"
#include "trainer/display/win/staff_paint.h"
#include "trainer/display/win/surface_input.h"

namespace trainer::drills {

namespace {

// The test label in the blink's colour: red, or the label's own.
void drawTestLabelIn(HDC dc, display::DisplayState& d, BlinkColour colour) {
    // The normal colour is looked up at every draw, so the blink returns to whatever the display's
    // colours hold at that moment.
    display::drawTestLabel(dc, d, colour == BlinkColour::Red ? display::Rgb{192, 0, 0} : d.colours.fixedAt(9));
}

// Staff notes, entered names and rhythm units are first recorded in the display state and then
// drawn. The verdict goes straight to the painter and is not recorded here.
class WindowAnswerScreen final : public AnswerScreen {
public:
    explicit WindowAnswerScreen(TrainerState& state) : s_(state) {}

    void clearAnswerLine() override {
        // An empty text clears the line, through the same painter that writes the verdict.
        drawOnWindow(s_, [](HDC dc, display::DisplayState& d) { display::drawAnswerLine(dc, d, "", display::kWhite); });
    }
    void drawVerdict(std::string_view text, VerdictColour c) override {
        drawOnWindow(s_, [&](HDC dc, display::DisplayState& d) {
            display::drawAnswerLine(dc, d, text, display::Rgb{c.red, c.green, c.blue});
        });
    }
    void markNote(NoteMark where, int slot, int midi) override {
        if (!s_.display) return;
        auto& d = *s_.display;
        switch (where) {
        case NoteMark::Staff: {
            if (slot < 0) return;
            auto& answered = d.answeredPitches;
            // The list grows just far enough to hold the slot, and -1 stands for a slot without an
            // answer. With one entry and slot 3 the size becomes 4, and entries 1 and 2 hold -1.
            if (answered.size() <= static_cast<std::size_t>(slot))
                answered.resize(static_cast<std::size_t>(slot) + 1, -1);
            answered[static_cast<std::size_t>(slot)] = midi;
            drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) {
                const display::Painter p(dc, ds.colours);
                // The painter gets the whole list, not just the new note, so the answered notes
                // are drawn together; the last argument tells it whether they form a chord.
                display::drawAnswerNotes(p, ds.notation.columns, ds.answeredPitches, 0, accidentalsOf(s_),
                                         s_.drillType == DrillType::Chords);
            });
            break;
        }
        case NoteMark::AnswerLine: {
            if (slot < 0) return;
            const std::string name = display::pitchClassName(midi, accidentalsOf(s_));
            auto& names = d.enteredNames;
            // Skipped slots become empty strings. Unlike the staff, only the new name is drawn
            // afterwards.
            if (names.size() <= static_cast<std::size_t>(slot)) names.resize(static_cast<std::size_t>(slot) + 1);
            names[static_cast<std::size_t>(slot)] = name;
            drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) { display::drawAnswerName(dc, ds, slot, name); });
            break;
        }
        case NoteMark::Surface:
            // The slot plays no part here: the marker is placed by drill, input mode and pitch.
            drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) {
                display::showMarker(dc, ds, s_.drillType, s_.currentMode(), midi);
            });
            break;
        }
    }
    void markRhythmUnit(int beat, int unit) override {
        // A negative beat has to be refused before the casts below, which would turn it into a
        // huge index. Beats passed over are filled with -1.
        if (!s_.display || beat < 0) return;
        auto& units = s_.display->writtenUnits;
        if (units.size() <= static_cast<std::size_t>(beat)) units.resize(static_cast<std::size_t>(beat) + 1, -1);
        units[static_cast<std::size_t>(beat)] = unit;
        drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) {
            const display::Painter p(dc, ds.colours);
            display::drawWrittenUnit(p, beat, unit);
        });
    }

private:
    TrainerState& s_;
};

// The spoken comments, with MIDI input closed while one plays.
class ProgramVoice final : public AnswerVoice {
public:
    explicit ProgramVoice(TrainerState& state) : s_(state) {}
    void praise() override { speak(&sound::NoteOutput::playPraise); }
    void reproach() override { speak(&sound::NoteOutput::playReproach); }

private:
    // Both comments share this path, so closing and reopening MIDI input stay paired. Without a
    // note output or the program's actions nothing is said and the input is left as it was.
    void speak(void (sound::NoteOutput::*comment)()) {
        if (!s_.noteOutput || !s_.actions) return;
        s_.actions->closeMidiIn();
        (s_.noteOutput->*comment)();
        s_.actions->openMidiIn();
    }
    TrainerState& s_;
};

class ProgramTestScreen final : public TestScreen {
public:
    explicit ProgramTestScreen(TrainerState& state) : s_(state) {}
    // The flag is not passed on, because refreshMenus takes no argument. startTest, stopTest and
    // endTest all set the test's running flag before they call this.
    void setTestMenus(bool) override {
        if (s_.actions) s_.actions->refreshMenus();
    }
    void setTestBlink(bool on) override {
        if (on) {
            // With no callback the ticks reach the window as timer messages. At 300 ms a tick, a
            // full cycle of red and normal takes 600 ms.
            SetTimer(mainWindow(s_), kTestBlinkTimer, 300, nullptr);
            return;
        }
        // The timer is stopped before the label is drawn for the last time. Stop yields the normal
        // colour whatever the phase was.
        KillTimer(mainWindow(s_), kTestBlinkTimer);
        const BlinkColour colour = testBlink(s_.drillSession->blink, BlinkEvent::Stop);
        drawOnWindow(s_, [colour](HDC dc, display::DisplayState& d) { drawTestLabelIn(dc, d, colour); });
    }
    void redrawForDrill() override {
        if (s_.actions) s_.actions->redrawScreen();
    }
    void setArrowCursor() override {
        if (s_.actions) s_.actions->setArrowCursor();
    }
    void showScorePanel() override { showScore(s_); }

private:
    TrainerState& s_;
};

// Builds the ports on the stack around one call, so `run` must not keep the context or a reference
// into it. Its result must convert to bool, which is why handlers with nothing to report still
// return a value.
template <class Run>
bool withAnswerContext(TrainerState& state, Run run) {
    return withContext(state, [&](DrillContext& drill) {
        WindowAnswerScreen screen(state);
        ProgramVoice voice(state);
        ProgramTestScreen test(state);
        AnswerContext context{drill, screen, voice, test};
        return run(context);
    });
}

// A mouse button is held: Enter waits for it.
bool mouseButtonHeld() { return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0; }

// The score panel's top line: the current question's answer.
void describeAnswer(const TrainerState& s, display::ScorePanelView& view) {
    const DrillEngine& e = drillEngine(s);
    const auto acc = accidentalsOf(s);
    switch (s.drillType) {
    case DrillType::Melody:
        // Melody notes are held in the internal numbering and need converting; interval and chord
        // notes below are named as they are.
        for (int note : e.melodyNotes)
            view.melodyNames.push_back(std::string(display::pitchClassName(midiFromInternal(note), acc)));
        break;
    case DrillType::Rhythm: view.rhythmUnits = e.rhythm.units; break;
    case DrillType::Intervals: {
        const IntervalQuestion& q = e.interval(s.intervalKind);
        // Without a valid question the answer text stays empty.
        if (!q.valid) break;
        // Interval names are indexed from 0 while sizes start at 1: size 7 is name 6. answerName
        // adds the one back.
        if (s.currentMode() == InputMode::Name) view.answerText = display::intervalName(q.size - 1);
        else
            view.answerText = std::string(display::pitchClassName(q.first, acc)) + "  " +
                              std::string(display::pitchClassName(q.second, acc));
        break;
    }
    case DrillType::Chords: {
        if (!e.chord.valid) break;
        const auto& records = e.chord.guitar ? s.chords.guitar : s.chords.piano;
        // The index is checked before it reaches the name table. A chord outside the table, or any
        // input mode but Name, falls through to the list of its notes.
        if (s.currentMode() == InputMode::Name && e.chord.index >= 0 && e.chord.index < kChordCount) {
            view.answerText = records[static_cast<std::size_t>(e.chord.index)].name;
            break;
        }
        // The separator goes before every note but the first, so three notes give two gaps.
        for (std::size_t k = 0; k < e.chord.notes.size(); ++k)
            view.answerText += (k ? "  " : "") + std::string(display::pitchClassName(e.chord.notes[k], acc));
        break;
    }
    }
}

}  // namespace

// toggleTest reports nothing, so the constant result only satisfies withAnswerContext.
void startOrStopTest(TrainerState& state) {
    withAnswerContext(state, [](AnswerContext& c) {
        toggleTest(c);
        return true;
    });
}

void showScore(TrainerState& state) {
    if (!state.display) return;
    // From here the answer handlers that check `busy` return at once, and startTest refuses to
    // begin.
    state.busy = 1;
    // No blink ticks are produced while the panel is up, even if a test is still running.
    KillTimer(mainWindow(state), kTestBlinkTimer);
    const AnswerState& answers = drillEngine(state).answers;
    display::ScorePanelView view;
    view.correct = answers.today.correct;
    view.wrong = answers.today.wrong;
    view.lastTestLevels = state.lastTestLevels;
    // During a test the answer is left out, since the panel would otherwise give away the question
    // being graded. endTest clears the running flag before it shows the panel, so the final score
    // does include it.
    if (!testRunning(drillEngine(state))) describeAnswer(state, view);
    // The display state keeps its own copy, because `view` ends with this call.
    state.display->scorePanel = view;
    drawOnWindow(state, [&](HDC dc, display::DisplayState& d) { display::drawScorePanel(dc, d, view); });
}

// Enter grades what was chosen or sounded before it. The note comes from the output's currentNote,
// in the internal numbering: melody takes it unchanged, intervals and chords want MIDI numbers.
void evaluateAnswer(TrainerState& state) {
    if (state.busy || !state.noteOutput) return;
    const int internal = state.noteOutput->currentNote;
    switch (state.drillType) {
    case DrillType::Melody:
        if (mouseButtonHeld()) return;
        withAnswerContext(state, [&](AnswerContext& c) { return answerMelodyNote(c, internal); });
        break;
    case DrillType::Intervals:
    case DrillType::Chords:
        withAnswerContext(state, [&](AnswerContext& c) {
            // In Name mode currentNote is not used; the answer is the name that chooseName left in
            // the engine.
            if (state.currentMode() == InputMode::Name) return answerChosenName(c);
            if (state.drillType == DrillType::Intervals) return answerIntervalNote(c, midiFromInternal(internal));
            return answerChordNote(c, midiFromInternal(internal));
        });
        break;
    case DrillType::Rhythm: evaluateTappedRhythm(state); break;
    }
}

// Takes the size in semitones directly, whereas answerName starts from an item counted from 0.
void answerInterval(TrainerState& state, int semitones) {
    if (state.busy || state.drillType != DrillType::Intervals) return;
    withAnswerContext(state, [&](AnswerContext& c) { return answerIntervalName(c, semitones); });
}

// The question number travels with the pitch so that the engine can tell which question it was
// meant for. Only the melody drill needs the internal numbering.
void answerPitch(TrainerState& state, int midi, std::uint32_t question) {
    if (state.busy) return;
    withAnswerContext(state, [&](AnswerContext& c) {
        switch (state.drillType) {
        case DrillType::Melody: return answerMelodyNote(c, internalFromMidi(midi), question);
        case DrillType::Intervals: return answerIntervalNote(c, midi, question);
        case DrillType::Chords: return answerChordNote(c, midi, question);
        // A pitch is no answer to a rhythm question, so the result is false and nothing is graded.
        case DrillType::Rhythm: break;
        }
        return false;
    });
}

// The meaning of `item` depends on the drill: a MIDI note for melody, an interval counted from 0
// (item 0 is one semitone), or a chord index.
void answerName(TrainerState& state, int item) {
    if (state.busy) return;
    withAnswerContext(state, [&](AnswerContext& c) {
        switch (state.drillType) {
        case DrillType::Melody: return answerMelodyNote(c, internalFromMidi(item));
        case DrillType::Intervals: return answerIntervalName(c, item + 1);
        case DrillType::Chords: return answerChordName(c, item);
        case DrillType::Rhythm: break;
        }
        return false;
    });
}

// Grades nothing and only stores the choice where evaluateAnswer will look: the output's
// currentNote for melody, the engine for intervals and chords. The offsets must match those in
// answerName, or Enter and the right button would grade the same name differently.
void chooseName(TrainerState& state, int item) {
    switch (state.drillType) {
    case DrillType::Melody:
        if (state.noteOutput) state.noteOutput->currentNote = static_cast<std::uint16_t>(internalFromMidi(item));
        break;
    case DrillType::Intervals: chooseName(drillEngine(state), item + 1); break;
    case DrillType::Chords: chooseName(drillEngine(state), item); break;
    case DrillType::Rhythm: break;
    }
}

void answerRhythmUnit(TrainerState& state, int unit) {
    if (state.busy) return;
    // The context argument selects the engine's overload, so this is not a recursive call.
    withAnswerContext(state, [&](AnswerContext& c) { return answerRhythmUnit(c, unit); });
}

void rhythmUnitReleased(TrainerState& state) {
    if (state.busy) return;
    withAnswerContext(state, [](AnswerContext& c) { return rhythmUnitReleased(c); });
}

std::uint32_t currentQuestion(const TrainerState& state) { return answeringQuestion(drillEngine(state)); }

// Needs a drill session: the phase lives there and so carries over from one timer message to the
// next.
void blinkTestLabel(TrainerState& state) {
    const BlinkColour colour = testBlink(state.drillSession->blink, BlinkEvent::Tick);
    drawOnWindow(state, [colour](HDC dc, display::DisplayState& d) { drawTestLabelIn(dc, d, colour); });
}

// Returns the answer flow's own result, so the caller learns whether the verdict was graded.
bool judgeTappedRhythm(TrainerState& state, bool right) {
    return withAnswerContext(state, [&](AnswerContext& c) { return rhythmTapsJudged(c, right); });
}

}  // namespace trainer::drills
