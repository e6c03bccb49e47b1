// The three sections the window plays together (the song, the backing track and the recording),
// mixed into one stream for the output device: each with its volume, balance and mute, and the
// left and right levels of what it gave to the last block, for the level meters.
#pragma once

#include "media/pcm_audio.h"

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace voxstrip {

enum class Section { Song = 0, Backing = 1, Recording = 2 };

struct Levels {
    float left = 0.0f, right = 0.0f;  // peak of the last block, 0..1
};

class SectionMixer {
public:
    // The sections must share the song's rate and (stereo) channel count; a section of another
    // format is not played.
    void setSound(Section section, std::shared_ptr<const media::PcmAudio> sound);
    bool hasSound(Section section) const;
    void setGain(Section section, float gain);  // linear, 0 = silent
    void setMuted(Section section, bool muted);
    bool muted(Section section) const;
    void setBalance(Section section, float balance);  // -1 left .. 0 centre .. 1 right
    void setEnabled(Section section, bool enabled);   // whether it takes part at all

    // Mixes the next frames into out (stereo, interleaved); returns the frames written, fewer
    // than fit once every enabled section has ended.
    std::size_t render(std::span<std::int16_t> out);

    std::uint32_t sampleRate() const;
    std::size_t positionFrames() const;
    void seekFrames(std::size_t frame);
    // The song's length (or the longest section's when there is no song).
    std::size_t lengthFrames() const;
    bool finished() const;
    Levels levels(Section section) const;

private:
    struct Part {
        std::shared_ptr<const media::PcmAudio> sound;
        float gain = 1.0f;
        float balance = 0.0f;
        bool muted = false;
        bool enabled = true;
        Levels levels;
    };
    bool playable(const Part& part) const;
    mutable std::mutex mutex_;
    std::array<Part, 3> parts_;
    std::size_t position_ = 0;
};

}  // namespace voxstrip
