// Drawing the microphone panel and the rhythm drill's microphone controls (microphone_panel.h
// says where everything sits). Each function draws onto the device context it is given and keeps
// no GDI object.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "trainer/display/microphone_panel.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/keyboard_paint.h"

namespace trainer::display {

// The whole panel of the pitch drills: background, dial with its scale and pointer, level box,
// keyboard, knobs and "EVALUATE".
void drawMicrophonePanel(const Painter& p, const MicrophonePanelState& panel);
// The pointer moved to x (the old one is wiped).
void movePitchPointer(const Painter& p, MicrophonePanelState& panel, int x);
// The waveform strip in the level box: `values` (the first scaled samples of a loud buffer) as
// green points, or a flat green line when the buffer was quiet (`values` empty).
void drawWaveform(const Painter& p, std::span<const double> values, std::size_t blockSamples);
void drawKnob(const Painter& p, const Knob& knob, const char* label);
void drawEvaluateButton(const Painter& p, bool pressed);

// The rhythm drill (Microphone input): the column's frame and the threshold slider, and the
// column for the loudest sample of the last buffer.
void drawRhythmMicrophoneControls(const Painter& p, const Slider& threshold);
void drawLevelColumn(const Painter& p, int level, const Slider& threshold);

}  // namespace trainer::display
