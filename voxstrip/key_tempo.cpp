/*
 * Turns switches into a change request and applies it to 16-bit sound through SoundTouch, which
 * works here on floats. changeKeyTempo first settles the song's beat, derives a tempo percentage
 * from it, and then pumps the samples through in blocks: put, drain, and at the end flush and
 * drain again. Positions and counts in the sample vectors include all channels, while SoundTouch
 * is given frames, hence the repeated multiplying and dividing by the channel count.
 */
#include "voxstrip/key_tempo.h"

#include <soundtouch/BPMDetect.h>
#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace voxstrip {

namespace {

constexpr std::size_t kBlockFrames = 8192;

// The whole rest of the argument must be one finite number: "-pitch=3x", "-pitch=" and
// "-pitch=inf" all give nothing, and the caller then reports an unknown switch.
std::optional<double> numberAfter(std::string_view argument, std::string_view prefix) {
    if (argument.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string text(argument.substr(prefix.size()));
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Maps the 16-bit range to -1.0 up to just below 1.0: -32768 becomes -1.0 and 16384 becomes 0.5.
// The vector is resized to count, so a short last block carries no leftovers.
void toFloats(const std::int16_t* in, std::size_t count, std::vector<float>& out) {
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<float>(in[i]) * (1.0f / 32768.0f);
}

}  // namespace

std::optional<StretchJob> parseStretchArguments(std::span<const std::string> arguments, std::string& error) {
    if (arguments.size() < 3) {
        error = "an input and an output file are needed";
        return std::nullopt;
    }
    StretchJob job;
    job.input = arguments[1];
    job.output = arguments[2];
    for (const std::string& argument : arguments.subspan(3)) {
        // Needs the exact text, so "-bpm=120" falls through to the numeric branch below. Repeated
        // switches overwrite earlier ones.
        if (argument == "-bpm") {
            job.change.detectBpm = true;
        } else if (auto pitch = numberAfter(argument, "-pitch=")) {
            // Clamping before rounding keeps the result well inside int; halves round away from
            // zero, so -2.5 becomes -3.
            job.change.semitones = static_cast<int>(std::lround(std::clamp(*pitch, -60.0, 60.0)));
        } else if (auto tempo = numberAfter(argument, "-tempo=")) {
            // The lower limit leaves 5 percent of the original speed, so the tempo never reaches
            // zero.
            job.change.tempoPercent = std::clamp(*tempo, -95.0, 5000.0);
        } else if (auto bpm = numberAfter(argument, "-bpm=")) {
            // A negative beat becomes 0, which means no target.
            job.change.targetBpm = std::max(*bpm, 0.0);
        } else {
            error = "unknown switch " + argument;
            return std::nullopt;
        }
    }
    return job;
}

std::string pitchArgument(int semitones) {
    char text[32];
    std::snprintf(text, sizeof text, "-pitch=%d", semitones);
    return text;
}

std::string bpmArgument(double bpm) {
    char text[64];
    std::snprintf(text, sizeof text, "-bpm=%f", bpm);
    return text;
}

double detectBpm(const media::PcmAudio& audio) {
    // Zero channels would also make the loop's step zero, so it would never end.
    if (audio.channels == 0 || audio.sampleRate == 0 || audio.samples.empty()) return 0.0;
    soundtouch::BPMDetect detector(audio.channels, static_cast<int>(audio.sampleRate));
    std::vector<float> block;
    for (std::size_t at = 0; at < audio.samples.size(); at += kBlockFrames * audio.channels) {
        const std::size_t count = std::min(kBlockFrames * audio.channels, audio.samples.size() - at);
        toFloats(audio.samples.data() + at, count, block);
        detector.inputSamples(block.data(), static_cast<int>(count / audio.channels));
    }
    const double bpm = detector.getBpm();
    return std::isfinite(bpm) && bpm > 0.0 ? bpm : 0.0;
}

double tempoChangePercent(const KeyTempoChange& change, double songBpm) {
    if (change.targetBpm > 0.0) {
        // A target of 120 for a song at 100 gives +20 percent; 90 gives -10.
        if (songBpm > 0.0) return (change.targetBpm / songBpm - 1.0) * 100.0;
        return change.tempoPercent;  // no beat to measure against: the tempo stays
    }
    return change.tempoPercent;
}

StretchOutcome changeKeyTempo(const media::PcmAudio& audio, const KeyTempoChange& change, const JobControl& control) {
    StretchOutcome outcome;
    outcome.songBpm = change.knownBpm > 0.0 ? change.knownBpm : 0.0;
    // A known beat wins, so the scan of the whole song runs only when it is asked for and needed.
    if (change.detectBpm && outcome.songBpm <= 0.0) outcome.songBpm = detectBpm(audio);
    const double tempo = tempoChangePercent(change, outcome.songBpm);
    // The tolerance absorbs rounding left by the division when the target equals the song's own
    // beat.
    if (change.semitones == 0 && std::abs(tempo) < 1e-9) {
        outcome.audio = audio;
        return outcome;
    }
    if (audio.channels == 0 || audio.sampleRate == 0) {
        outcome.audio = audio;
        return outcome;
    }
    soundtouch::SoundTouch touch;
    touch.setSampleRate(audio.sampleRate);
    touch.setChannels(audio.channels);
    touch.setTempoChange(static_cast<float>(tempo));
    touch.setPitchSemiTones(change.semitones);
    // The full overlap search is kept instead of the quicker, coarser one, and the anti-alias
    // filter stays on for the resampling behind pitch changes.
    touch.setSetting(SETTING_USE_QUICKSEEK, 0);
    touch.setSetting(SETTING_USE_AA_FILTER, 1);

    media::PcmAudio out;
    out.sampleRate = audio.sampleRate;
    out.channels = audio.channels;
    // An estimate to limit reallocations, not a bound: +100 percent tempo halves the samples, -50
    // doubles them. The divisor is kept at 1 or more.
    out.samples.reserve(
        static_cast<std::size_t>(static_cast<double>(audio.samples.size()) * 100.0 / std::max(100.0 + tempo, 1.0)) +
        65536);
    std::vector<float> in, received(kBlockFrames * audio.channels);
    // Empties everything SoundTouch has ready. Zero frames means it needs more input, not that the
    // song is over. A float of 1.0 scales to 32768, one too many for 16 bits, so values are
    // clamped before the cast.
    auto drain = [&] {
        for (;;) {
            const unsigned got = touch.receiveSamples(received.data(), kBlockFrames);
            if (got == 0) return;
            for (std::size_t i = 0; i < got * audio.channels; ++i)
                out.samples.push_back(
                    static_cast<std::int16_t>(std::lround(std::clamp(received[i] * 32768.0f, -32768.0f, 32767.0f))));
        }
    };
    const std::size_t total = audio.samples.size();
    for (std::size_t at = 0; at < total; at += kBlockFrames * audio.channels) {
        // The outcome returned here has no audio but still carries the beat.
        if (control.cancelled()) return outcome;
        const std::size_t count = std::min(kBlockFrames * audio.channels, total - at);
        toFloats(audio.samples.data() + at, count, in);
        touch.putSamples(in.data(), static_cast<unsigned>(count / audio.channels));
        drain();
        control.report(at, total);
    }
    // SoundTouch holds back samples until it has enough to process; the flush pushes out that
    // remainder, and without the drain after it the song's tail would be lost.
    touch.flush();
    drain();
    control.report(1, 1);
    outcome.audio = std::move(out);
    return outcome;
}

}  // namespace voxstrip
