/*
 * Converts between two slider positions, volume and pan, and a pair of 16-bit channel levels
 * packed into 32 bits. The louder channel carries the volume, and the pan only lowers the other
 * one.
 */
#include "metronome/stereo_volume.h"

#include <algorithm>

namespace metronome {

std::uint32_t stereoPair(int volume, int pan) {
    volume = std::clamp(volume, 0, static_cast<int>(kMaxVolumePosition));
    pan = std::clamp(pan, -kMaxPan, kMaxPan);
    // Scales 0..127 to 0..65535, rounding down: 64 gives 33025.
    const std::int64_t level = std::int64_t{volume} * 65535 / 127;
    std::int64_t left = level;
    std::int64_t right = level;
    if (pan < 0) right = level + pan * level / 127;
    if (pan > 0) left = level - pan * level / 127;
    return static_cast<std::uint32_t>(left) | (static_cast<std::uint32_t>(right) << 16);
}

SliderPositions slidersFor(std::uint32_t pair) {
    const std::int64_t left = leftOf(pair);
    const std::int64_t right = rightOf(pair);
    const std::int64_t louder = std::max(left, right);
    std::int64_t panValue = 0;
    // The divisor is the strictly larger side, so it is not 0; equal sides, silence included, keep
    // pan 0. Left 65535 with right 0 gives -65535, which becomes pan -127.
    if (left > right) panValue = right * 65535 / left - 65535;
    if (right > left) panValue = 65535 - left * 65535 / right;
    return {static_cast<int>(louder * 127 / 65535), static_cast<int>(panValue * 127 / 65535)};
}

}  // namespace metronome
