/*
 * Splits bytes into lines in one pass, dropping characters beyond maxChars but still consuming
 * them, so an overlong line never spills into the next.
 */
#include "common/text_list.h"

namespace common {

std::vector<std::string> readTextList(std::span<const std::uint8_t> bytes, std::size_t maxChars, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size() && (maxLines == 0 || lines.size() < maxLines)) {
        std::string line;
        while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') {
            if (line.size() < maxChars) line.push_back(static_cast<char>(bytes[i]));
            ++i;
        }
        // Testing '\r' before '\n' makes "\r\n" one line end.
        if (i < bytes.size() && bytes[i] == '\r') ++i;
        if (i < bytes.size() && bytes[i] == '\n') ++i;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace common
