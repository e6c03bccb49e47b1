/*
 * Hands out a decoded sound block by block. One index marks the next source frame: at rate 1
 * render() copies from there, at other rates it feeds source chunks to the rate changer and
 * collects what comes out until the block is full. Seeking empties the changer and a new rate
 * replaces it, so frames from before the change are not heard after it.
 */
#include "media/playback.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {

constexpr std::size_t kChunkFrames = 1024;

// The clamp comes before the narrowing because interpolation can overshoot the 16-bit range:
// 33000.0 gives 32767 instead of wrapping to a negative sample.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
}

}  // namespace

Playback::Playback(std::shared_ptr<const PcmAudio> audio) : audio_(std::move(audio)) {
    // A null sound becomes an empty one with 0 channels, so the other methods can dereference
    // audio_ unchecked; render() then returns 0.
    if (!audio_) audio_ = std::make_shared<PcmAudio>();
}

double Playback::positionSeconds() const {
    return audio_->sampleRate ? static_cast<double>(frame_) / audio_->sampleRate : 0.0;
}

void Playback::seek(double seconds) {
    // NaN would pass through the clamp and make the cast to an index undefined, so non-finite
    // input goes to the start.
    const double frames = std::isfinite(seconds) ? seconds * audio_->sampleRate : 0.0;
    frame_ = static_cast<std::size_t>(std::clamp(frames, 0.0, static_cast<double>(audio_->frames())));
    // Clearing also undoes an earlier flush; without it the changer would ignore input after a
    // seek back from the end.
    if (changer_) changer_->clear();
}

void Playback::setRate(double rate) {
    rate_ = std::isfinite(rate) && rate > 0.0 ? std::clamp(rate, RateChanger::kMinRate, RateChanger::kMaxRate) : 1.0;
    if (rate_ == 1.0) {
        changer_.reset();
    } else {
        changer_.emplace(std::max<int>(audio_->channels, 1), rate_);
    }
}

bool Playback::finished() const {
    const bool sourceDone = frame_ >= audio_->frames();
    // With a changer, the last source frame going in is not the end: the flushed tail must be
    // collected too.
    return sourceDone && (!changer_ || (changer_->flushed() && changer_->readyFrames() == 0));
}

std::size_t Playback::render(std::span<std::int16_t> out) {
    const std::size_t ch = audio_->channels;
    if (ch == 0) return 0;
    const std::size_t wanted = out.size() / ch;
    const std::int16_t* source = audio_->samples.data();
    if (!changer_) {
        const std::size_t frames = std::min(wanted, audio_->frames() - frame_);
        std::copy_n(source + frame_ * ch, frames * ch, out.begin());
        frame_ += frames;
        return frames;
    }
    std::size_t done = 0;
    while (done < wanted) {
        scratch_.resize((wanted - done) * ch);
        const std::size_t got = changer_->receive(scratch_);
        for (std::size_t i = 0; i < got * ch; ++i) out[done * ch + i] = toSample(scratch_[i]);
        done += got;
        if (done == wanted) break;
        if (frame_ >= audio_->frames()) {
            changer_->flush();  // does nothing the second time
            if (changer_->readyFrames() == 0) break;
            continue;
        }
        // The changer holds back frames its kernel cannot yet reach past: at rate 2 the first 1024
        // frames in give 504 out, so the loop may need several chunks.
        const std::size_t frames = std::min(kChunkFrames, audio_->frames() - frame_);
        scratch_.resize(frames * ch);
        for (std::size_t i = 0; i < frames * ch; ++i) scratch_[i] = source[frame_ * ch + i];
        frame_ += frames;
        changer_->put(scratch_);
    }
    return done;
}

}  // namespace media
