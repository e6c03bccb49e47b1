#include "media/mp3_decoder.h"

namespace media {

bool looksLikeMp3(std::span<const std::uint8_t> file) {
    if (file.size() >= 10 && file[0] == 'I' && file[1] == 'D' && file[2] == '3') return true;
    if (file.size() < 4) return false;
    // Frame sync (11 set bits), a known MPEG version, a layer, a bit rate index other than "bad"
    // and a sample rate index other than "reserved".
    const bool sync = file[0] == 0xFF && (file[1] & 0xE0) == 0xE0;
    const bool version = (file[1] & 0x18) != 0x08;
    const bool layer = (file[1] & 0x06) != 0;
    const bool bitrate = (file[2] & 0xF0) != 0xF0;
    const bool rate = (file[2] & 0x0C) != 0x0C;
    return sync && version && layer && bitrate && rate;
}

}  // namespace media
