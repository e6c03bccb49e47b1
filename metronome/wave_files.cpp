/*
 * Builds the sorted list of usable wave names and finds a stored name's position in it. Both work
 * on plain strings without touching the disk.
 */
#include "metronome/wave_files.h"

#include <algorithm>
#include <cctype>

namespace metronome {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for the negative values that
    // characters above 127 can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::vector<std::string> waveFileList(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& n) {
        return n.size() <= 4 || n.size() > kMaxWaveNameChars || lower(n.substr(n.size() - 4)) != ".wav";
    });
    // Names differing only in case are ordered by their exact bytes, which makes the list order,
    // and so the stored indexes, repeatable.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::uint16_t waveIndexFor(const std::vector<std::string>& list, std::string_view name, std::uint16_t storedIndex,
                           std::uint16_t fallbackIndex) {
    auto found = std::find(list.begin(), list.end(), name);
    if (found != list.end()) return static_cast<std::uint16_t>(found - list.begin());
    if (storedIndex < list.size()) return storedIndex;
    // Must come before the clamp below, where size() - 1 would wrap around for an empty list.
    if (list.empty()) return 0;
    return static_cast<std::uint16_t>(std::min<std::size_t>(fallbackIndex, list.size() - 1));
}

}  // namespace metronome
