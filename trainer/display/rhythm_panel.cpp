/*
 * Lays out the rhythm panel and runs its pointer handling as a small state machine around
 * RhythmPanelState::held. A press picks the control and sets held, drags act only while a slider
 * thumb is held, and the release finishes the action and clears held. Each step updates the
 * panel's state at once and returns a RhythmPanelStep saying what to redraw and which event to
 * pass on. Until ensureRhythmPanelStarted or startRhythmPanel has run, the click-volume slider is
 * built from 127, not from the configured velocity.
 */
#include "trainer/display/rhythm_panel.h"

#include <algorithm>

namespace trainer::display {

// ---- the drum ----

StickPose restingStick(Stick stick) {
    // The right stick mirrors the left about x = 285: paired x values add up to 570, here and in
    // strikingStick, so both sides must move together.
    if (stick == Stick::Left) return {{200, 70}, {265, 70}, {265, 67, 271, 73}};
    return {{370, 70}, {305, 70}, {299, 67, 305, 73}};
}

StickPose strikingStick(Stick stick) {
    if (stick == Stick::Left) return {{203, 60}, {259, 104}, {256, 101, 262, 107}};
    return {{367, 60}, {311, 104}, {308, 101, 314, 107}};
}

Rect restingStickWipe(Stick stick) {
    // nine rows centred on y = 70, wide enough for the pen's round ends and the tip
    const int half = kStickWipeWidth / 2;
    // Half is 4, so the rows run from 66 to 74, and the + 1 makes the excluded bottom edge 75.
    if (stick == Stick::Left) return {198, 70 - half, 273, 70 + half + 1};
    return {297, 70 - half, 373, 70 + half + 1};
}

Stick stickForNote(int position) { return position % 2 != 0 ? Stick::Left : Stick::Right; }

// ---- sliders ----

Rect PanelSlider::thumb() const { return Rect::xywh(thumbLeft, slider.thumbTop, kThumbWidth, kThumbHeight); }

Rect PanelSlider::dragArea() const {
    return {slider.track.left, slider.track.top - kDragStray, slider.track.right, slider.track.bottom + kDragStray};
}

PanelSlider tempoPanelSlider() { return {tempoSlider(), 478, Rect::xywh(480, 68, 30, 18)}; }

PanelSlider clickVolumePanelSlider(int velocity) {
    return {clickVolumeSlider(velocity), 538, Rect::xywh(520, 68, 30, 18)};
}

// ---- buttons ----

Rect beatButton(int beats) {
    if (beats < kMinBeatsPerBar || beats > kMaxBeatsPerBar) return {};
    // Buttons are 16 high and 20 apart, so a point in the 4-pixel gap between two hits neither.
    return Rect::xywh(508, 198 - 20 * (beats - kMinBeatsPerBar), 16, 16);
}

std::optional<int> beatButtonAt(int x, int y) {
    for (int beats = kMinBeatsPerBar; beats <= kMaxBeatsPerBar; ++beats)
        if (beatButton(beats).contains(x, y)) return beats;
    return std::nullopt;
}

int clampBeatsPerBar(int beats) { return std::clamp(beats, kMinBeatsPerBar, kMaxBeatsPerBar); }

// ---- tap line and READ box ----

int tapMarkX(int x) { return std::clamp(x, kTapMarkStrip.left, kTapMarkRightEnd); }

std::vector<PatternMarker> patternMarkers(std::string_view steps, int length, int pixelsPerTick) {
    std::vector<PatternMarker> out;
    if (pixelsPerTick <= 0 || length <= 0) return out;
    const int count = std::min(length, static_cast<int>(steps.size()));
    for (int s = 0; s < count; ++s) {
        if (steps[static_cast<std::size_t>(s)] != 'l') continue;
        PatternMarker m;
        m.step = s;
        // With 4 pixels per tick, step 12 has its line at 112 + 4 + 48 = 164, brackets at 160 and
        // 168, and its beat dot a tick and a half to the left, at 158.
        m.x = kPatternOrigin + pixelsPerTick + s * pixelsPerTick;
        m.bracketLeft = m.x - pixelsPerTick;
        m.bracketRight = m.x + pixelsPerTick;
        if (m.x >= kTapLine.right) break;  // steps only grow to the right
        // Step 0 gets no dot, and a beat on which no note starts gets none either, because the
        // loop has already skipped it.
        if (s != 0 && s % kTicksPerBeat == 0) m.beatDot = Point{m.x - pixelsPerTick * 3 / 2, kMarkerLineBottom};
        out.push_back(m);
    }
    return out;
}

Rect readBoxUnit(int k) {
    if (k < 0 || k >= kMaxReadUnits) return {};
    return Rect::xywh(137 + 48 * k, 221, 33, 30);
}

// ---- state ----

void startRhythmPanel(RhythmPanelState& state, int clickVelocity) {
    // Only the sliders and held are reset; the tap line's memory and the stick state stay as they
    // were.
    state.tempo = tempoPanelSlider();
    state.clickVolume = clickVolumePanelSlider(clickVelocity);
    state.held = PanelControl::None;
    state.started = true;
}

void ensureRhythmPanelStarted(RhythmPanelState& state, int clickVelocity) {
    if (!state.started) startRhythmPanel(state, clickVelocity);
}

// ---- presses, drags and releases ----

namespace {

RhythmPanelEvent sliderEvent(PanelSliderId id, int value, bool released) {
    RhythmPanelEvent e;
    e.kind = id == PanelSliderId::Tempo ? RhythmPanelEvent::Kind::Tempo : RhythmPanelEvent::Kind::ClickVelocity;
    e.handled = true;
    e.value = value;
    e.released = released;
    return e;
}

std::optional<PanelSliderId> heldSlider(PanelControl held) {
    if (held == PanelControl::TempoThumb) return PanelSliderId::Tempo;
    if (held == PanelControl::ClickThumb) return PanelSliderId::ClickVolume;
    return std::nullopt;
}

}  // namespace

RhythmPanelStep rhythmPanelPressStep(RhythmPanelState& state, const RhythmPanelContext& context, int x, int y) {
    RhythmPanelStep step;
    if (state.held != PanelControl::None) {  // a second button while one is held: keep the first
        step.event.handled = true;
        return step;
    }
    for (const auto id : {PanelSliderId::Tempo, PanelSliderId::ClickVolume}) {
        const PanelSlider& s = state.slider(id);
        if (!s.thumb().contains(x, y)) continue;
        state.held = id == PanelSliderId::Tempo ? PanelControl::TempoThumb : PanelControl::ClickThumb;
        // A press at y = 110 on a thumb whose top is 100 stores 10, which later drag steps hand to
        // dragTo.
        state.grabOffset = y - s.slider.thumbTop;
        step.event.handled = true;
        return step;
    }
    if (kMetronomeButton.contains(x, y)) {
        step.event.handled = true;
        if (!context.midiOutput) return step;  // the clicks need MIDI: nothing to switch
        state.held = PanelControl::Metronome;
        // Remembered because the release redraws the label from it, without looking at the
        // context's metronomeOn again.
        state.metronomeSwitchedOn = !context.metronomeOn;
        step.metronomeDrawn = true;
        step.metronomeOn = state.metronomeSwitchedOn;
        step.event.kind = RhythmPanelEvent::Kind::Metronome;
        step.event.on = state.metronomeSwitchedOn;
        step.event.value = state.metronomeSwitchedOn ? 1 : 0;
        return step;
    }
    if (const auto beats = beatButtonAt(x, y)) {
        state.held = PanelControl::BeatButton;
        state.heldBeats = *beats;
        // Clamped so that the old label belongs to a button that exists: 9 beats in the context
        // give 7. Pressing the current choice still sends Beats but leaves no old label to redraw.
        const int previous = clampBeatsPerBar(context.beatsPerBar);
        if (previous != *beats) step.beatLabelOld = previous;
        step.beatPressed = *beats;
        step.event.handled = true;
        step.event.kind = RhythmPanelEvent::Kind::Beats;
        step.event.value = *beats;
        return step;
    }
    return step;
}

RhythmPanelStep rhythmPanelDragStep(RhythmPanelState& state, const RhythmPanelContext&, int x, int y) {
    RhythmPanelStep step;
    const auto id = heldSlider(state.held);
    if (!id) return step;
    step.event.handled = true;
    PanelSlider& s = state.slider(*id);
    if (!s.dragArea().contains(x, y)) return step;  // strayed too far: the thumb waits where it is
    const int before = s.value();
    s.slider.dragTo(y, state.grabOffset);
    // Pointer moves that leave the value as it was report neither a redraw nor an event kind,
    // though the step stays handled.
    if (s.value() == before) return step;
    step.sliderMoved = *id;
    step.event = sliderEvent(*id, s.value(), false);
    return step;
}

RhythmPanelStep rhythmPanelReleaseStep(RhythmPanelState& state, const RhythmPanelContext& context, int x, int y) {
    RhythmPanelStep step;
    const PanelControl held = state.held;
    if (held == PanelControl::None) return step;
    // This has to run before held is cleared below, since rhythmPanelDragStep finds its slider
    // through state.held.
    if (const auto id = heldSlider(held)) {
        // the release's own position counts as a last drag step
        const RhythmPanelStep last = rhythmPanelDragStep(state, context, x, y);
        step.sliderMoved = last.sliderMoved;
        // Sent even when the value did not change or the pointer strayed, so that the caller
        // learns the drag has ended.
        step.event = sliderEvent(*id, state.slider(*id).value(), true);
    } else if (held == PanelControl::Metronome) {
        step.metronomeDrawn = false;
        step.metronomeOn = state.metronomeSwitchedOn;
        // The kind stays None, here and for the beat button: the press already sent the change,
        // and the release only redraws, wherever the pointer is.
        step.event.handled = true;
    } else if (held == PanelControl::BeatButton) {
        step.beatReleased = state.heldBeats;
        step.event.handled = true;
    }
    state.held = PanelControl::None;
    state.grabOffset = 0;
    state.heldBeats = 0;
    return step;
}

}  // namespace trainer::display
