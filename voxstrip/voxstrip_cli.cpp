// voxstrip-cli: the vocal remover's audio work without its window, for scripts, tests and the
// benchmark.
//
//     voxstrip-cli decode SONG OUT.wav            MP3 or WAV to a 16-bit stereo WAV
//     voxstrip-cli remove SONG OUT.wav            the backing track (centre voice removed)
//     voxstrip-cli bpm SONG                       the song's beat, or 0
//     voxstrip-cli soundstretch IN OUT [-pitch=n] [-tempo=n] [-bpm[=n]]
//     voxstrip-cli mix BACKING.wav VOICE.wav OUT.wav
//     voxstrip-cli encode IN.wav OUT.mp3          128 kbit/s MP3
//     voxstrip-cli tags SONG                      the tags' texts and the lyrics' lines
//     voxstrip-cli lyrics-copy SONG WORDS.txt     writes SONG_with_lyrics.<ext>
#include "common/file_io.h"
#include "voxstrip/centre_remover.h"
#include "voxstrip/key_tempo.h"
#include "voxstrip/lyrics_copy.h"
#include "voxstrip/lyrics_lines.h"
#include "voxstrip/mp3_encoder.h"
#include "voxstrip/song_files.h"
#include "voxstrip/song_tags.h"
#include "voxstrip/track_mixer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Exit code 2 means the command line was not understood; fail's 1 means the work itself failed.
// Scripts can tell the two apart.
int usage() {
    std::fputs("usage: voxstrip-cli decode|remove|bpm|soundstretch|mix|encode|tags|lyrics-copy ...\n", stderr);
    return 2;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "voxstrip-cli: %s\n", why.c_str());
    return 1;
}

// Prints the reason itself, so callers only test ok and return 1; calling fail as well would
// report the error twice.
media::DecodeResult song(const std::string& path) {
    media::DecodeResult decoded = voxstrip::decodeSongFile(path);
    if (!decoded.ok) std::fprintf(stderr, "voxstrip-cli: %s: %s\n", path.c_str(), decoded.error.c_str());
    return decoded;
}

}  // namespace

// Each command tests its own argument count as well as its name, so a known command with too few
// or too many arguments falls through to the usage text. Results go to stdout and errors to
// stderr, which keeps the output fit for scripts.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string& command = args[0];
    if ((command == "decode" || command == "remove") && args.size() == 3) {
        auto decoded = song(args[1]);
        if (!decoded.ok) return 1;
        // The backing track takes the place of the decoded song, so both commands share the write
        // below.
        if (command == "remove") decoded.audio = *voxstrip::removeCentre(decoded.audio);
        return voxstrip::writeWavFile(args[2], decoded.audio) ? 0 : fail("cannot write " + args[2]);
    }
    if (command == "bpm" && args.size() == 2) {
        const auto decoded = song(args[1]);
        if (!decoded.ok) return 1;
        std::printf("%.2f\n", voxstrip::detectBpm(decoded.audio));
        return 0;
    }
    // No count is tested here because the options vary; parseStretchArguments judges the list and
    // gives the reason when it returns no job.
    if (command == "soundstretch") {
        std::vector<std::string> stretch{"soundstretch"};
        stretch.insert(stretch.end(), args.begin() + 1, args.end());
        std::string error;
        const auto job = voxstrip::parseStretchArguments(stretch, error);
        if (!job) return fail(error);
        const auto decoded = song(job->input.string());
        if (!decoded.ok) return 1;
        const auto outcome = voxstrip::changeKeyTempo(decoded.audio, job->change);
        // Printed before the file is written, so the rate is shown even if the write then fails.
        if (job->change.detectBpm) std::printf("Detected BPM rate %.1f\n", outcome.songBpm);
        return voxstrip::writeWavFile(job->output, *outcome.audio) ? 0 : fail("cannot write " + job->output.string());
    }
    if (command == "mix" && args.size() == 4) {
        // The scratch file sits beside the output: OUT.wav is mixed in OUT.wav.mixing.
        const std::filesystem::path scratch = args[3] + ".mixing";
        switch (voxstrip::combineTracks(args[1], args[2], args[3], scratch)) {
        case voxstrip::MixResult::Ok: return 0;
        case voxstrip::MixResult::FormatsDiffer: return fail("the two files differ in format");
        case voxstrip::MixResult::CannotOpen:
            return fail("cannot open a file (16-bit WAV written by voxstrip expected)");
        // Takes in every result not named above, so a value added to MixResult would be reported
        // as a write failure until it gets its own case.
        default: return fail("cannot write " + args[3]);
        }
    }
    if (command == "encode" && args.size() == 3) {
        switch (voxstrip::encodeMp3File(args[1], args[2])) {
        case voxstrip::EncodeResult::Ok: return 0;
        case voxstrip::EncodeResult::CannotRead: return fail("cannot read " + args[1]);
        default: return fail("cannot encode to " + args[2]);
        }
    }
    if (command == "tags" && args.size() == 2) {
        // The whole file is loaded because tags can sit at both ends: ID3v2 at the start, the
        // lyrics tag near the end.
        const auto bytes = common::readFileBytes(args[1], voxstrip::kMaxSongFileBytes);
        if (!bytes) return fail("cannot read " + args[1]);
        const voxstrip::SongTags tags = voxstrip::readSongTags(*bytes);
        // All five labels are printed even when a text is empty, so a song without tags still
        // gives the same five lines and exit code 0.
        std::printf("title: %s\nartist: %s\nalbum: %s\ngroup: %s\ncomment: %s\n", tags.title.c_str(),
                    tags.artist.c_str(), tags.album.c_str(), tags.contentGroup.c_str(), tags.comment.c_str());
        const voxstrip::LyricsLines lines(tags.lyrics);
        for (std::size_t i = 0; i < lines.size(); ++i)
            std::printf("line %d: %s\n", lines.line(i).seconds, lines.line(i).text.c_str());
        return 0;
    }
    if (command == "lyrics-copy" && args.size() == 3) {
        // The words file has its own, much smaller limit of 1 << 20 = 1,048,576 bytes.
        const auto words = common::readFileBytes(args[2], 1u << 20);
        if (!words) return fail("cannot read " + args[2]);
        // The copy's name is worked out from the song's path, not given by the user.
        // lyricsCopyPath takes wide text, hence the trip through wstring.
        const std::filesystem::path copy(voxstrip::lyricsCopyPath(std::filesystem::path(args[1]).wstring()));
        if (!voxstrip::writeLyricsCopy(args[1], copy, std::string(words->begin(), words->end())))
            return fail("no temp file");
        // Printed only after the copy was written, so a script can take this line as the path of a
        // finished file.
        std::printf("%s\n", copy.string().c_str());
        return 0;
    }
    return usage();
}
