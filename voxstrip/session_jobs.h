// The file work behind each of the window's long jobs, run on the progress dialog's worker thread
// (or by the command line): loading a song into its working WAV, removing the voice, changing key
// and tempo, and saving. Each works on the working files only and says how it ended.
#pragma once

#include "media/pcm_audio.h"
#include "voxstrip/job_control.h"
#include "voxstrip/session_rules.h"
#include "voxstrip/work_files.h"

#include <filesystem>
#include <string>

namespace voxstrip {

enum class JobEnd { Done, Failed, Cancelled };

struct JobResult {
    JobEnd end = JobEnd::Done;
    std::wstring message;  // for Failed: what the user is told
    static JobResult failed(std::wstring why) { return {JobEnd::Failed, std::move(why)}; }
    static JobResult cancelled() { return {JobEnd::Cancelled, {}}; }
};

// What the jobs need to know of the session.
struct SessionAudio {
    WorkFiles files;
    double songBpm = 0.0;
    KeyTempoSetting keyTempo;  // in effect now
    bool vocalsRemoved = false;
    bool recordingExists = false;
    KeyTempoSetting recordedAt;  // the key and tempo the recording was sung to
    bool pristineRecordingMade = false;
};

// The decoded song becomes the working song and its pristine copy; its beat is found.
JobResult finishLoad(const media::PcmAudio& song, SessionAudio& session, const JobControl& control = {});
// The song's file decoded by our own decoders (MP3, WAV), then finishLoad. A file they cannot
// decode fails with foreign set, so the caller can try the system's decoders.
JobResult loadSongFile(const std::filesystem::path& song, SessionAudio& session, bool& foreign,
                       const JobControl& control = {});

// The backing track from the pristine song, in the current key and tempo.
JobResult removeVocals(SessionAudio& session, const JobControl& control = {});

// The song, the backing and the recording brought to session.keyTempo from their pristine copies.
JobResult applyKeyTempo(SessionAudio& session, const JobControl& control = {});

// What is saved.
enum class SaveKind { RecordingOnly, BackingOnly, RecordingAndBacking, SongNewKeyTempo };
SaveKind saveKindOf(SaveItem item);

// The staging file and the chosen file: staged (mixed or copied), then copied (WAV) or encoded
// (MP3) to the chosen path; the staging file is removed.
JobResult saveAs(const SessionAudio& session, SaveKind kind, const std::filesystem::path& path, bool asMp3,
                 unsigned saveNumber, const JobControl& control = {});

}  // namespace voxstrip
