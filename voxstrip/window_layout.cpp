/*
 * Turns slider positions into thumb boxes, mouse points back into positions, and points into hot
 * areas, all from the constant tables in the header. thumbBox() and positionAt() share the same
 * travel, the track length less the thumb length, so they must change together.
 */
#include "voxstrip/window_layout.h"

#include <algorithm>

namespace voxstrip {

Box thumbBox(Slider slider, int position) {
    const SliderGeometry& g = kSliders[static_cast<int>(slider)];
    const int p = std::clamp(position, 0, kSliderRange);
    if (g.vertical) {
        const int travel = g.track.height - g.thumbHeight;
        // The thumb is centred across the track: 16 wide on a 12 wide track, it starts 2 to the
        // left.
        return {g.track.x + (g.track.width - g.thumbWidth) / 2, g.track.y + travel * p / kSliderRange, g.thumbWidth,
                g.thumbHeight};
    }
    const int travel = g.track.width - g.thumbWidth;
    return {g.track.x + travel * p / kSliderRange, g.track.y, g.thumbWidth, g.thumbHeight};
}

int positionAt(Slider slider, int px, int py) {
    const SliderGeometry& g = kSliders[static_cast<int>(slider)];
    const int travel = (g.vertical ? g.track.height - g.thumbHeight : g.track.width - g.thumbWidth);
    // Half the thumb is taken off so its middle lands on the point. On the Position slider x = 190
    // gives 190 - 100 - 5 = 85, and 85 * 100 / 170 = 50.
    const int offset = g.vertical ? py - g.track.y - g.thumbHeight / 2 : px - g.track.x - g.thumbWidth / 2;
    if (travel <= 0) return 0;
    return std::clamp(offset * kSliderRange / travel, 0, kSliderRange);
}

HotArea hotAreaAt(int px, int py) {
    if (kSaveArea.contains(px, py)) return HotArea::Save;
    if (kMailArea.contains(px, py)) return HotArea::Mail;
    // Lies inside the lyrics strip, so it must be tested first.
    if (kLyricsNavigation.contains(px, py))
        return px < kLyricsNavigation.x + kLyricsNavigation.width / 2 ? HotArea::LyricsBack : HotArea::LyricsOn;
    if (kLyricsStrip.contains(px, py)) return HotArea::Lyrics;
    if (kLinkArea.contains(px, py)) return HotArea::Link;
    if (kStepBack.contains(px, py)) return HotArea::StepBack;
    if (kStepForward.contains(px, py)) return HotArea::StepForward;
    for (int i = 0; i < 3; ++i)
        if (kBalanceKnobs[static_cast<std::size_t>(i)].contains(px, py))
            return static_cast<HotArea>(static_cast<int>(HotArea::Balance0) + i);
    return HotArea::None;
}

}  // namespace voxstrip
