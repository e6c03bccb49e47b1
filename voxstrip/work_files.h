// The names of the working files of one running copy. Every working file lives in the copy's own
// temporary folder and ends in "_qmtemp.wav", so the files of a copy that crashed are found and
// removed by the next start, and two copies never write each other's files.
#pragma once

#include <string>
#include <string_view>

namespace voxstrip {

// The song's file name without folder and extension: "C:\Music\Song.mp3" -> "Song".
std::wstring songTitle(std::wstring_view songPath);

// True for a name the program made ("Song_qmtemp.wav", "trans1_qmtemp.wav").
bool isWorkFileName(std::wstring_view fileName);

// The name of a running copy's folder inside the system temporary folder, and the reverse: the
// process number of a folder name of that kind, or 0.
std::wstring copyFolderName(unsigned long processId);
unsigned long copyFolderProcess(std::wstring_view folderName);

// What a save stages: the recording over the backing, the backing alone, anything else.
enum class MixKind { Other = 0, BackingOnly = 1, RecordingAndBacking = 2 };

struct WorkFiles {
    std::wstring tempFolder;  // ends with a separator
    std::wstring title;

    std::wstring song() const { return tempFolder + title + L"_qmtemp.wav"; }
    std::wstring backing() const { return tempFolder + title + L"00_qmtemp.wav"; }
    std::wstring recording() const { return tempFolder + title + L"_recording_qmtemp.wav"; }
    std::wstring recordingPlayCopy() const { return tempFolder + L"test_qmtemp.wav"; }
    std::wstring combineScratch() const { return tempFolder + title + L"_combine2_qmtemp.wav"; }
    std::wstring mixStaging(unsigned saveNumber, MixKind kind) const;
    // The song, the backing and the recording in the song's own key and tempo.
    std::wstring pristineSong() const { return tempFolder + L"trans1_qmtemp.wav"; }
    std::wstring pristineBacking() const { return tempFolder + L"trans2_qmtemp.wav"; }
    std::wstring pristineRecording() const { return tempFolder + L"trans3_qmtemp.wav"; }
};

}  // namespace voxstrip
