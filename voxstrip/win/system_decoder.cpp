/*
 * Decodes an audio file with Media Foundation into 16-bit stereo samples. The result starts as a
 * failure and becomes ok only when samples have been gathered, so the early ways out need no error
 * of their own. A read error or the length limit ends the loop but keeps what was read so far.
 */
#include "voxstrip/win/system_decoder.h"

#include <windows.h>
#include <mfapi.h>
#include <mfidl.h>
#include <mfreadwrite.h>

namespace voxstrip::win {

namespace {

// Owns one COM reference and releases it at the end of its scope. The address of p is passed for a
// call to fill, so p must be null at that point, and a copy would release the same object twice.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

media::DecodeResult decodeWithSystem(const std::wstring& path) {
    if (FAILED(MFStartup(MF_VERSION, MFSTARTUP_LITE))) return media::DecodeResult::failure("no media framework");
    media::DecodeResult result = media::DecodeResult::failure("the system cannot decode the file");
    {
        // The inner block makes the reader and types go away before MFShutdown is called.
        Released<IMFSourceReader> reader;
        Released<IMFMediaType> wanted, actual;
        if (SUCCEEDED(MFCreateSourceReaderFromURL(path.c_str(), nullptr, &reader.p)) &&
            SUCCEEDED(MFCreateMediaType(&wanted.p))) {
            // The wanted type names no sample rate, so the rate is read back afterwards from the
            // type the reader settled on.
            wanted.p->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio);
            wanted.p->SetGUID(MF_MT_SUBTYPE, MFAudioFormat_PCM);
            wanted.p->SetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, 16);
            wanted.p->SetUINT32(MF_MT_AUDIO_NUM_CHANNELS, 2);
            const DWORD stream = static_cast<DWORD>(MF_SOURCE_READER_FIRST_AUDIO_STREAM);
            if (SUCCEEDED(reader.p->SetCurrentMediaType(stream, nullptr, wanted.p)) &&
                SUCCEEDED(reader.p->GetCurrentMediaType(stream, &actual.p))) {
                // Starting from 0 makes a missing attribute fail the range checks below.
                UINT32 rate = 0, channels = 0;
                actual.p->GetUINT32(MF_MT_AUDIO_SAMPLES_PER_SECOND, &rate);
                actual.p->GetUINT32(MF_MT_AUDIO_NUM_CHANNELS, &channels);
                if (rate >= media::kMinSampleRate && rate <= media::kMaxSampleRate &&
                    (channels == 1 || channels == 2)) {
                    media::PcmAudio audio{rate, static_cast<std::uint16_t>(channels), {}};
                    // Widened before multiplying so that the product is not formed in 32 bits
                    // first. At 44100 Hz stereo, each second allowed counts 88200 samples.
                    const std::size_t limit = static_cast<std::size_t>(rate) * channels * media::kMaxDecodedSeconds;
                    for (;;) {
                        DWORD flags = 0;
                        Released<IMFSample> sample;
                        if (FAILED(reader.p->ReadSample(stream, 0, nullptr, &flags, nullptr, &sample.p))) break;
                        if (flags & MF_SOURCE_READERF_ENDOFSTREAM) break;
                        // A successful read may bring no sample, for instance at a gap in the
                        // stream; that is not the end, so reading goes on.
                        if (!sample.p) continue;
                        Released<IMFMediaBuffer> buffer;
                        if (FAILED(sample.p->ConvertToContiguousBuffer(&buffer.p))) break;
                        BYTE* data = nullptr;
                        DWORD length = 0;
                        if (SUCCEEDED(buffer.p->Lock(&data, nullptr, &length))) {
                            const auto* samples = reinterpret_cast<const std::int16_t*>(data);
                            // The length is in bytes, so 4096 bytes are 2048 samples. They are
                            // copied before Unlock, after which data is no longer valid.
                            audio.samples.insert(audio.samples.end(), samples, samples + length / 2);
                            buffer.p->Unlock();
                        }
                        // Checked after a whole buffer was added, so the total can pass the limit
                        // by part of one buffer.
                        if (audio.samples.size() >= limit) break;
                    }
                    // Drops a last incomplete frame: 5 stereo samples are cut to 4.
                    audio.samples.resize(audio.frames() * audio.channels);
                    if (!audio.samples.empty()) {
                        if (audio.channels == 1) {
                            // Mono is doubled so that the result has two channels either way.
                            std::vector<std::int16_t> stereo(audio.samples.size() * 2);
                            for (std::size_t i = 0; i < audio.samples.size(); ++i)
                                stereo[2 * i] = stereo[2 * i + 1] = audio.samples[i];
                            audio.samples = std::move(stereo);
                            audio.channels = 2;
                        }
                        result.ok = true;
                        result.error.clear();
                        result.audio = std::move(audio);
                    }
                }
            }
        }
    }
    MFShutdown();
    return result;
}

}  // namespace voxstrip::win
