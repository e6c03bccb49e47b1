// The rhythm drill's answer on Win32: taps (Space, F12, MIDI drum keys), the tap time-out on window
// timer 129, Enter's evaluation, Delete, F5 and F6, the beat clock's messages, and the rhythm
// panel's controls over the clock. The tap state machine is trainer/sound/rhythm_taps.h; this file
// carries out what it asks for on the screen and the devices, and hands verdicts to the answer flow.
#include <windows.h>
#include <mmsystem.h>

#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/drills/win/rhythm_entries.h"
#include "trainer/model/bar_beats.h"
#include "trainer/sound/note_output.h"
#include "trainer/sound/rhythm_taps.h"

#include "trainer/display/win/rhythm_panel_paint.h"
#include "trainer/display/win/rhythm_writer_paint.h"

namespace trainer::drills {

namespace {

// Taps are timed on the multimedia clock, the clock the beat clock stamps its start with.
std::uint32_t now() { return timeGetTime(); }

sound::TapSettings tapSettings(const TrainerState& s) {
    sound::TapSettings t;
    t.drill = s.drillType;
    t.input = s.currentMode();
    t.busy = s.busy != 0;
    t.readRhythm = s.config.rhythmRead != 0;
    t.level = s.currentLevel() < kLevelCount ? s.currentLevel() : kDefaultLevel;
    return t;
}

// The tap line is drawn only where it is shown: the rhythm drill's Drum and Microphone inputs.
bool tapLineShown(const TrainerState& s) {
    return s.display && !s.busy && s.drillType == DrillType::Rhythm && s.currentMode() != InputMode::Notation;
}

template <class Draw>
void drawTapLine(TrainerState& s, Draw draw) {
    if (tapLineShown(s)) drawOnWindow(s, draw);
}

void startTapTimeout(TrainerState& s) {
    SetTimer(mainWindow(s), kTapTimeoutTimer, sound::kTapTimeoutPeriodMs, nullptr);
    s.uiTimerId = kTapTimeoutTimer;
}

void killTapTimeout(TrainerState& s) {
    KillTimer(mainWindow(s), kTapTimeoutTimer);
    if (s.uiTimerId == kTapTimeoutTimer) s.uiTimerId = 0;
}

void releasePatternNote(TrainerState& s) {
    if (s.noteOutput)
        s.noteOutput->noteOff(s.drumOffStatus, static_cast<std::uint8_t>(s.beatBlock.patternNote.load() & 0x7F), 0);
}

// The pattern's markers (and the READ box when only clicks are heard) along the tap line.
void redrawPatternLine(TrainerState& s) {
    const sound::TapState& t = s.taps;
    drawTapLine(s, [&](HDC dc, display::DisplayState& d) {
        display::clearTapMarks(dc, d);
        display::drawPatternMarkers(dc, d, drillEngine(s).rhythm.steps, t.patternLength, t.pixelsPerTick);
        if (s.config.rhythmRead || (s.config.rhythmRepeatSteadily && s.config.rhythmMuted))
            display::drawReadBox(dc, d, s.beatBlock.beatsPerBar.load(), drillEngine(s).rhythm.units);
    });
}

void apply(TrainerState& s, const sound::TapResult& r) {
    if (r.soundMyDrum && s.noteOutput) s.noteOutput->noteOn(s.drumOnStatus, dataByte(s.config.myDrumNote), 127);
    if (r.clearLine) drawTapLine(s, [](HDC dc, display::DisplayState& d) { display::clearTapMarks(dc, d); });
    if (r.showStroke && s.display && s.currentMode() == kDrum)
        drawTapLine(s, [&](HDC dc, display::DisplayState& d) { display::drawDrumHit(dc, d, r.strokeNumber); });
    if (r.drawMark) drawTapLine(s, [&](HDC dc, display::DisplayState& d) { display::drawTapMark(dc, d, r.markX); });
    if (r.startTimeout) startTapTimeout(s);
}

void apply(TrainerState& s, const sound::TapLineChange& c) {
    if (!c.applied) return;
    if (c.killTimeout) killTapTimeout(s);
    if (c.releasePatternNote) releasePatternNote(s);
    if (c.clearLine) drawTapLine(s, [](HDC dc, display::DisplayState& d) { display::clearTapMarks(dc, d); });
    if (c.replayPattern) repeatQuestion(s);
    if (c.redrawLine) redrawPatternLine(s);
}

void apply(TrainerState& s, const sound::ClockChange& c) {
    if (c.releasePatternNote) releasePatternNote(s);
    if (c.timerFailed) MessageBeep(MB_ICONEXCLAMATION);
}

std::uint32_t tickMs(const TrainerState& s) { return 5000 / (drillEngine(s).tempo ? drillEngine(s).tempo : 100); }

}  // namespace

void rhythmQuestionAsked(TrainerState& s) {
    const RhythmPattern& pattern = drillEngine(s).rhythm;
    sound::prepareTaps(s.taps, pattern.steps, static_cast<std::uint16_t>(pattern.length));
    s.taps.tickMs = tickMs(s);
    killTapTimeout(s);
    drawTapLine(s, [](HDC dc, display::DisplayState& d) { display::clearTapMarks(dc, d); });
    // A pattern that is only read is shown at once; a played one when it has ended.
    if (s.config.rhythmRead) redrawPatternLine(s);
    // With custom patterns the writer offers the units of this pattern.
    if (s.display && (s.config.rhythmCustomPatterns || s.config.rhythmOneCustomPattern)) {
        const auto marks = static_cast<display::UnitMarks>(writerUnitMask(true, 0, pattern.units)) & display::kAllUnits;
        s.display->unitMarks = marks;
        if (!s.busy && s.currentMode() == InputMode::Notation)
            drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
                display::drawRhythmUnitButtons(display::Painter(dc, d.colours), marks);
            });
    }
}

void tap(TrainerState& s) {
    if (s.busy) return;
    apply(s, sound::tap(s.taps, s.beatBlock, tapSettings(s), now()));
}

void evaluateTappedRhythm(TrainerState& s) {
    if (s.busy || s.taps.repeating) return;
    const sound::TapEvaluation result = sound::evaluateTaps(s.taps, s.beatBlock, tapSettings(s));
    if (result.killTimeout) killTapTimeout(s);
    if (!result.judged) return;
    drawTapLine(s, [&](HDC dc, display::DisplayState& d) {
        display::drawEvaluationMarks(dc, d, result.marks);
        // The stick of the last tap comes back to rest with the answer.
        if (s.currentMode() == kDrum) display::drawDrumRelease(dc, d);
    });
    judgeTappedRhythm(s, result.right);
}

void tapTimeout(TrainerState& s) {
    switch (sound::checkTapTimeout(s.taps, s.beatBlock, tapSettings(s), now())) {
    case sound::TimeoutAction::None:
    case sound::TimeoutAction::NewPass: break;
    case sound::TimeoutAction::Evaluate:
        killTapTimeout(s);
        evaluateTappedRhythm(s);
        break;
    }
}

void eraseTaps(TrainerState& s) { apply(s, sound::eraseTaps(s.taps, s.beatBlock)); }

void toggleRepeatSteadily(TrainerState& s) {
    const sound::TapLineChange change = sound::toggleRepeating(s.taps, s.beatBlock, tapSettings(s));
    if (change.applied) {
        s.config.rhythmRepeatSteadily = s.taps.repeating ? 1 : 0;
        s.config.rhythmMuted = s.taps.muted ? 1 : 0;
    }
    apply(s, change);
}

void toggleMuted(TrainerState& s) {
    const sound::TapLineChange change = sound::toggleMuted(s.taps, s.beatBlock, tapSettings(s));
    if (change.applied) s.config.rhythmMuted = s.taps.muted ? 1 : 0;
    apply(s, change);
}

void onBeatClockNote(TrainerState& s, UINT message, WPARAM noteIndex) {
    if (s.busy || s.currentMode() != kDrum || s.drillType != DrillType::Rhythm || s.beatBlock.loopSilently.load())
        return;
    drawTapLine(s, [&](HDC dc, display::DisplayState& d) {
        if (message == 1471) display::drawDrumHit(dc, d, static_cast<int>(noteIndex));
        else display::drawDrumRelease(dc, d);
    });
}

void patternEnded(TrainerState& s) { redrawPatternLine(s); }

void rhythmPanelEvent(TrainerState& s, const display::RhythmPanelEvent& event) {
    beatclock::win::WinmmTimerService timers(metronom, &s.beatBlock);
    switch (event.kind) {
    case display::RhythmPanelEvent::Kind::None: break;
    case display::RhythmPanelEvent::Kind::Tempo:
        drillEngine(s).tempo = static_cast<std::uint32_t>(event.value);
        apply(s, sound::setTempo(s.taps, s.beatBlock, timers, drillEngine(s).tempo));
        break;
    case display::RhythmPanelEvent::Kind::ClickVelocity:
        s.beatBlock.clickVelocity.store(static_cast<std::uint16_t>(event.value));
        if (event.released && s.beatBlock.metronomeOn.load())
            apply(s, sound::setTempo(s.taps, s.beatBlock, timers, drillEngine(s).tempo));
        break;
    case display::RhythmPanelEvent::Kind::Metronome:
        apply(s, sound::setMetronome(s.beatBlock, timers, event.value != 0, s.config.rhythmRead != 0, tickMs(s)));
        break;
    case display::RhythmPanelEvent::Kind::Beats:
        apply(s, sound::setBeatsPerBar(s.beatBlock, timers, chooseBeatsPerBar(s, event.value), tickMs(s)));
        // Random patterns follow the bar: a new one of the new length.
        if (!s.config.rhythmCustomPatterns && !s.config.rhythmOneCustomPattern) newQuestion(s);
        break;
    }
}

}  // namespace trainer::drills
