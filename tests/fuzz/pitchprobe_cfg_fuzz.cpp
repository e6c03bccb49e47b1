// cfg.ini: the sound named is a usable name of at most 259 characters, and survives a write and a
// read.
#include "pitchprobe/sound_setting.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string sound = pitchprobe::readSoundSetting(fuzz::bytes(data, size));
    fuzz::require(!sound.empty() && sound.size() <= pitchprobe::kMaxSoundPath, "a name that fits");
    fuzz::require(pitchprobe::readSoundSetting(pitchprobe::writeSoundSetting(sound)) == sound,
                  "the sound survives a write and a read");
    return 0;
}
