// Pitch by the strongest bin of a radix-2 FFT.
//
// The transform is the iterative in-place Cooley-Tukey form with natural-order input and
// bit-reversed output (Cooley and Tukey, "An algorithm for the machine calculation of complex
// Fourier series", Math. Comp. 19, 1965), its twiddle factors read from the precomputed sine and
// bit-reversal tables of the data files instead of being computed per buffer.
//
// The strongest bin alone resolves 5.4 Hz at 2048 samples, wider than a semitone below about
// 90 Hz, so several low notes would share one bin and some could never be reported. The peak is
// therefore refined between bins with the interpolation that is exact for a single sinusoid under
// a rectangular window (Jain, Collins and Davis, "High-accuracy analog measurements via
// interpolated FFT", IEEE Trans. Instrum. Meas. 28, 1979): with the larger neighbour's magnitude
// ratio a = |X(j +- 1)| / |X(j)|, the true bin lies a / (1 + a) toward that neighbour. The note is
// then the nearest equal-tempered period, and the deviation the rest in eighths of a semitone.
#include "trainer/sound/pitch_detector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trainer::sound {

namespace {

constexpr double kC2Hz = 65.40639132514966;

std::array<double, kPitchNoteCount> equalTemperedPeriods() {
    std::array<double, kPitchNoteCount> periods{};
    for (int n = 0; n < kPitchNoteCount; ++n)
        periods[static_cast<std::size_t>(n)] = kSampleRate / (kC2Hz * std::exp2(n / 12.0));
    return periods;
}

// The bins searched for the peak: 12 .. 195 of 2048, 6 .. 97 of 1024 (about 65 Hz .. 1050 Hz).
struct BinRange {
    std::size_t first, last;
};
BinRange searchedBins(std::size_t n) { return n == kLargeBlock ? BinRange{12, 195} : BinRange{6, 97}; }

struct Tables {
    std::span<const std::uint16_t> bitReverse;
    std::span<const double> sine;
};

std::optional<Tables> tablesFor(const DataTables& t, std::size_t n) {
    Tables out = n == kLargeBlock ? Tables{t.bitReverse2048, t.sine2048} : Tables{t.bitReverse1024, t.sine1024};
    if (out.bitReverse.size() != n || out.sine.size() != n) return std::nullopt;
    return out;
}

// In place over re and im (n a power of two); the output bin j is at bitReverse[j]. Indexes read
// from the table are masked to the transform, so a damaged table gives a wrong spectrum, never a
// read outside the arrays.
void transform(std::vector<double>& re, std::vector<double>& im, const Tables& t) {
    const std::size_t n = re.size();
    const std::size_t mask = n - 1;
    std::size_t half = n / 2;
    for (std::size_t groups = 1; half >= 1; groups *= 2, half /= 2) {
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t s = 2 * half * g;
            const std::size_t m = t.bitReverse[(s / half) & mask] & mask;
            const double wr = t.sine[(m + n / 4) & mask];
            const double wi = -t.sine[m];
            for (std::size_t k = s; k < s + half; ++k) {
                const double tr = re[k + half] * wr - im[k + half] * wi;
                const double ti = im[k + half] * wr + re[k + half] * wi;
                re[k + half] = re[k] - tr;
                im[k + half] = im[k] - ti;
                re[k] += tr;
                im[k] += ti;
            }
        }
        if (half == 1) break;
    }
}

// A voice or an instrument often sounds its second or third harmonic louder than the note itself,
// and the strongest bin is then an octave or a twelfth too high. The lowest sub-harmonic of the
// peak (a half, a third or a quarter of its bin) that still carries a tenth of its power is taken
// as the note (the sub-harmonic check of Hess, "Pitch Determination of Speech Signals", 1983,
// ch. 8). A pure tone has nothing there and keeps its bin.
std::size_t fundamentalBin(const std::array<double, 197>& power, std::size_t peak, std::size_t first) {
    constexpr double kShare = 0.1;
    for (std::size_t divisor : {4u, 3u, 2u}) {
        const double centre = static_cast<double>(peak) / static_cast<double>(divisor);
        const auto near = static_cast<std::size_t>(std::lround(centre));
        if (near < first + 1) continue;
        std::size_t best = near;
        for (std::size_t j = near - 1; j <= near + 1; ++j)
            if (power[j] > power[best]) best = j;
        if (best >= first && power[best] > kShare * power[peak]) return best;
    }
    return peak;
}

int sampleValue(std::uint8_t byte) { return byte == 255 ? 0 : static_cast<int>(byte) - 128; }

// The note nearest to a period, and the rest in eighths of a semitone (truncated toward zero).
void noteOfPeriod(double period, int& note, int& deviation) {
    const double semitones = 12.0 * std::log2(kSampleRate / period / kC2Hz);
    note = std::clamp(static_cast<int>(std::lround(semitones)), 0, kPitchNoteCount - 1);
    deviation = std::clamp(static_cast<int>(8.0 * (semitones - note)), -8, 8);
}

}  // namespace

const std::array<double, kPitchNoteCount> notePeriods = equalTemperedPeriods();

std::optional<int> waveformY(double value, std::size_t blockSamples) {
    const double scaled = value * (blockSamples == kLargeBlock ? 400.0 : 200.0);
    if (!(scaled > -28.0 && scaled < 28.0)) return std::nullopt;
    return 218 - static_cast<int>(scaled);
}

PitchResult detectPitch(PitchState& state, const DataTables& tables, const PitchSettings& settings,
                        std::span<const std::uint8_t> samples) {
    PitchResult result;
    const std::size_t n = samples.size();
    if (n != kLargeBlock && n != kSmallBlock) return result;
    result.analysed = true;

    // Samples, scaled by the gain. Both halves of the complex input carry the signal.
    std::vector<double>& re = state.re;
    std::vector<double>& im = state.im;
    re.resize(n);
    im.resize(n);
    int peak = 0;
    const double scale = static_cast<double>(settings.gain) / static_cast<double>(n) / 63.0;
    for (std::size_t i = 0; i < n; ++i) {
        const int x = sampleValue(samples[i]);
        peak = std::max(peak, x);
        re[i] = im[i] = x * scale;
    }
    result.loud = peak > settings.threshold;
    if (result.loud) std::copy_n(re.begin(), kWaveformPoints, result.waveform.begin());

    // The strongest bin (squared magnitudes compare as the magnitudes do).
    std::size_t bin = 0;
    double strongest = 0.0;
    const auto t = tablesFor(tables, n);
    std::array<double, 197> power{};  // bins up to the last searched of 2048, and one more
    if (result.loud && t) {
        transform(re, im, *t);
        const BinRange range = searchedBins(n);
        for (std::size_t j = range.first - 1; j <= range.last + 1; ++j) {
            const std::size_t b = t->bitReverse[j] & (n - 1);
            power[j] = re[b] * re[b] + im[b] * im[b];
        }
        for (std::size_t j = range.first; j <= range.last; ++j) {
            if (power[j] > strongest) {
                strongest = power[j];
                bin = j;
            }
        }
        bin = fundamentalBin(power, bin, range.first);
    }

    if (bin == 0) {
        // Silence: below the threshold, nothing in the spectrum (a gain of 0), or no usable
        // tables. It never holds a note.
        state.voiced = false;
        state.holdCount = 0;
        state.detectedNote = 0;
        state.deviation = 0;
        state.measuredPeriod = kSilentPeriod;
    } else {
        const double centre = std::sqrt(power[bin]);
        const double below = std::sqrt(power[bin - 1]), above = std::sqrt(power[bin + 1]);
        const double a = (above > below ? above : below) / centre;
        const double offset = (above > below ? 1.0 : -1.0) * a / (1.0 + a);
        state.measuredPeriod = static_cast<double>(n) / (static_cast<double>(bin) + offset);
        state.voiced = true;
        noteOfPeriod(state.measuredPeriod, state.detectedNote, state.deviation);
    }

    // A key clicked on the panel's keyboard stands in for the voice.
    if (state.keyboardNote) {
        state.detectedNote = std::clamp(*state.keyboardNote, 0, kPitchNoteCount - 1);
        state.deviation = 0;
        state.measuredPeriod = notePeriods[static_cast<std::size_t>(state.detectedNote)];
        state.voiced = true;
        state.keyboardNote.reset();
    }

    // Holding: the sixth buffer in a row with the same note evaluates it.
    if (state.voiced) {
        if (state.detectedNote != state.lastDetectedNote) {
            state.holdCount = 0;
        } else if (settings.evaluateByHolding) {
            if (state.holdCount >= kHoldEvaluateCount) {
                state.holdCount = 0;
                result.evaluate = true;
            } else {
                ++state.holdCount;
            }
        }
    }

    if (state.detectedNote != state.lastDetectedNote || state.deviation != state.lastDeviation) {
        result.pointerMoved = true;
        state.lastDetectedNote = state.detectedNote;
        state.lastDeviation = state.deviation;
    }
    result.pointerOffset = 8 * state.detectedNote + state.deviation + 19;

    // The next block: short for high notes. Between F3 and F#3 the size stays as it is, so a tone
    // at the border does not flip between sizes (and notes) on every buffer.
    if (state.detectedNote >= kSmallBlockFromNote) state.blockSamples = kSmallBlock;
    else if (state.detectedNote < kLargeBlockBelowNote) state.blockSamples = kLargeBlock;
    return result;
}

int keyboardTestNote(int key, int voiceRange) {
    static constexpr std::array<int, 6> kShift{12, 0, 0, -12, -12, -24};
    const int shift = kShift[static_cast<std::size_t>(std::clamp(voiceRange, 0, 5))];
    return std::clamp(std::clamp(key, 0, 11) + 24 + shift, 0, kPitchNoteCount - 1);
}

}  // namespace trainer::sound
