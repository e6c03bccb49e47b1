// Used when this build has no libmpg123: MP3 files are recognised but not decoded here, so the
// player hands them to the system's decoders instead.
#include "media/mp3_decoder.h"

namespace media {

DecodeResult decodeMp3(std::span<const std::uint8_t>) {
    return DecodeResult::failure("this build decodes no MP3");
}

}  // namespace media
