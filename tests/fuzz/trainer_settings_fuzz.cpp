// au31.cfg: the path of the configuration in use. A path it gives fits the path buffer and is
// written back as the same path.
#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/trainer_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const trainer::PathTextCodec codec = trainer::utf8PathCodec();
    const auto path = trainer::settingsFilePath(fuzz::bytes(data, size), codec);
    if (!path) return 0;
    const auto text = codec.toText(*path);
    fuzz::require(text && !text->empty() && text->size() <= trainer::kMaxPathBytes, "a named path fits the buffer");
    const std::vector<std::uint8_t> written(text->begin(), text->end());
    fuzz::require(trainer::settingsFilePath(written, codec) == path, "a named path survives a write and a read");
    return 0;
}
