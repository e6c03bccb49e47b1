// Key and tempo changes and tempo detection with the SoundTouch library, driven the way its
// SoundStretch command line drives it: an input WAV, an output WAV and switches
//
//     "-pitch=n"   change the key by n semitones (-12..12)
//     "-tempo=n"   change the tempo by n percent
//     "-bpm=n"     change the tempo so the song's beat becomes n beats per minute
//     "-bpm"       find the song's beat (and, with "-bpm=n", use it for the change)
//
// A song whose beat is unknown and not found keeps its tempo for "-bpm=n": nothing is divided by a
// tempo of zero.
#pragma once

#include "media/pcm_audio.h"
#include "voxstrip/job_control.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace voxstrip {

struct KeyTempoChange {
    int semitones = 0;
    double tempoPercent = 0.0;  // change in percent, 0 = none
    double targetBpm = 0.0;     // 0 = none
    bool detectBpm = false;
    double knownBpm = 0.0;  // the song's beat when already known; 0 = unknown
};

struct StretchJob {
    std::filesystem::path input, output;
    KeyTempoChange change;
};

// Reads a SoundStretch argument list ("soundstretch", input, output, switches...); nothing for a
// list without both files or with a switch it does not know, with the reason in `error`.
std::optional<StretchJob> parseStretchArguments(std::span<const std::string> arguments, std::string& error);

// "-pitch=%d" and "-bpm=%f" as the program writes them.
std::string pitchArgument(int semitones);
std::string bpmArgument(double bpm);

// The song's beat in beats per minute, or 0 when none is found.
double detectBpm(const media::PcmAudio& audio);

// The tempo change in percent that `change` asks for, given the song's beat (known or found).
double tempoChangePercent(const KeyTempoChange& change, double songBpm);

struct StretchOutcome {
    std::optional<media::PcmAudio> audio;  // nothing when cancelled
    double songBpm = 0.0;                  // the known or found beat
};

// The change applied to the sound. With no key or tempo change the sound comes back as it was.
StretchOutcome changeKeyTempo(const media::PcmAudio& audio, const KeyTempoChange& change,
                              const JobControl& control = {});

}  // namespace voxstrip
