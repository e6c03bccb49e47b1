// The decisions of the vocal remover's window that depend only on where the session stands: what
// the save menu offers, what is asked before another song is loaded, the key and tempo the
// dialog accepts, and the volumes of the sliders. The window carries them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voxstrip {

struct SessionFlags {
    bool songLoaded = false;
    bool vocalsRemoved = false;
    bool recordingExists = false;
    bool pitchTempoChanged = false;
};

// The save menu's commands.
enum class SaveItem : int {
    RecordingAndBacking = 128,
    RecordingOnly = 129,
    BackingOnly = 40001,
    SongNewKeyTempo = 40002
};

struct SaveMenuState {
    bool recordingOnly = false, backingOnly = false, recordingAndBacking = false, songNewKeyTempo = false;
};
SaveMenuState saveMenuState(const SessionFlags& flags);
bool somethingToSave(const SessionFlags& flags);

// The question before another song is loaded, when the work was not saved.
struct SaveOffer {
    std::wstring text;  // with the title in it
    SaveItem item;      // what Yes saves
};
std::optional<SaveOffer> offerBeforeLoad(const SessionFlags& flags, bool savedSinceLoad, std::wstring_view title);

// The chosen save name with ".mp3" or ".wav" added unless it already ends so (any letter case).
std::wstring withSaveExtension(std::wstring_view name, bool asMp3);

// Key and tempo as the dialog takes them: semitones outside -12..12 become 0; a tempo outside
// 50..200 leaves the tempo as it was; a song without a known beat keeps tempo 0 (unchanged).
struct KeyTempoSetting {
    int semitones = 0;
    int tempoPercent = 100;  // 0 while the song's beat is unknown
};
KeyTempoSetting acceptKeyTempo(int semitones, int tempoPercent, const KeyTempoSetting& current, double songBpm);
bool keyTempoChanged(const KeyTempoSetting& setting);
// tempoPercent × songBpm / 100.
double targetBpm(const KeyTempoSetting& setting, double songBpm);

// A section slider at position (0 = top, loudest) of range: hundredths of a decibel, 0 to -3000.
int sectionVolume(int position, int range);
inline constexpr int kMutedVolume = -10000;
// Hundredths of a decibel as a linear gain.
float gainOf(int hundredthsDb);
// The master slider as a wave-out volume for each channel (0..0xFFFF).
unsigned masterWaveVolume(int position, int range);

// The remaining time beside the position slider: " %d:%02d  ".
std::wstring remainingTimeText(double seconds);

}  // namespace voxstrip

namespace voxstrip {

// True for a plain http or https address with a host and nothing a shell could read as more than
// one address (no spaces, quotes or control characters): the only kind the program opens.
bool isPlainWebAddress(std::wstring_view text);

}  // namespace voxstrip
