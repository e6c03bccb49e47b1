/*
 * Answers the window's questions from the values passed in: which saves to offer, which key and
 * tempo to accept, how slider positions become volumes, and whether a web address may be opened.
 * The functions keep no state and touch no files. Sliders run from 0 at the loudest end to range
 * at the quietest; sectionVolume gives hundredths of a decibel, which gainOf turns into a factor.
 */
#include "voxstrip/session_rules.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace voxstrip {

SaveMenuState saveMenuState(const SessionFlags& flags) {
    SaveMenuState state;
    state.recordingOnly = flags.recordingExists;
    state.backingOnly = flags.vocalsRemoved;
    state.recordingAndBacking = flags.recordingExists && flags.vocalsRemoved;
    state.songNewKeyTempo = flags.pitchTempoChanged;
    return state;
}

bool somethingToSave(const SessionFlags& flags) {
    return flags.vocalsRemoved || flags.recordingExists || flags.pitchTempoChanged;
}

// At most one question is asked, and the order of the tests decides which: a recording comes
// before the backing, and that before a new key or tempo.
std::optional<SaveOffer> offerBeforeLoad(const SessionFlags& flags, bool savedSinceLoad, std::wstring_view title) {
    if (savedSinceLoad || !flags.songLoaded) return std::nullopt;
    const std::wstring name(title);
    if (flags.recordingExists)
        return SaveOffer{L"Would you like to save your recording\nfor '" + name + L"'?", SaveItem::RecordingAndBacking};
    if (flags.vocalsRemoved)
        return SaveOffer{L"Would you like to save\nthe '" + name + L"' track\n with vocals removed?",
                         SaveItem::BackingOnly};
    if (flags.pitchTempoChanged)
        return SaveOffer{L"Would you like to save\nthe '" + name + L"' track\n with new pitch and tempo?",
                         SaveItem::SongNewKeyTempo};
    return std::nullopt;
}

// Only the wanted ending counts: for MP3, "a.MP3" stays as it is and "a.wav" becomes "a.wav.mp3".
std::wstring withSaveExtension(std::wstring_view name, bool asMp3) {
    const std::wstring_view wanted = asMp3 ? L".mp3" : L".wav";
    std::wstring result(name);
    if (result.size() >= 4) {
        std::wstring end = result.substr(result.size() - 4);
        for (auto& c : end) c = static_cast<wchar_t>(std::towlower(c));
        if (end == wanted) return result;
    }
    return result + std::wstring(wanted);
}

// With 80 % in effect, a request for +13 semitones and 250 % gives 0 semitones and 80 %.
KeyTempoSetting acceptKeyTempo(int semitones, int tempoPercent, const KeyTempoSetting& current, double songBpm) {
    KeyTempoSetting setting = current;
    setting.semitones = semitones >= -12 && semitones <= 12 ? semitones : 0;
    if (songBpm <= 0.0) setting.tempoPercent = 0;
    else if (tempoPercent >= 50 && tempoPercent <= 200) setting.tempoPercent = tempoPercent;
    return setting;
}

// Both 0 and 100 stand for an unchanged tempo.
bool keyTempoChanged(const KeyTempoSetting& setting) {
    return setting.semitones != 0 || (setting.tempoPercent != 0 && setting.tempoPercent != 100);
}

double targetBpm(const KeyTempoSetting& setting, double songBpm) { return setting.tempoPercent * songBpm * 0.01; }

// The middle of the range gives -1500, which is -15 dB.
int sectionVolume(int position, int range) {
    if (range <= 0) return 0;
    return -3000 * std::clamp(position, 0, range) / range;
}

float gainOf(int hundredthsDb) {
    if (hundredthsDb <= kMutedVolume) return 0.0f;
    // Dividing by 2000 joins the 20 of the decibel formula with the hundredths: -3000 gives
    // 10^-1.5, about 0.032.
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

// Position 0 gives 65534 and the far end 0; 50 of 100 gives 2 × (32767 - 16383) = 32768.
unsigned masterWaveVolume(int position, int range) {
    if (range <= 0) return 0xFFFF;
    const int p = std::clamp(position, 0, range);
    const unsigned each = static_cast<unsigned>(2 * (32767 - p * 32767 / range));
    return std::min(each, 0xFFFFu);
}

std::wstring remainingTimeText(double seconds) {
    // Negative, infinite and NaN values show as 0:00. Fractions are dropped and minutes run past
    // 59: 3725.9 gives 62:05.
    const long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long>(seconds) : 0;
    wchar_t text[32];
    std::swprintf(text, 32, L" %ld:%02ld  ", whole / 60, whole % 60);
    return text;
}

}  // namespace voxstrip

namespace voxstrip {

// The scheme must be in lower case, and the limit of 512 characters includes it. Characters beyond
// ASCII are let through.
bool isPlainWebAddress(std::wstring_view text) {
    std::wstring_view rest;
    if (text.substr(0, 8) == L"https://") rest = text.substr(8);
    else if (text.substr(0, 7) == L"http://") rest = text.substr(7);
    else return false;
    if (rest.empty() || rest[0] == L'/' || rest[0] == L'.' || text.size() > 512) return false;
    for (wchar_t c : text)
        if (c <= L' ' || c == L'"' || c == L'\'' || c == L'<' || c == L'>' || c == L'\\' || c == L'^' || c == L'`' ||
            c == 0x7F)
            return false;
    return true;
}

}  // namespace voxstrip
