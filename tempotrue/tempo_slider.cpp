/*
 * Turns mouse presses, moves and timer ticks into one thumb offset, from which the tempo is
 * derived. press picks the mode, drag and step act only in their own mode, and release ends
 * either.
 */
#include "tempotrue/tempo_slider.h"

#include <algorithm>

namespace tempotrue {

namespace {
constexpr int kMaxOffset = static_cast<int>(kMaxTempo - kMinTempo);
}

Rect TempoSlider::thumb() const {
    const Rect track = sliderTrack();
    return {track.x + offset_, track.y, kThumbWidth, track.height};
}

TempoSlider::Press TempoSlider::press(int x, int y) {
    if (!sliderTrack().contains(x, y)) return Press::Missed;
    tempoAtPress_ = tempo();
    const Rect t = thumb();
    if (t.contains(x, y)) {
        mode_ = Press::Drag;
        // Remembering the grab point keeps the thumb from jumping its left edge to the mouse at
        // the first move.
        grab_ = x - t.x;
    } else {
        mode_ = Press::Step;
        target_ = x;
    }
    return mode_;
}

bool TempoSlider::drag(int x) {
    if (mode_ != Press::Drag) return false;
    const int offset = std::clamp(x - grab_ - sliderTrack().x, 0, kMaxOffset);
    const bool changed = offset != offset_;
    offset_ = offset;
    return changed;
}

bool TempoSlider::step() {
    if (mode_ != Press::Step) return false;
    const Rect t = thumb();
    if (target_ >= t.x && target_ < t.right()) return false;
    offset_ = std::clamp(offset_ + (target_ < t.x ? -1 : 1), 0, kMaxOffset);
    const Rect moved = thumb();
    // Testing again after the move lets the tick that reaches the press point report the end
    // itself.
    return !(target_ >= moved.x && target_ < moved.right());
}

bool TempoSlider::release() {
    const bool wasActive = mode_ != Press::Missed;
    mode_ = Press::Missed;
    return wasActive && tempo() != tempoAtPress_;
}

}  // namespace tempotrue
