// Vertical sliders of the drill area: the thumb position and the value it stands for.
//
// value = (track top + track length - thumb height - thumb top) / step + minimum; the thumb is
// dragged vertically within the track.
#pragma once

#include "trainer/display/geometry.h"

namespace trainer::display {

struct Slider {
    Rect track;  // x, y, width, length
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int thumbHeight = 0;
    int thumbTop = 0;

    int value() const;
    // The thumb's top for a value, the value clamped to minimum ... maximum.
    int thumbTopFor(int value) const;
    // Moves the thumb so that its top follows the pointer (less the grab offset), kept in the track.
    void dragTo(int pointerY, int grabOffset);
};

// The rhythm drill's sliders as the program starts them.
Slider tempoSlider();                         // 40 ... 140, thumb at y 130 (100 beats per minute)
Slider clickVolumeSlider(int velocity);       // 27 ... 127, thumb at y 217 - velocity
Slider micThresholdSlider(int micThreshold);  // 0 ... 96, set to three quarters of the threshold
// Dragging the threshold slider sets micThreshold to four thirds of the slider's value.
int micThresholdFromSlider(int sliderValue);

}  // namespace trainer::display
