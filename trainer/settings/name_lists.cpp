/*
 * Builds lists whose position gives the number, filling whatever the file did not supply with
 * numbered names.
 */
#include "trainer/settings/name_lists.h"

#include "common/text_list.h"

namespace trainer::settings {
namespace {

std::vector<std::string> fixedList(const std::optional<std::vector<std::uint8_t>>& fileBytes, std::size_t count,
                                   std::string_view fallback, int firstNumber) {
    std::vector<std::string> names;
    if (fileBytes) names = common::readTextList(*fileBytes, kNameListChars, count);
    // Starts after the names already read, so file entries keep their places. With 126 program
    // names read, "Program 126" and "Program 127" are added; with no percussion file the list
    // starts at "Note 35".
    for (std::size_t k = names.size(); k < count; ++k)
        names.push_back(std::string(fallback) + " " + std::to_string(firstNumber + static_cast<int>(k)));
    return names;
}

}  // namespace

std::vector<std::string> programNames(const std::optional<std::vector<std::uint8_t>>& fileBytes) {
    return fixedList(fileBytes, kProgramCount, "Program", 0);
}

std::vector<std::string> percussionNames(const std::optional<std::vector<std::uint8_t>>& fileBytes) {
    return fixedList(fileBytes, kPercussionCount, "Note", kFirstPercussionNote);
}

}  // namespace trainer::settings
