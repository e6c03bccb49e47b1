// The name lists midpatch.h and midiperc.h through the code the sound and rhythm dialogs use: the
// lists always hold their exact count of names that fit the dialogs' buffers.
#include "common/text_list.h"
#include "tests/fuzz/fuzz_check.h"
#include "trainer/settings/name_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trainer::settings;
    const std::optional<std::vector<std::uint8_t>> file(std::in_place, data, data + size);
    const auto programs = programNames(file);
    const auto drums = percussionNames(file);
    fuzz::require(programs.size() == kProgramCount, "128 program names");
    fuzz::require(drums.size() == kPercussionCount, "47 percussion names");
    for (const auto& name : programs) fuzz::require(name.size() <= kNameListChars, "program names fit");
    for (const auto& name : drums) fuzz::require(name.size() <= kNameListChars, "percussion names fit");
    for (const auto& line : common::readTextList(fuzz::bytes(data, size), 5, 3))
        fuzz::require(line.size() <= 5 && line.find_first_of("\r\n") == std::string::npos,
                      "lines are cut and lose their ends");
    return 0;
}
