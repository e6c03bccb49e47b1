// Removing the centre voice of a stereo song. A voice mixed to the middle is the same in both
// channels, instruments panned to a side are not. The song is cut into overlapping blocks
// (2048 frames, a quarter overlapping, square-root Hann windows for analysis and synthesis); in
// each frequency band of a block the similarity of the two channels (Avendano and Jot, "A
// frequency-domain approach to multichannel upmix", JAES 2004) says how much of the band is
// centred, and that much of the bands' common part is taken out of both channels. Bands below
// kLowestHz (bass and kick drum, nearly always centred) and above kHighestHz are kept, so the
// backing keeps its bottom end; side instruments stay in their own channels.
//
// A mono song has nothing but a centre and is returned unchanged.
#pragma once

#include "media/pcm_audio.h"
#include "voxstrip/job_control.h"

#include <optional>

namespace voxstrip {

inline constexpr double kLowestHz = 100.0;
inline constexpr double kHighestHz = 16000.0;

// The backing track: the same length, rate and channels. Nothing when cancelled.
std::optional<media::PcmAudio> removeCentre(const media::PcmAudio& song, const JobControl& control = {});

}  // namespace voxstrip
