// The clock's face bitmaps: a bitmap accepted describes exactly the pixel bytes it carries, so the
// system is never given rows the file does not hold.
#include "clockreel/face_files.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace clockreel;
    const auto bitmap = parseFaceBitmap(fuzz::bytes(data, size));
    if (!bitmap) return 0;
    fuzz::require(bitmap->width > 0 && bitmap->width <= kFaceMaxSide && bitmap->height != 0 &&
                      std::abs(bitmap->height) <= kFaceMaxSide,
                  "sides within the limit");
    const std::size_t stride =
        (static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->bitCount) + 31) / 32 * 4;
    fuzz::require(bitmap->pixels.size() == stride * static_cast<std::size_t>(std::abs(bitmap->height)),
                  "exactly the rows the header describes");
    fuzz::require(bitmap->info.size() >= 40 && bitmap->info.size() <= size, "an information header from the file");
    return 0;
}
