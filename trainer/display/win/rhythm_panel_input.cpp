/*
 * Handles the left button on the rhythm panel in two stages. Each entry first runs its step
 * function on state.rhythmPanel, then passes the returned step to draw, which repaints just the
 * parts the step names, and hands the step's event back to the caller. The slider drawing reads
 * its value from that same panel state, so the step has to run before draw.
 */
#include "trainer/display/win/rhythm_panel_input.h"

#include "trainer/display/rhythm_writer.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/rhythm_panel_paint.h"

#include <string>

namespace trainer::display {
namespace {

void draw(HDC dc, const DisplayState& state, const RhythmPanelContext& context, const RhythmPanelStep& step) {
    if (step.sliderMoved) drawPanelSlider(dc, state, *step.sliderMoved);
    if (step.metronomeDrawn) drawMetronomeButton(dc, state, step.metronomeOn, *step.metronomeDrawn);
    // The old label is redrawn before the pressed button, so if both name the same button the
    // pressed look is what stays.
    if (step.beatLabelOld) drawBeatButton(dc, state, *step.beatLabelOld, false, false);
    if (step.beatPressed) {
        drawBeatButton(dc, state, *step.beatPressed, true, true);
        if (context.mode == InputMode::Notation) {
            // the measure box's time signature follows at once
            const Painter p(dc, state.colours);
            const std::string digit = std::to_string(*step.beatPressed);
            // Position, font and background match drawMeasureBox, so the new digit replaces the
            // old one without repainting the box and the units written in it.
            p.text(kMeasureBeatsAt.x, kMeasureBeatsAt.y, digit, kTimeSignatureFont, kBlack, TA_CENTER | TA_BASELINE,
                   p.fixed(1));
        }
    }
    if (step.beatReleased) drawBeatButton(dc, state, *step.beatReleased, true, false);
}

}  // namespace

RhythmPanelEvent rhythmPanelPress(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y) {
    const RhythmPanelStep step = rhythmPanelPressStep(state.rhythmPanel, context, x, y);
    draw(dc, state, context, step);
    return step.event;
}

RhythmPanelEvent rhythmPanelDrag(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y) {
    const RhythmPanelStep step = rhythmPanelDragStep(state.rhythmPanel, context, x, y);
    draw(dc, state, context, step);
    return step.event;
}

RhythmPanelEvent rhythmPanelRelease(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y) {
    const RhythmPanelStep step = rhythmPanelReleaseStep(state.rhythmPanel, context, x, y);
    draw(dc, state, context, step);
    return step.event;
}

}  // namespace trainer::display
