/*
 * Converts between a thumb's pixel position and its value, and sets up the drill sliders. Only
 * thumbTop is stored, so value() follows every drag.
 */
#include "trainer/display/slider.h"

#include <algorithm>

namespace trainer::display {

int Slider::value() const {
    const int s = step > 0 ? step : 1;
    return (track.top + track.height() - thumbHeight - thumbTop) / s + minimum;
}

int Slider::thumbTopFor(int v) const {
    const int s = step > 0 ? step : 1;
    const int clamped = std::clamp(v, minimum, maximum);
    return track.top + track.height() - thumbHeight - (clamped - minimum) * s;
}

void Slider::dragTo(int pointerY, int grabOffset) {
    // Larger values sit higher, so the maximum gives the smaller y and must be the lower bound.
    thumbTop = std::clamp(pointerY - grabOffset, thumbTopFor(maximum), thumbTopFor(minimum));
}

Slider tempoSlider() {
    Slider s{Rect::xywh(475, 90, 20, 127), 40, 140, 1, 27, 130};
    return s;
}

Slider clickVolumeSlider(int velocity) {
    Slider s{Rect::xywh(535, 90, 20, 127), 27, 127, 1, 27, 0};
    s.thumbTop = s.thumbTopFor(velocity);  // 217 - velocity inside the range
    return s;
}

Slider micThresholdSlider(int micThreshold) {
    Slider s{Rect::xywh(270, 77, 32, 110), 0, 96, 1, 14, 0};
    s.thumbTop = s.thumbTopFor(micThreshold * 3 / 4);
    return s;
}

// Integer division loses a little on a round trip: 50 is shown as 37, which converts back to 49.
int micThresholdFromSlider(int sliderValue) { return sliderValue * 4 / 3; }

}  // namespace trainer::display
