#include "pitchprobe/win/pair_player.h"

#include <algorithm>

namespace pitchprobe::win {

namespace {
constexpr double kSoundSeconds = 0.5;
constexpr DWORD kLongestWaitMilliseconds = 3000;
}  // namespace

bool PairPlayer::load(const std::wstring& path) {
    // Only the layer's own decoders: their rate changes are heard as pitch everywhere, which the
    // test depends on.
    return graph_.render(path, media::win::Decoders::OwnOnly) == media::win::RenderResult::Ok;
}

void PairPlayer::playOnce(double rate) {
    graph_.seek(0.0);
    graph_.setRate(rate);
    graph_.run();
    // Half a second as the device plays it, not as the clock on the wall runs: stopping after a
    // plain 500 ms pause would cut each sound short by the output's latency.
    const double wanted = std::min(kSoundSeconds, graph_.durationSeconds() / rate);
    const DWORD start = GetTickCount();
    while (graph_.playedSeconds() < wanted && GetTickCount() - start < kLongestWaitMilliseconds) Sleep(5);
    graph_.stop();
}

void PairPlayer::play(const Trial& trial) {
    if (!graph_.isRendered()) return;
    playOnce(trial.rate1);
    playOnce(trial.rate2);
}

}  // namespace pitchprobe::win
