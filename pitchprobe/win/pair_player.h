// Playing a trial's pair of sounds: the loaded sound at the first rate for half a second, then at
// the second rate. The pauses block the dialog, as the test intends: answers given while the
// pair plays are handled once it has finished.
#pragma once

#include "media/win/media_graph.h"
#include "pitchprobe/pitch_test.h"

#include <string>

namespace pitchprobe::win {

class PairPlayer {
public:
    // Builds the graph for a sound; false when it cannot be rendered (nothing plays until a
    // sound that can be rendered is loaded).
    bool load(const std::wstring& path);
    void release() { graph_.release(); }
    bool loaded() const { return graph_.isRendered(); }
    void play(const Trial& trial);

private:
    void playOnce(double rate);

    media::win::MediaGraph graph_;
};

}  // namespace pitchprobe::win
