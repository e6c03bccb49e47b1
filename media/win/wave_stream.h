// Sound devices as plain streams of 16-bit blocks, for a program that makes or takes the sound
// itself (the vocal remover mixes its sections and records its singer):
//
//     media::win::WaveOutStream out;
//     out.open(44100, 2, [&](std::span<std::int16_t> block) { return mixer.render(block); });
//     out.start();                       // the source is asked for blocks on the device's thread
//
//     media::win::WaveInStream in;
//     in.open(44100, 2, [&](std::span<const std::int16_t> block) { writer.append(block); });
//     in.start(); ... in.stop();         // every captured block has been handed on when stop returns
//
// The callbacks run on a thread of the stream's own; the caller guards what they share.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>
#include <vector>

namespace media::win {

class WaveOutStream {
public:
    // Fills the block (interleaved) and returns the frames written; 0 plays silence.
    using Source = std::function<std::size_t(std::span<std::int16_t>)>;

    WaveOutStream() = default;
    ~WaveOutStream() { close(); }
    WaveOutStream(const WaveOutStream&) = delete;
    WaveOutStream& operator=(const WaveOutStream&) = delete;

    bool open(std::uint32_t sampleRate, std::uint16_t channels, Source source);
    void close();
    bool isOpen() const { return device_ != nullptr; }
    void start();  // asks the source for blocks and plays them
    void pause();  // holds the device; no more blocks are asked for
    HWAVEOUT device() const { return device_; }

private:
    void work();
    struct Block {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };
    HWAVEOUT device_ = nullptr;
    HANDLE wake_ = nullptr;
    std::array<Block, 4> blocks_;
    std::uint16_t channels_ = 0;
    Source source_;
    std::thread worker_;
    std::atomic<bool> running_{false}, quitting_{false};
};

class WaveInStream {
public:
    using Sink = std::function<void(std::span<const std::int16_t>)>;

    WaveInStream() = default;
    ~WaveInStream() { close(); }
    WaveInStream(const WaveInStream&) = delete;
    WaveInStream& operator=(const WaveInStream&) = delete;

    // The first capture device in that format (16-bit); false when none takes it.
    bool open(std::uint32_t sampleRate, std::uint16_t channels, Sink sink, std::size_t blockFrames = 1024);
    void close();
    bool start();
    void stop();  // returns once every filled block has reached the sink

private:
    void work();
    struct Block {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };
    HWAVEIN device_ = nullptr;
    HANDLE wake_ = nullptr;
    std::array<Block, 8> blocks_;
    Sink sink_;
    std::thread worker_;
    std::atomic<bool> capturing_{false}, quitting_{false};
};

}  // namespace media::win
