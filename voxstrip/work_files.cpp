/*
 * Builds and recognises the names of working files and copy folders, without touching the disk.
 * copyFolderProcess() undoes copyFolderName(), and the cleaning of old folders relies on that.
 */
#include "voxstrip/work_files.h"

#include "common/windows_path.h"

namespace voxstrip {

namespace {
constexpr std::wstring_view kCopyPrefix = L"voxstrip.";
constexpr std::wstring_view kWorkSuffix = L"_qmtemp.wav";
}  // namespace

std::wstring songTitle(std::wstring_view songPath) {
    std::wstring name = common::fileNameOf(songPath);
    const auto dot = name.find_last_of(L'.');
    // A dot in first place is kept, so ".mp3" does not become an empty title.
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return name;
}

bool isWorkFileName(std::wstring_view fileName) {
    if (fileName.size() < kWorkSuffix.size()) return false;
    std::wstring lower(fileName);
    // Only A to Z are lowered, enough to match the all-lower-case suffix whatever the locale.
    for (auto& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower.find(kWorkSuffix) != std::wstring::npos;
}

std::wstring copyFolderName(unsigned long processId) { return std::wstring(kCopyPrefix) + std::to_wstring(processId); }

unsigned long copyFolderProcess(std::wstring_view folderName) {
    if (folderName.substr(0, kCopyPrefix.size()) != kCopyPrefix) return 0;
    const std::wstring_view digits = folderName.substr(kCopyPrefix.size());
    // Ten digits hold the largest 32-bit number, 4294967295, and cannot overflow the 64-bit sum;
    // the last line rejects larger ones.
    if (digits.empty() || digits.size() > 10) return 0;
    unsigned long long id = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return 0;
        id = id * 10 + static_cast<unsigned>(c - L'0');
    }
    return id > 0xFFFFFFFFull ? 0 : static_cast<unsigned long>(id);
}

std::wstring WorkFiles::mixStaging(unsigned saveNumber, MixKind kind) const {
    // Save 3 of "Song" with BackingOnly gives "Song3_combined1_qmtemp.wav".
    return tempFolder + title + std::to_wstring(saveNumber) + L"_combined" + std::to_wstring(static_cast<int>(kind)) +
           L"_qmtemp.wav";
}

}  // namespace voxstrip
