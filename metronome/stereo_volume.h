// The volume and pan sliders of the sound settings and the stereo pair they make: low 16 bits the
// left channel, high 16 bits the right, each 0..65535 (the form waveOutSetVolume and
// midiOutSetVolume take, and the form the record stores).
#pragma once

#include <cstdint>

namespace metronome {

inline constexpr unsigned kMaxVolumePosition = 127;
inline constexpr int kMaxPan = 127;

// Volume position v (0..127) gives level L = v x 65535 / 127. Pan 0 gives L on both channels; a
// pan to the left keeps left at L and lowers right to L + p L / 127; to the right the mirror image.
// Out-of-range positions are clamped.
std::uint32_t stereoPair(int volume, int pan);

struct SliderPositions {
    int volume = 0;  // 0..127
    int pan = 0;     // -127..127
    bool operator==(const SliderPositions&) const = default;
};

// The slider positions that show a stored pair: the louder channel gives the volume; the quieter
// one, as a share of the louder, gives the pan (integer arithmetic throughout).
SliderPositions slidersFor(std::uint32_t pair);

inline std::uint16_t leftOf(std::uint32_t pair) { return static_cast<std::uint16_t>(pair & 0xFFFFu); }
inline std::uint16_t rightOf(std::uint32_t pair) { return static_cast<std::uint16_t>(pair >> 16); }

}  // namespace metronome
