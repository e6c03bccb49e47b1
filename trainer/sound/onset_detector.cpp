// Onsets by counting samples above an amplitude threshold, with hysteresis between the level that
// starts a syllable and the lower one that ends it (a Schmitt trigger; see Bello et al., "A
// tutorial on onset detection in music signals", IEEE Trans. Speech Audio Process. 13, 2005, on
// thresholding a detection function). The count needed scales with how far the loudest sample
// stands above the threshold: a loud voice needs a smaller share of loud samples.
#include "trainer/sound/onset_detector.h"

#include <algorithm>
#include <cstdlib>

namespace trainer::sound {

OnsetResult detectOnsets(OnsetState& state, int sliderValue, std::span<const std::uint8_t> samples) {
    OnsetResult result;
    const int threshold = 4 * sliderValue / 3;
    int largest = 0;
    for (std::uint8_t byte : samples) {
        const int x = byte == 255 ? 0 : static_cast<int>(byte) - 128;
        if (std::abs(x) > threshold) {
            ++result.loudSamples;
            largest = std::max(largest, std::abs(x));
        }
    }
    result.level = largest == 0 ? 1 : largest;
    const int q = std::abs(128 * (result.level - threshold) / result.level);
    if (state.sounding) {
        if (result.loudSamples < q / 10) state.sounding = false;
    } else if (result.loudSamples > q / 5) {
        state.sounding = true;
        result.onset = true;
    }
    return result;
}

}  // namespace trainer::sound
