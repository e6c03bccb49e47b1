// Songs our own decoders do not read (WMA) decoded by the system's media framework into 16-bit
// stereo PCM.
#pragma once

#include "media/pcm_audio.h"

#include <string>

namespace voxstrip::win {

media::DecodeResult decodeWithSystem(const std::wstring& path);

}  // namespace voxstrip::win
