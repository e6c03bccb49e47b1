#include "pitchprobe/win/pair_player.h"

namespace pitchprobe::win {

namespace {
constexpr DWORD kSoundMilliseconds = 500;
}

bool PairPlayer::load(const std::wstring& path) {
    // Only the layer's own decoders: their rate changes are heard as pitch everywhere, which the
    // test depends on.
    return graph_.render(path, media::win::Decoders::OwnOnly) == media::win::RenderResult::Ok;
}

void PairPlayer::playOnce(double rate) {
    graph_.seek(0.0);
    graph_.setRate(rate);
    graph_.run();
    Sleep(kSoundMilliseconds);
    graph_.stop();
}

void PairPlayer::play(const Trial& trial) {
    if (!graph_.isRendered()) return;
    playOnce(trial.rate1);
    playOnce(trial.rate2);
}

}  // namespace pitchprobe::win
