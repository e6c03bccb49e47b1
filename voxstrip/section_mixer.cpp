/*
 * Adds up to three stereo sounds into one 16-bit stream, block by block. One frame position is
 * shared by the sections, so they stay in step; render moves it on and seekFrames sets it. The
 * public methods take the same mutex, which lets one thread change sounds and sliders while
 * another renders. The private helper playable takes no lock and relies on its caller holding it.
 */
#include "voxstrip/section_mixer.h"

#include <algorithm>
#include <cmath>

namespace voxstrip {

namespace {
// The enum's values are the slots of parts_, so they must stay within 0..2.
std::size_t index(Section s) { return static_cast<std::size_t>(s); }
}  // namespace

// Call with mutex_ held; it is not recursive. The song's rate is the reference even while the song
// is disabled. Without a song only the channel count is checked.
bool SectionMixer::playable(const Part& part) const {
    const auto& song = parts_[0].sound;
    if (!part.sound || part.sound->channels != 2) return false;
    return !song || part.sound->sampleRate == song->sampleRate;
}

// The position is left alone, so a new sound joins at the frame now playing.
void SectionMixer::setSound(Section section, std::shared_ptr<const media::PcmAudio> sound) {
    std::lock_guard lock(mutex_);
    parts_[index(section)].sound = std::move(sound);
    parts_[index(section)].levels = {};
}

bool SectionMixer::hasSound(Section section) const {
    std::lock_guard lock(mutex_);
    return parts_[index(section)].sound != nullptr;
}

void SectionMixer::setGain(Section section, float gain) {
    std::lock_guard lock(mutex_);
    parts_[index(section)].gain = std::max(gain, 0.0f);
}

void SectionMixer::setMuted(Section section, bool muted) {
    std::lock_guard lock(mutex_);
    parts_[index(section)].muted = muted;
}

bool SectionMixer::muted(Section section) const {
    std::lock_guard lock(mutex_);
    return parts_[index(section)].muted;
}

void SectionMixer::setBalance(Section section, float balance) {
    std::lock_guard lock(mutex_);
    parts_[index(section)].balance = std::clamp(balance, -1.0f, 1.0f);
}

void SectionMixer::setEnabled(Section section, bool enabled) {
    std::lock_guard lock(mutex_);
    parts_[index(section)].enabled = enabled;
    if (!enabled) parts_[index(section)].levels = {};
}

// The block is as long as the longest remaining playable section, up to the room in out: with room
// for 1024 frames, a song with 300 left and a recording with 1000 left give 1000. The rest of out
// is silence. With nothing left to play the result is 0 and the position stays.
std::size_t SectionMixer::render(std::span<std::int16_t> out) {
    std::lock_guard lock(mutex_);
    const std::size_t room = out.size() / 2;
    std::size_t frames = 0;
    for (const Part& part : parts_)
        if (part.enabled && playable(part) && part.sound->frames() > position_)
            frames = std::max(frames, std::min(room, part.sound->frames() - position_));
    std::fill(out.begin(), out.end(), std::int16_t{0});
    std::vector<float> mix(frames * 2, 0.0f);
    for (Part& part : parts_) {
        part.levels = {};
        // Also keeps the unsigned subtraction below from wrapping after a seek past the end.
        if (!part.enabled || !playable(part) || part.sound->frames() <= position_) continue;
        const std::size_t count = std::min(frames, part.sound->frames() - position_);
        // A muted section is still mixed, at gain 0, so it counts towards the block's length and
        // its meter shows 0.
        const float gain = part.muted ? 0.0f : part.gain;
        // Balance turns one side down, never the other up.
        const float left = gain * std::min(1.0f, 1.0f - part.balance);
        // At balance 0.5 the left side gets half the gain and the right side all of it.
        const float right = gain * std::min(1.0f, 1.0f + part.balance);
        const std::int16_t* in = part.sound->samples.data() + position_ * 2;
        float peakLeft = 0, peakRight = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float l = in[2 * i] * left, r = in[2 * i + 1] * right;
            mix[2 * i] += l;
            mix[2 * i + 1] += r;
            peakLeft = std::max(peakLeft, std::abs(l));
            peakRight = std::max(peakRight, std::abs(r));
        }
        part.levels = {std::min(peakLeft / 32768.0f, 1.0f), std::min(peakRight / 32768.0f, 1.0f)};
    }
    // Clipping waits until the sum is complete: 30000 + 10000 - 10000 comes out as 30000, while
    // 30000 + 10000 alone becomes 32767.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -32768.0f, 32767.0f)));
    position_ += frames;
    return frames;
}

std::uint32_t SectionMixer::sampleRate() const {
    std::lock_guard lock(mutex_);
    for (const Part& part : parts_)
        if (part.sound) return part.sound->sampleRate;
    return 0;
}

std::size_t SectionMixer::positionFrames() const {
    std::lock_guard lock(mutex_);
    return position_;
}

void SectionMixer::seekFrames(std::size_t frame) {
    std::lock_guard lock(mutex_);
    position_ = frame;
}

// A song fixes the length even if another section runs longer; render and finished still go by the
// longest.
std::size_t SectionMixer::lengthFrames() const {
    std::lock_guard lock(mutex_);
    if (parts_[0].sound) return parts_[0].sound->frames();
    std::size_t longest = 0;
    for (const Part& part : parts_)
        if (part.sound) longest = std::max(longest, part.sound->frames());
    return longest;
}

bool SectionMixer::finished() const {
    std::lock_guard lock(mutex_);
    for (const Part& part : parts_)
        if (part.enabled && playable(part) && part.sound->frames() > position_) return false;
    return true;
}

Levels SectionMixer::levels(Section section) const {
    std::lock_guard lock(mutex_);
    return parts_[index(section)].levels;
}

}  // namespace voxstrip
