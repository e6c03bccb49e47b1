// The microphone on Win32: each filled buffer (MM_WIM_DATA) goes to the pitch detector in the
// melody, interval and chord drills and to the onset detector in the rhythm drill; the results are
// drawn on the microphone panel, a held note or "EVALUATE" grades the sung note through the answer
// flow, and a sung syllable is a tap. The analysis is trainer/sound's (pitch_detector.h,
// onset_detector.h, sung_evaluation.h); this file carries it out on the window and the device.
#include <windows.h>
#include <mmsystem.h>

#include <optional>
#include <vector>

#include "trainer/drills/drill_tables.h"
#include "trainer/drills/win/answer_entries.h"
#include "trainer/drills/win/drill_context.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/drills/win/microphone_entries.h"
#include "trainer/drills/win/rhythm_entries.h"
#include "trainer/sound/onset_detector.h"
#include "trainer/sound/pitch_detector.h"
#include "trainer/sound/sung_evaluation.h"

#include "trainer/display/win/keyboard_paint.h"
#include "trainer/display/win/microphone_panel_paint.h"

namespace trainer::drills {

namespace {

// A click waiting above this screen row holds the buffer back, so the click is handled first.
constexpr int kClickHoldScreenY = 450;

bool pitchPanelShown(const TrainerState& s) {
    return s.display && !s.busy && s.drillType != DrillType::Rhythm && s.usesMicrophone();
}
bool rhythmControlsShown(const TrainerState& s) {
    return s.display && !s.busy && s.drillType == DrillType::Rhythm && s.usesMicrophone();
}

display::Slider thresholdSlider(const TrainerState& s) { return display::micThresholdSlider(s.config.micThreshold); }

sound::PitchSettings pitchSettings(const TrainerState& s) {
    sound::PitchSettings p;
    p.gain = s.config.micGain;
    p.threshold = s.config.micThreshold;
    p.evaluateByHolding = s.config.micEvaluateByHolding != 0;
    return p;
}

void sungPitch(TrainerState& s, std::span<const std::uint8_t> samples) {
    const sound::PitchResult r = sound::detectPitch(s.pitch, s.tables, pitchSettings(s), samples);
    if (pitchPanelShown(s)) {
        drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
            const display::Painter p(dc, d.colours);
            if (r.loud) display::drawWaveform(p, r.waveform, samples.size());
            else display::drawWaveform(p, {}, samples.size());
            if (r.pointerMoved) display::movePitchPointer(p, d.micPanel, display::kScaleOrigin + r.pointerOffset);
        });
    }
    if (r.evaluate) evaluateSung(s);
}

void sungSyllables(TrainerState& s, std::span<const std::uint8_t> samples) {
    const display::Slider threshold = thresholdSlider(s);
    const sound::OnsetResult r = sound::detectOnsets(s.onsets, threshold.value(), samples);
    if (rhythmControlsShown(s)) {
        drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
            display::drawLevelColumn(display::Painter(dc, d.colours), r.level, threshold);
        });
    }
    if (r.onset) tap(s);
}

// The next buffer, unless a click waits: then it is held until the click has been handled.
void queueNext(TrainerState& s) {
    if (!s.actions || !s.micOpen) return;
    if (s.busy) {
        s.bufferHeld = true;
        return;
    }
    MSG waiting;
    if (PeekMessageW(&waiting, mainWindow(s), WM_LBUTTONDOWN, WM_LBUTTONUP, PM_NOREMOVE) &&
        waiting.pt.y < kClickHoldScreenY) {
        s.bufferHeld = true;
        // WM_TIMER comes only once no input waits, so the click is handled before the queue.
        SetTimer(mainWindow(s), kMicRequeueTimer, 1, nullptr);
        return;
    }
    s.actions->requeueMicBuffer();
}

// The notes the sung note may be: the one expected next, or those of the question not found yet.
std::optional<int> sungAnswer(const TrainerState& s) {
    const sound::SungNote sung{s.pitch.detectedNote, s.pitch.measuredPeriod};
    const DrillEngine& e = drillEngine(s);
    const AnswerProgress& q = e.answers.question;
    switch (s.drillType) {
    case DrillType::Melody:
        if (q.answerPosition >= e.melodyNotes.size()) return std::nullopt;
        return sound::sungAnswerFor(sung, midiFromInternal(e.melodyNotes[q.answerPosition]));
    case DrillType::Intervals: {
        const IntervalQuestion& iq = e.interval(s.intervalKind);
        if (!iq.valid) return std::nullopt;
        if (s.intervalKind == IntervalKind::Melodic) return sound::sungAnswerFor(sung, iq.second);
        std::vector<int> open;
        if (!(q.foundMask & 1)) open.push_back(iq.first);
        if (!(q.foundMask & 2)) open.push_back(iq.second);
        return sound::sungAnswerAmong(sung, open);
    }
    case DrillType::Chords: {
        std::vector<int> open;
        for (std::size_t k = 0; k < e.chord.notes.size() && k < 8; ++k)
            if (!(q.foundMask & (1u << k))) open.push_back(e.chord.notes[k]);
        return sound::sungAnswerAmong(sung, open);
    }
    case DrillType::Rhythm: break;
    }
    return std::nullopt;
}

void pressEvaluate(TrainerState& s, bool pressed) {
    s.display->micPanel.evaluatePressed = pressed;
    drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
        display::drawEvaluateButton(display::Painter(dc, d.colours), pressed);
    });
}

void turnKnob(TrainerState& s, display::KnobId id, int x, int y) {
    auto& panel = s.display->micPanel;
    display::Knob& knob = id == display::KnobId::Filter ? panel.filter : panel.volume;
    knob.value = display::knobValueToward(knob, x, y);
    auto& setting = id == display::KnobId::Filter ? s.config.micThreshold : s.config.micGain;
    setting = static_cast<std::uint16_t>(knob.value);
    drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
        display::drawKnob(display::Painter(dc, d.colours), knob,
                          id == display::KnobId::Filter ? display::kFilterLabel : display::kVolumeLabel);
    });
}

void dragThreshold(TrainerState& s, int y) {
    auto& panel = s.display->micPanel;
    display::Slider slider = thresholdSlider(s);
    slider.dragTo(y, *panel.thresholdGrab);
    s.config.micThreshold = static_cast<std::uint16_t>(display::micThresholdFromSlider(slider.value()));
    drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
        display::drawLevelColumn(display::Painter(dc, d.colours), 0, thresholdSlider(s));
    });
}

}  // namespace

bool onWaveData(TrainerState& s, std::span<const std::uint8_t> samples) {
    if (!s.actions) return true;
    if (samples.empty() || !s.micOpen || !s.usesMicrophone()) return true;
    if (s.busy) {
        s.bufferHeld = true;
        return true;
    }
    if (s.drillType == DrillType::Rhythm) sungSyllables(s, samples);
    else sungPitch(s, samples);
    queueNext(s);
    return true;
}

void evaluateSung(TrainerState& s) {
    // Nothing sung yet (or only silence since): there is no note to grade.
    if (s.busy || !s.pitch.voiced || !s.actions) return;
    const std::optional<int> midi = sungAnswer(s);
    if (!midi) return;
    s.pitch.holdCount = 0;
    // The device is closed while the answer's comment plays, and opened again for the next note.
    const bool wasOpen = s.micOpen;
    if (wasOpen) s.actions->closeMicrophone();
    answerPitch(s, *midi);
    if (wasOpen && !s.micOpen && s.usesMicrophone()) s.actions->openMicrophone();
}

bool microphonePanelPress(TrainerState& s, int x, int y, bool right) {
    if (!s.display || s.busy || !s.usesMicrophone()) return false;
    auto& panel = s.display->micPanel;
    if (s.drillType == DrillType::Rhythm) {
        const display::Slider slider = thresholdSlider(s);
        const display::Rect thumb{slider.track.left, slider.thumbTop, slider.track.right,
                                  slider.thumbTop + slider.thumbHeight};
        if (right || !thumb.contains(x, y)) return false;
        panel.thresholdGrab = y - slider.thumbTop;
        return true;
    }
    if (right) {
        evaluateSung(s);
        return true;
    }
    switch (display::micPanelPartAt(panel, x, y)) {
    case display::MicPanelPart::FilterKnob: panel.dragging = display::KnobId::Filter; break;
    case display::MicPanelPart::VolumeKnob: panel.dragging = display::KnobId::Volume; break;
    case display::MicPanelPart::Evaluate: pressEvaluate(s, true); break;
    case display::MicPanelPart::Keyboard: {
        const auto change = display::pressKeyAt(panel.keyboard, x, y, display::MouseButton::Left);
        if (!change.pressed) break;
        // The next buffer takes this key's note instead of the voice.
        s.pitch.keyboardNote = sound::keyboardTestNote(*change.pressed, s.config.voiceRange);
        drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
            display::KeyboardLook look;
            look.withCase = false;
            display::drawKeyDown(display::Painter(dc, d.colours), d.micPanel.keyboard, *change.pressed, look);
        });
        break;
    }
    case display::MicPanelPart::None: return false;
    }
    return true;
}

void microphonePanelMove(TrainerState& s, int x, int y, WPARAM keys) {
    if (!s.display || s.busy || !(keys & MK_LBUTTON)) return;
    auto& panel = s.display->micPanel;
    if (s.drillType == DrillType::Rhythm) {
        if (panel.thresholdGrab && rhythmControlsShown(s)) {
            const display::Slider slider = thresholdSlider(s);
            // The pointer may stray 10 pixels above or below the track, not beside it.
            if (x >= slider.track.left && x < slider.track.right && y >= slider.track.top - 10 &&
                y < slider.track.bottom + 10)
                dragThreshold(s, y);
        }
        return;
    }
    if (panel.dragging && pitchPanelShown(s)) turnKnob(s, *panel.dragging, x, y);
}

void microphonePanelRelease(TrainerState& s, int x, int y, bool right) {
    if (!s.display) return;
    auto& panel = s.display->micPanel;
    panel.thresholdGrab.reset();
    panel.dragging.reset();
    if (right) return;
    if (panel.evaluatePressed) {
        pressEvaluate(s, false);
        if (display::kEvaluateButton.contains(x, y)) evaluateSung(s);
    }
    if (panel.keyboard.pressedKey != display::kNoKey) {
        const auto change = display::releaseKey(panel.keyboard);
        if (change.released && pitchPanelShown(s)) {
            drawOnWindow(s, [&](HDC dc, display::DisplayState& d) {
                display::drawKeyUp(display::Painter(dc, d.colours), d.micPanel.keyboard, *change.released);
            });
        }
    }
}

void microphoneRequeueTimer(TrainerState& s) {
    KillTimer(mainWindow(s), kMicRequeueTimer);
    if (s.bufferHeld && !s.busy && s.micOpen && s.actions) s.actions->requeueMicBuffer();
}

}  // namespace trainer::drills
