/*
 * Carries out loading, voice removal, key and tempo changes and saving as steps from file to file.
 * Song, backing and recording each have a working file, which is heard and saved, and a pristine
 * copy in the song's own key and tempo. Changes are computed from the pristine copy, so repeated
 * changes don't pile up losses. The jobs share SessionAudio, whose flags tell the later ones which
 * files exist; a load comes first, as it writes the pristine song the others read.
 */
#include "voxstrip/session_jobs.h"

#include "voxstrip/centre_remover.h"
#include "voxstrip/key_tempo.h"
#include "voxstrip/mp3_encoder.h"
#include "voxstrip/song_files.h"
#include "voxstrip/track_mixer.h"

#include <system_error>

namespace voxstrip {

namespace {

std::filesystem::path pathOf(const std::wstring& name) { return std::filesystem::path(name); }

// A missing file is no error here; other failures are ignored too.
void removeQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The target tempo is set only when the beat is known and the percentage is not 0; otherwise the
// default of KeyTempoChange stands. A song of 120 bpm at 150 % gets the target 180.
KeyTempoChange changeFor(const KeyTempoSetting& setting, double songBpm) {
    KeyTempoChange change;
    change.semitones = setting.semitones;
    change.knownBpm = songBpm;
    if (songBpm > 0.0 && setting.tempoPercent != 0) change.targetBpm = targetBpm(setting, songBpm);
    return change;
}

// from (a WAV) changed and written to to.
JobResult stretchFile(const std::filesystem::path& from, const std::filesystem::path& to, const KeyTempoChange& change,
                      const JobControl& control) {
    const media::DecodeResult input = readWavFile(from);
    if (!input.ok) return JobResult::failed(L"Cannot open file!");
    const StretchOutcome outcome = changeKeyTempo(input.audio, change, control);
    // A missing result is reported as a cancel, so no message goes with it.
    if (!outcome.audio) return JobResult::cancelled();
    if (!writeWavFile(to, *outcome.audio)) return JobResult::failed(L"Cannot write file!");
    return {};
}

}  // namespace

// The flags are reset only after both song files are written. Tempo starts at 100 %, or at 0 when
// no beat was found, which acceptKeyTempo then keeps at 0.
JobResult finishLoad(const media::PcmAudio& song, SessionAudio& session, const JobControl& control) {
    if (!writeWavFile(pathOf(session.files.song()), song)) return JobResult::failed(L"Cannot write file!");
    if (control.cancelled()) return JobResult::cancelled();
    session.songBpm = detectBpm(song);
    if (!writeWavFile(pathOf(session.files.pristineSong()), song)) return JobResult::failed(L"Cannot write file!");
    // A new song renews every pristine copy.
    removeQuietly(pathOf(session.files.pristineBacking()));
    // The pristine recording belongs to the previous song; with pristineRecordingMade cleared
    // below, applyKeyTempo makes a new one when it is next needed.
    removeQuietly(pathOf(session.files.pristineRecording()));
    session.keyTempo = {0, session.songBpm > 0.0 ? 100 : 0};
    session.vocalsRemoved = false;
    session.recordingExists = false;
    session.pristineRecordingMade = false;
    return {};
}

// foreign is set before the first return, so the caller can read it whatever the outcome. The
// message is the same in both failing cases.
JobResult loadSongFile(const std::filesystem::path& song, SessionAudio& session, bool& foreign,
                       const JobControl& control) {
    media::DecodeResult decoded = decodeSongFile(song);
    foreign = !decoded.ok && decoded.foreignCoding;
    if (!decoded.ok) return JobResult::failed(L"Cannot render this file!");
    if (control.cancelled()) return JobResult::cancelled();
    return finishLoad(decoded.audio, session, control);
}

// The voice is taken out of the pristine song, not the working one, so the new backing can serve
// as a pristine copy itself. The working backing is then either stretched from it or, at the
// original key and tempo, written from the same samples. vocalsRemoved is set last, once both
// files are there.
JobResult removeVocals(SessionAudio& session, const JobControl& control) {
    const media::DecodeResult song = readWavFile(pathOf(session.files.pristineSong()));
    if (!song.ok) return JobResult::failed(L"Cannot buid graph!");
    const auto backing = removeCentre(song.audio, control);
    if (!backing) return JobResult::cancelled();
    if (!writeWavFile(pathOf(session.files.pristineBacking()), *backing))
        return JobResult::failed(L"Cannot set file name");
    if (keyTempoChanged(session.keyTempo)) {
        JobResult r = stretchFile(session.files.pristineBacking(), session.files.backing(),
                                  changeFor(session.keyTempo, session.songBpm), control);
        if (r.end != JobEnd::Done) return r;
    } else if (!writeWavFile(pathOf(session.files.backing()), *backing)) {
        return JobResult::failed(L"Cannot set file name");
    }
    session.vocalsRemoved = true;
    return {};
}

// The caller puts the wanted setting into session.keyTempo first. Files are changed one after
// another, so a cancel or failure midway leaves the earlier ones already in the new key and tempo.
JobResult applyKeyTempo(SessionAudio& session, const JobControl& control) {
    const KeyTempoChange change = changeFor(session.keyTempo, session.songBpm);
    // The recording was sung to the key and tempo of its day: the first time, it is brought back to
    // the song's own key and tempo, and every change starts from that copy.
    if (session.recordingExists && !session.pristineRecordingMade) {
        // For a song of 120 bpm and a recording sung at +2 semitones and 150 %, the way back is -2
        // semitones and from 180 to 120 bpm. This must run before the working recording is
        // overwritten below. A fresh recording needs pristineRecordingMade to be false, or the old
        // copy would replace it.
        KeyTempoChange back;
        back.semitones = -session.recordedAt.semitones;
        const double sungBpm = targetBpm(session.recordedAt, session.songBpm);
        if (sungBpm > 0.0 && session.songBpm > 0.0) {
            back.knownBpm = sungBpm;
            back.targetBpm = session.songBpm;
        }
        JobResult r = stretchFile(session.files.recording(), session.files.pristineRecording(), back, control);
        if (r.end != JobEnd::Done) return r;
        session.pristineRecordingMade = true;
    }
    JobResult r = stretchFile(session.files.pristineSong(), session.files.song(), change, control);
    if (r.end != JobEnd::Done) return r;
    if (session.vocalsRemoved) {
        r = stretchFile(session.files.pristineBacking(), session.files.backing(), change, control);
        if (r.end != JobEnd::Done) return r;
    }
    if (session.recordingExists) {
        r = stretchFile(session.files.pristineRecording(), session.files.recording(), change, control);
        if (r.end != JobEnd::Done) return r;
        // The working recording now has this key and tempo, so the record of it has to follow.
        session.recordedAt = session.keyTempo;
    }
    return {};
}

SaveKind saveKindOf(SaveItem item) {
    switch (item) {
    case SaveItem::RecordingOnly: return SaveKind::RecordingOnly;
    case SaveItem::BackingOnly: return SaveKind::BackingOnly;
    case SaveItem::RecordingAndBacking: return SaveKind::RecordingAndBacking;
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case SaveItem::SongNewKeyTempo: break;
    }
    return SaveKind::SongNewKeyTempo;
}

// The session is only read. A cancel takes effect while mixing or encoding; the plain copies don't
// look at the control.
JobResult saveAs(const SessionAudio& session, SaveKind kind, const std::filesystem::path& path, bool asMp3,
                 unsigned saveNumber, const JobControl& control) {
    const WorkFiles& f = session.files;
    const MixKind mixKind = kind == SaveKind::RecordingAndBacking ? MixKind::RecordingAndBacking
                            : kind == SaveKind::BackingOnly       ? MixKind::BackingOnly
                                                                  : MixKind::Other;
    // The mix kind and the save number choose the staging name; a recording alone and a changed
    // song share the kind Other.
    const std::filesystem::path staging = pathOf(f.mixStaging(saveNumber, mixKind));
    if (kind == SaveKind::RecordingAndBacking) {
        switch (
            combineTracks(pathOf(f.backing()), pathOf(f.recording()), staging, pathOf(f.combineScratch()), control)) {
        case MixResult::Ok: break;
        case MixResult::Cancelled: return JobResult::cancelled();
        case MixResult::CannotOpen:
        case MixResult::FormatsDiffer: return JobResult::failed(L"Cannot open file!");
        case MixResult::WriteFailed: return JobResult::failed(L"Cannot write file!");
        }
    } else {
        const std::wstring source = kind == SaveKind::BackingOnly     ? f.backing()
                                    : kind == SaveKind::RecordingOnly ? f.recording()
                                                                      : f.song();
        if (!copyFileSafely(pathOf(source), staging)) return JobResult::failed(L"Cannot open file!");
    }
    // The outcome is kept rather than returned at once, so that the staging file is removed after
    // a failed or cancelled write too.
    JobResult result;
    if (asMp3) {
        switch (encodeMp3File(staging, path, control)) {
        case EncodeResult::Ok: break;
        case EncodeResult::Cancelled: result = JobResult::cancelled(); break;
        default: result = JobResult::failed(L"Cannot compress wave sound!"); break;
        }
    } else if (!copyFileSafely(staging, path)) {
        result = JobResult::failed(L"Cannot write file!");
    }
    removeQuietly(staging);
    return result;
}

}  // namespace voxstrip
