// The running copy's own folder for its working files, inside the system temporary folder:
// "voxstrip.<process number>", held by an open "lock" file for as long as the copy runs. At start
// the folders of copies that no longer run (their lock file can be deleted) are removed with
// everything in them; at exit the copy removes its own.
#pragma once

#include <windows.h>

#include <string>

namespace voxstrip::win {

class WorkFolder {
public:
    WorkFolder() = default;
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // Cleans what crashed copies left and makes this copy's folder; false when it cannot.
    bool create();
    // Ends with a separator.
    const std::wstring& path() const { return path_; }
    // Deletes every working file in the folder (a new song starts afresh).
    void removeWorkFiles() const;

private:
    std::wstring path_;
    HANDLE lock_ = INVALID_HANDLE_VALUE;
};

}  // namespace voxstrip::win
