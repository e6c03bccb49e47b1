// pitch_scan: runs the ear trainer's pitch detector over a WAV file as the trainer's microphone
// would hear it, and prints what it finds in each buffer.
//
//   pitch_scan [--holding] [--threshold N] [--gain N] file.wav
//
// The file (PCM, 8 or 16 bits, any rate, any channels) is converted as the capture records: mixed
// to mono, resampled linearly to 11,025 Hz and quantised to unsigned 8-bit samples. It is then cut
// into consecutive buffers whose size the detector chooses (2048, or 1024 for high notes), as the
// trainer queues them. One line per buffer:
//
//   <buffer> <first sample> <block> <note> <midi> <deviation> <evaluate>
//
// note is the detector's (semitones above C2), -1 for silence (midi then -1 too); evaluate is 1
// when holding the note would grade it. The last line reads "# buffers <n> detector_us <t>": the
// processor time spent in the detector itself.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "trainer/model/data_tables.h"
#include "trainer/sound/pitch_detector.h"

namespace {

struct Wave {
    unsigned rate = 0, channels = 0, bits = 0;
    std::vector<double> mono;  // -1 .. 1
};

std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool readWave(const char* path, Wave& w, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::size_t pos = 12;
    const unsigned char* data = nullptr;
    std::size_t dataBytes = 0;
    unsigned format = 0;
    while (pos + 8 <= b.size()) {
        const std::size_t size = le(&b[pos + 4], 4);
        const std::size_t body = pos + 8;
        const std::size_t available = std::min(size, b.size() - body);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && available >= 16) {
            format = le(&b[body], 2);
            w.channels = le(&b[body + 2], 2);
            w.rate = le(&b[body + 4], 4);
            w.bits = le(&b[body + 14], 2);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            data = &b[body];
            dataBytes = available;
        }
        pos = body + size + (size & 1);
    }
    if (format != 1 && format != 0xFFFE) error = "not PCM";
    else if (w.channels == 0 || w.rate == 0 || (w.bits != 8 && w.bits != 16)) error = "not 8- or 16-bit PCM";
    else if (!data) error = "no data chunk";
    if (!error.empty()) return false;
    const std::size_t frameBytes = w.channels * (w.bits / 8);
    const std::size_t frames = dataBytes / frameBytes;
    w.mono.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (unsigned c = 0; c < w.channels; ++c) {
            const unsigned char* s = data + f * frameBytes + c * (w.bits / 8);
            sum += w.bits == 8 ? (s[0] - 128) / 128.0 : static_cast<std::int16_t>(le(s, 2)) / 32768.0;
        }
        w.mono[f] = sum / w.channels;
    }
    return true;
}

// Mono samples at any rate to what the wave-in device delivers: 11,025 Hz, unsigned 8-bit.
std::vector<std::uint8_t> asCaptured(const Wave& w) {
    const double step = static_cast<double>(w.rate) / trainer::sound::kSampleRate;
    std::vector<std::uint8_t> out;
    for (double t = 0; t + 1 < static_cast<double>(w.mono.size()); t += step) {
        const auto i = static_cast<std::size_t>(t);
        const double x = w.mono[i] + (w.mono[i + 1] - w.mono[i]) * (t - static_cast<double>(i));
        out.push_back(static_cast<std::uint8_t>(std::lround(std::fmax(0.0, std::fmin(255.0, 128.0 + 127.0 * x)))));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    trainer::sound::PitchSettings settings;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--holding") settings.evaluateByHolding = true;
        else if (a == "--threshold" && i + 1 < argc) settings.threshold = std::atoi(argv[++i]);
        else if (a == "--gain" && i + 1 < argc) settings.gain = std::atoi(argv[++i]);
        else if (!path && a.rfind("--", 0) != 0) path = argv[i];
        else path = nullptr, i = argc;
    }
    if (!path) {
        std::fprintf(stderr, "usage: pitch_scan [--holding] [--threshold N] [--gain N] file.wav\n");
        return 2;
    }
    Wave wave;
    std::string error;
    if (!readWave(path, wave, error)) {
        std::fprintf(stderr, "pitch_scan: %s: %s\n", path, error.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> samples = asCaptured(wave);

    trainer::DataTables tables;
    tables.bitReverse1024 = trainer::bitReversalTable(10);
    tables.bitReverse2048 = trainer::bitReversalTable(11);
    tables.sine1024 = trainer::sineTable(1024);
    tables.sine2048 = trainer::sineTable(2048);

    trainer::sound::PitchState state;
    std::size_t pos = 0, buffers = 0;
    std::clock_t spent = 0;
    while (pos + state.blockSamples <= samples.size()) {
        const std::size_t block = state.blockSamples;
        const std::span<const std::uint8_t> buffer(samples.data() + pos, block);
        const std::clock_t start = std::clock();
        const auto r = trainer::sound::detectPitch(state, tables, settings, buffer);
        spent += std::clock() - start;
        const int note = state.voiced ? state.detectedNote : -1;
        std::printf("%zu %zu %zu %d %d %d %d\n", buffers, pos, block, note, note < 0 ? -1 : note + 36,
                    state.voiced ? state.deviation : 0, r.evaluate ? 1 : 0);
        pos += block;
        ++buffers;
    }
    std::printf("# buffers %zu detector_us %.1f\n", buffers, 1e6 * static_cast<double>(spent) / CLOCKS_PER_SEC);
    return 0;
}
