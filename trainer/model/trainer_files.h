// The ear trainer's files in its working folder: what start-up reads or creates, configurations
// opened and saved, the settings file au31.cfg that names the configuration in use, and what
// shut-down writes back. Every write of user data replaces the old file only once the new one is
// complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trainer/model/trainer_state.h"

namespace trainer {

inline constexpr std::string_view kSettingsFile = "au31.cfg";
inline constexpr std::string_view kDefaultConfigFile = "default.c31";
inline constexpr std::string_view kTestLevelsFile = "test.t30";
inline constexpr std::string_view kChordsFile = "chords.auc";
inline constexpr std::string_view kOriginalChordsFile = "chords0.auc";
inline constexpr std::string_view kMelodiesFile = "melodies.auc";
inline constexpr std::string_view kPatternsFile = "patterns.auc";
inline constexpr std::string_view kScalesFile = "scales.auc";
// A path is kept in a 260-byte buffer with its terminator: at most 259 bytes of text.
inline constexpr std::size_t kMaxPathBytes = 259;

// How a path is written as the text of au31.cfg and read back. The Win32 side uses the system's
// ANSI code page; the default is UTF-8. Either gives nothing for a path it cannot represent.
struct PathTextCodec {
    std::function<std::optional<std::filesystem::path>(std::string_view)> toPath;
    std::function<std::optional<std::string>(const std::filesystem::path&)> toText;
};
PathTextCodec utf8PathCodec();

// The configuration au31.cfg names: its bytes are the path's text, up to a terminator or line end
// an editor may have added. Nothing for an empty text, one longer than the path buffer, or one the
// codec cannot read as a path.
std::optional<std::filesystem::path> settingsFilePath(std::span<const std::uint8_t> bytes, const PathTextCodec& codec);

inline constexpr std::string_view kCorruptDataText = "Corrupt data file! Reinstall the program!";
inline constexpr std::string_view kNoMemoryText = "Not enough memory!";

// A transform table that cannot be used: the program goes on without the microphone.
inline std::string damagedTableText(std::string_view file) {
    return "The data file " + std::string(file) + " is damaged: the microphone cannot be used. Reinstall the program!";
}

struct StartupReport {
    bool fatal = false;
    std::string fatalText;             // shown with caption "Aurelon", then the program ends
    std::vector<std::string> notices;  // shown with caption "Aurelon", the program goes on
};

// Start-up steps 1 to 6 and the chord library: tables, melody and pattern libraries, test levels,
// au31.cfg, default.c31, the configuration in use. state.folder must be set.
StartupReport loadStartupFiles(TrainerState& state, const PathTextCodec& codec);
// Step 7, after the MIDI-out set-up: the scale library, created with the built-in scales when
// missing. A scales.auc that cannot be read whole is left as it is (and not written back at
// shut-down); the notice to show says why.
std::optional<std::string> loadScaleLibrary(TrainerState& state);
// The chord library shown by the name buttons: "Original chords" or "Custom chords".
ChordLibrary readChordLibrary(const TrainerState& state, bool original);

enum class LoadStatus { Loaded, CannotOpen, Refused, PathTooLong };
struct LoadResult {
    LoadStatus status = LoadStatus::CannotOpen;
    std::string message;                // for Refused and PathTooLong
    std::vector<std::string> replaced;  // fields out of range that took their defaults
};

// Reads a configuration and applies it to the live state (levels, beat clock, devices,
// microphone fallback), then names it in au31.cfg. A file that cannot be used changes nothing.
LoadResult loadConfiguration(TrainerState& state, const std::filesystem::path& path, const PathTextCodec& codec);
// The notice that names the fields a load set to their defaults.
std::string replacedFieldsText(const std::vector<std::string>& fields);
// Writes the block (with the live values) to path and names it in au31.cfg. False when the file
// could not be written or the path is too long; the previous file is then left as it was.
bool saveConfiguration(TrainerState& state, const std::filesystem::path& path, const PathTextCodec& codec);
// Applies the block to the live state: steps 1 to 5 of a load (also used after defaults are set).
void applyConfiguration(TrainerState& state);

// The save dialog's name rule: ".c31" is appended unless the name already ends in it (in any
// letter case). Nothing when the result would not fit a 260-byte path.
std::optional<std::filesystem::path> configurationSaveName(const std::filesystem::path& chosen,
                                                           const PathTextCodec& codec);
// The name the save dialog suggests: the last chosen one, but never "default.c31".
std::filesystem::path suggestedSaveName(const TrainerState& state);
bool fitsPathBuffer(const std::filesystem::path& path, const PathTextCodec& codec);

// The close check: compares the current configuration file (its bytes, or nothing when it cannot
// be read) with the block in memory. A difference clears settingsUnchanged for the rest of the
// run. True when the program should ask whether to save, and always when the file cannot be read
// (the flag is then left as it is).
bool settingsChangedAtClose(TrainerState& state, const std::optional<std::vector<std::uint8_t>>& fileBytes);

// Shut-down: the scale library and the test levels. test.t30 is written only when a test finished
// in this run (lastTestLevelsChanged), whether or not it existed, so the levels of a finished test
// are kept and a file nothing changed is left alone.
void writeShutdownFiles(const TrainerState& state);

}  // namespace trainer
