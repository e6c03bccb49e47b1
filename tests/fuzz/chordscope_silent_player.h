// A chord player that sounds nothing and never waits, for driving chordscope's session in a fuzz
// target as the window drives it.
#pragma once

#include "chordscope/chord_player.h"

namespace fuzz {

struct SilentOutput : chordscope::MidiSink, chordscope::Pause {
    void shortMessage(std::uint32_t) override {}
    void wait(unsigned) override {}
};

struct SilentPlayer {
    SilentOutput output;
    chordscope::ChordPlayer player{output, output};
};

}  // namespace fuzz
