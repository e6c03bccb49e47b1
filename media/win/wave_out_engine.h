// The layer's own pipeline on Windows: a decoded sound, the playback cursor and waveOut. A
// worker thread refills the device's blocks as they come back (waveOut signals an event for each)
// and reports the end of the sound as a Complete event.
#pragma once

#include "media/pcm_audio.h"
#include "media/win/engine.h"

#include <memory>

namespace media::win {

// Nothing when the system has no wave-out device for the sound's format.
std::unique_ptr<MediaGraph::Engine> openWaveOutEngine(std::shared_ptr<const PcmAudio> audio);

}  // namespace media::win
