// The tempo slider: a track 216 pixels wide with a 16-pixel thumb, one pixel per beat a minute
// (30 at the left end, 230 at the right). The thumb is dragged with the mouse; a press on the
// track beside it moves it one pixel per timer tick toward the press until it covers the point.
#pragma once

#include "tempotrue/hit_timing.h"
#include "tempotrue/window_layout.h"

namespace tempotrue {

class TempoSlider {
public:
    enum class Press { Missed, Drag, Step };

    explicit TempoSlider(unsigned tempo = kStartTempo) { setTempo(tempo); }

    unsigned tempo() const { return kMinTempo + static_cast<unsigned>(offset_); }
    void setTempo(unsigned tempo) { offset_ = static_cast<int>(clampTempo(tempo) - kMinTempo); }
    // The thumb in client coordinates.
    Rect thumb() const;

    // A left press at (x, y): Drag on the thumb, Step (start the step timer) on the track beside it.
    Press press(int x, int y);
    // The mouse moved while dragging; true when the tempo changed.
    bool drag(int x);
    // One tick of the step timer; true while the thumb has not reached the press point.
    bool step();
    // The button came up: dragging and stepping end. True when the tempo differs from the one at
    // the press.
    bool release();

private:
    int offset_ = 0;  // thumb x - track x, 0..200
    Press mode_ = Press::Missed;
    int grab_ = 0;    // where in the thumb it was grabbed
    int target_ = 0;  // the press point while stepping
    unsigned tempoAtPress_ = kStartTempo;
};

}  // namespace tempotrue
