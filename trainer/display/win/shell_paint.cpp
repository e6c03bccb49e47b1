// The shell's paint hook (trainer/display/win/display_hooks.h): the main screen as the trainer's state
// describes it. This is the one place where the display reads TrainerState; everything it draws
// is given to the display's own entry, paintMainScreen(HDC, DisplayState&, MainScreenView).
#include "trainer/display/win/display_hooks.h"
#include "trainer/display/win/trainer_view.h"

#include "trainer/display/win/main_screen_paint.h"
#include "trainer/display/win/microphone_panel_paint.h"
#include "trainer/model/melody_hints.h"
#include "trainer/sound/note_output.h"

#include "common/win/gdi_guard.h"

#include <algorithm>

namespace trainer {

namespace {

// The microphone's controls: the rhythm drill's level column and threshold slider, or the panel of
// the pitch drills with its knobs at the configured threshold and gain.
void drawMicrophoneSurfaces(HDC dc, const TrainerState& s) {
    auto& display = *s.display;
    const display::Painter p(dc, display.colours);
    if (s.drillType == DrillType::Rhythm) {
        display::drawRhythmMicrophoneControls(p, display::micThresholdSlider(s.config.micThreshold));
        return;
    }
    display.micPanel.filter.value = std::clamp<int>(s.config.micThreshold, 0, display::kKnobMaximum);
    display.micPanel.volume.value = std::clamp<int>(s.config.micGain, 0, display::kKnobMaximum);
    display::drawMicrophonePanel(p, display.micPanel);
}

}  // namespace

display::MainScreenView display::mainScreenView(const TrainerState& s) {
    display::MainScreenView view;
    auto& a = view.area;
    a.drill = s.drillType;
    a.mode = s.currentMode();
    const int level = s.currentLevel() < kLevelCount ? s.currentLevel() : kDefaultLevel;
    const auto l = static_cast<std::size_t>(level);
    a.level = level;
    a.testRunning = s.noteOutput && s.noteOutput->testMode != 0;
    a.waveInPresent = s.waveInPresent;
    a.accidentals = s.config.flats ? display::Accidentals::Flats : display::Accidentals::Sharps;
    a.createTask = (a.drill == DrillType::Intervals && s.intervalKind == IntervalKind::Melodic) ||
                   (a.drill == DrillType::Chords && s.chordArpeggio);
    switch (a.drill) {
    case DrillType::Melody: a.expectedNotes = s.config.melodyNoteCount[l]; break;
    case DrillType::Intervals: a.expectedNotes = 2; break;
    default: break;
    }
    a.placeholders = display::notationPlaceholderCount(a.drill, s.config.melodyNoteCount[l], 0);
    // Once a question of this drill is asked, its own notes (a custom melody's length, a chord's
    // notes) give the slots.
    if (const auto& q = s.display->questionSlots; q && q->drill == a.drill) {
        a.expectedNotes = q->names;
        a.placeholders = q->staff;
    }
    // Name input: the selection the questions are drawn from.
    a.names.melodyKey = s.config.melodyKey[l];
    a.names.accidentals = a.accidentals;
    switch (a.drill) {
    case DrillType::Melody: a.names.selection = s.display->melodyNameMask; break;
    case DrillType::Intervals:
        a.names.selection = liveIntervalMask(s.selections, s.config, s.intervalKind == IntervalKind::Harmonic, l);
        break;
    case DrillType::Chords: a.names.selection = liveChordMask(s.selections, s.config, l); break;
    case DrillType::Rhythm: break;
    }
    // The names of the list the chords questions are drawn from (and named by on the prompt and
    // the score panel): the guitar chords when the guitar was chosen last.
    const auto& chords = s.guitarPreference ? s.chords.guitar : s.chords.piano;
    for (std::size_t i = 0; i < a.names.chordNames.size() && i < chords.size(); ++i)
        a.names.chordNames[i] = chords[i].name;
    view.testLabelRed = a.testRunning;
    view.pressedButton = s.display->pressedButton;
    view.pcSpeaker = s.noteOutput && s.noteOutput->useMidi == 0;
    const auto& d = *s.display;
    a.markers = d.markers;
    a.hints = melodyHintPitches(s);  // follows the level, the scale and the input at every paint
    a.enteredNames = d.enteredNames;
    a.givenPitches = d.givenPitches;
    a.title = d.title;
    a.answeredPitches = d.answeredPitches;
    a.writtenUnits = d.writtenUnits;
    // The rhythm panel: the clock's switches as the BeatBlock holds them; the sliders are the
    // display's own; the beats per bar are the rhythm level's.
    const auto& clock = s.beatBlock;
    a.beatsPerBar = s.rhythmBeats();  // the rhythm level's, also before its next question
    a.rhythm.metronomeOn = clock.metronomeOn.load() != 0;
    a.rhythm.readBox = s.config.rhythmRead != 0 || (s.config.rhythmRepeatSteadily != 0 && s.config.rhythmMuted != 0);
    a.rhythm.tapLineShown = s.busy == 0;
    return view;
}

void paintMainScreen(HDC dc, const TrainerState& s) {
    if (!s.display) {
        common::win::GdiObject<HBRUSH> background(CreateSolidBrush(RGB(155, 160, 154)));
        const RECT client{0, 0, kClientWidth, kClientHeight};
        FillRect(dc, &client, background.get());
        return;
    }
    auto& display = *s.display;
    // The click-volume slider starts at the configured velocity (once: then it stays where the
    // student puts it, as the tempo slider does).
    display::ensureRhythmPanelStarted(display.rhythmPanel, s.config.rhythmPanelSlider);
    auto view = display::mainScreenView(s);
    if (view.area.mode == InputMode::Microphone)
        view.area.drawOtherSurfaces = [&](HDC surface) { drawMicrophoneSurfaces(surface, s); };
    display::followInputSurface(display, view.area.drill, view.area.mode);
    if (view.area.mode == InputMode::Guitar) display::setFretHintPitches(display.fretboard, view.area.hints);
    // The first paint draws the frame; the intro or the greeting that follows it draws the rest
    // (playFirstPaintShow).
    if (!s.firstPaintDone) {
        display::paintScreenFrame(dc, display, view.area.level, view.testLabelRed, view.pressedButton);
        return;
    }
    // With custom patterns the drill engine marks the current pattern's units instead.
    const bool customPatterns = s.config.rhythmCustomPatterns != 0 || s.config.rhythmOneCustomPattern != 0;
    if (view.area.drill == DrillType::Rhythm && view.area.mode == InputMode::Notation && !customPatterns)
        display.unitMarks =
            static_cast<display::UnitMarks>(s.config.rhythmUnitMask[static_cast<std::size_t>(view.area.level)]) &
            display::kAllUnits;
    display::paintMainScreen(dc, display, view);
    if (s.busy && display.scorePanel) display::drawScorePanel(dc, display, *display.scorePanel);
}

}  // namespace trainer
