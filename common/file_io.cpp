#include "common/file_io.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace common {

namespace {

// Takes away what a failed save left, but only a file: a folder of that name is not the save's.
void removeTemporary(const std::filesystem::path& temp) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(temp, ec)) std::filesystem::remove(temp, ec);
}

std::FILE* createFile(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

// A renamed file whose bytes are still only in the system's cache can come back empty after a
// power cut; the bytes go to the disk before the rename makes them the file.
bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = createFile(path);
    if (!file) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = ok && flushToDisk(file);
    return std::fclose(file) == 0 && ok;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         const FileWriter& writer) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    if (!writer(temp, bytes)) {
        removeTemporary(temp);
        return false;
    }
    // libstdc++ renames with MoveFileEx(MOVEFILE_REPLACE_EXISTING) on Windows, so this replaces.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        removeTemporary(temp);
        return false;
    }
    return true;
}

}  // namespace common
