// The vocal remover's dialogs: the progress dialog that runs a long job on a worker thread, the
// key and tempo dialog and the lyrics dialog.
#pragma once

#include "voxstrip/session_jobs.h"
#include "voxstrip/session_rules.h"

#include <windows.h>

#include <functional>
#include <string>

namespace voxstrip::win {

// Colours of the progress and key dialogs.
inline constexpr COLORREF kDialogBackground = RGB(136, 136, 153);
inline constexpr COLORREF kDialogText = RGB(30, 30, 30);
inline constexpr const wchar_t* kProgressTitle = L"Voxstrip - please wait";

struct ProgressJob {
    std::wstring text;        // "Loading the Audio, please wait..."
    std::wstring hint;        // the second line, or empty
    bool cancellable = true;  // Escape stops the job
    std::function<JobResult(const JobControl&)> work;
};

// Runs the job on a worker thread under the modal progress dialog, centred on owner. The dialog
// closes only once the job has ended (finished, failed or stopped by Escape).
JobResult runProgress(HINSTANCE instance, HWND owner, const ProgressJob& job);

// The key and tempo dialog at the pitch button; nothing when cancelled.
std::optional<KeyTempoSetting> askKeyTempo(HINSTANCE instance, HWND owner, POINT at, const KeyTempoSetting& current,
                                           double songBpm);

struct LyricsDialogResult {
    bool insert = false;
    std::string lyricsUtf8;  // the pasted words, for the copy with lyrics
};
// With lyrics: shows songinfo.txt read-only. Without: asks for the words.
LyricsDialogResult showLyricsDialog(HINSTANCE instance, HWND owner, bool lyricsFound, const std::wstring& title,
                                    const std::wstring& songInfoPath, const std::wstring& lyricsSite);

}  // namespace voxstrip::win
