// Whole-file reads and safe whole-file writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace common {

// The file's bytes, or nothing when it cannot be opened or read. Files larger than maxBytes are
// refused rather than read, so a wrong file picked by the user cannot exhaust memory.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes = 64u << 20);

// Writes bytes to a temporary file beside path and moves it over path only once it is complete,
// so a failed save leaves the previous file as it was. Returns false when anything failed.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace common
