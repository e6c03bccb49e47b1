// Whole-file reads and safe whole-file writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace common {

// The file's bytes, or nothing when it cannot be opened or read. Files larger than maxBytes are
// refused rather than read, so a wrong file picked by the user cannot exhaust memory.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes = 64u << 20);

// Creates (or empties) the file at path, writes all of bytes and has the system put them on the
// disk before returning. False when any step failed; the file may then hold part of the bytes.
bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// How a save's bytes reach its temporary file. Saves use writeWholeFile; tests give a writer that
// fails part way, as a full disk or a lost network share does.
using FileWriter = std::function<bool(const std::filesystem::path&, std::span<const std::uint8_t>)>;

// Writes bytes to a temporary file beside path ("<name>.tmp") and moves it over path only once it
// is complete, so a failed save leaves the previous file as it was and no temporary behind.
// Returns false when anything failed.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         const FileWriter& writer = writeWholeFile);

}  // namespace common
