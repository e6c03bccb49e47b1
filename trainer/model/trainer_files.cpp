#include "trainer/model/trainer_files.h"

#include <algorithm>
#include <cctype>

#include "common/file_io.h"

namespace trainer {
namespace {

namespace fs = std::filesystem;

fs::path inFolder(const TrainerState& state, std::string_view name) { return state.folder / fs::path(name); }

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::span<const std::uint8_t> bytesOf(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return {};
    return *bytes;
}

bool writeSettingsFile(const TrainerState& state, const fs::path& configPath, const PathTextCodec& codec) {
    auto text = codec.toText(configPath);
    if (!text || text->size() > kMaxPathBytes) return false;
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    return common::writeFileAtomically(inFolder(state, kSettingsFile), bytes);
}

std::optional<fs::path> readSettingsFile(const TrainerState& state, const PathTextCodec& codec) {
    auto bytes = common::readFileBytes(inFolder(state, kSettingsFile), 4096);
    if (!bytes) return std::nullopt;
    return settingsFilePath(*bytes, codec);
}

// A library file that exists is only ever read: one that cannot be read, or is damaged, is left as
// it is for the student to rescue, and the reason is told. Only a missing file is created.
struct LibraryFile {
    std::string_view name;  // as the student knows it
    std::string_view what;  // "melodies", "rhythm patterns", "scales"
};

template <class Record>
struct LibraryLoad {
    std::vector<Record> records;
    bool fileKept = false;  // the file could not be read whole: never write it back
    std::optional<std::string> notice;
};

template <class Record>
LibraryLoad<Record> readOrCreateLibrary(const fs::path& path, const LibraryFile& file,
                                        Library<Record> (*decode)(std::span<const std::uint8_t>),
                                        std::vector<std::uint8_t> (*encode)(std::span<const Record>),
                                        std::vector<Record> defaults) {
    LibraryLoad<Record> load;
    const std::string name(file.name), what(file.what);
    std::error_code ec;
    const bool missing = !fs::exists(path, ec) && !ec;
    if (missing) {
        // A library that cannot be created stays empty.
        if (common::writeFileAtomically(path, encode(defaults))) load.records = std::move(defaults);
        return load;
    }
    auto bytes = common::readFileBytes(path, 1u << 20);
    if (!bytes) {
        load.fileKept = true;
        load.records = std::move(defaults);
        load.notice = "The file " + name +
                      " cannot be read (it may be locked or damaged).\n"
                      "It is left as it is; the built-in " +
                      what + " are used until the program ends.";
        return load;
    }
    Library<Record> library = decode(*bytes);
    if (!library.report.readable) {
        load.fileKept = true;
        load.records = std::move(defaults);
        load.notice = "The file " + name + " is damaged: it holds no " + what +
                      ".\n"
                      "It is left as it is; the built-in " +
                      what + " are used until the program ends.";
        return load;
    }
    // Records lost are damage; a scale repaired in place (bits past the twelve classes) is not.
    if (library.records.size() < library.report.claimed) {
        load.fileKept = true;
        load.notice = "The file " + name +
                      " is damaged: " + std::to_string(library.report.claimed - library.records.size()) + " of its " +
                      std::to_string(library.report.claimed) +
                      " records could not be used.\n"
                      "It is left as it is; the others are used.";
    }
    load.records = std::move(library.records);
    return load;
}

// A file the student made read-only is not replaced; a missing one may be created.
bool writableOrMissing(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (ec || status.type() != fs::file_type::regular) return false;
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

void writeDefaultConfiguration(const fs::path& path) {
    ConfigImage image = encodeConfig(defaultConfig());
    common::writeFileAtomically(path, image);
}

bool endsWithC31(const std::string& text) {
    if (text.size() < 4) return false;
    std::string tail = text.substr(text.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".c31";
}

}  // namespace

// au31.cfg: the whole file is the path, with no terminator or line end. A text that does not fit
// the 260-byte path buffer, or cannot be read as a path, is not used.
std::optional<fs::path> settingsFilePath(std::span<const std::uint8_t> bytes, const PathTextCodec& codec) {
    if (bytes.empty() || bytes.size() > kMaxPathBytes) return std::nullopt;
    std::string text(bytes.begin(), bytes.end());
    // An editor may have added a line end or a terminator; the path itself never holds one.
    auto end = text.find_first_of(std::string_view("\0\r\n", 3));
    if (end != std::string::npos) text.resize(end);
    if (text.empty()) return std::nullopt;
    return codec.toPath(text);
}

PathTextCodec utf8PathCodec() {
    PathTextCodec codec;
    codec.toPath = [](std::string_view text) -> std::optional<fs::path> {
        try {
            return fs::path(std::u8string(text.begin(), text.end()));
        } catch (...) {
            return std::nullopt;
        }
    };
    codec.toText = [](const fs::path& path) -> std::optional<std::string> {
        try {
            std::u8string text = path.u8string();
            return std::string(text.begin(), text.end());
        } catch (...) {
            return std::nullopt;
        }
    };
    return codec;
}

LevelSlot TrainerState::currentSlot() const {
    switch (drillType) {
    case DrillType::Melody: return kSlotMelody;
    case DrillType::Rhythm: return kSlotRhythm;
    case DrillType::Intervals:
        return intervalKind == IntervalKind::Melodic ? kSlotMelodicIntervals : kSlotHarmonicIntervals;
    case DrillType::Chords: return kSlotChords;
    }
    return kSlotMelody;
}

std::uint16_t TrainerState::rhythmBeats() const {
    const std::uint16_t level = isLevel(levels[kSlotRhythm]) ? levels[kSlotRhythm] : kDefaultLevel;
    return static_cast<std::uint16_t>(
        std::clamp<int>(rhythmBeatsPerBar[level], sound::kMinBeatsPerBar, sound::kMaxBeatsPerBar));
}

StartupReport loadStartupFiles(TrainerState& state, const PathTextCodec& codec) {
    StartupReport report;
    // 1. Tables: without them the microphone and the display cannot work.
    for (std::size_t i = 0; i < kDataTables.size(); ++i) {
        auto bytes = common::readFileBytes(inFolder(state, kDataTables[i].file), 1u << 20);
        if (!bytes) {
            report.fatal = true;
            report.fatalText = std::string(kCorruptDataText);
            return report;
        }
        fillDataTable(state.tables, i, *bytes);
    }
    // The pitch detector's transform indexes by these tables: a damaged one leaves the program
    // running without the microphone.
    if (auto damaged = damagedTransformTable(state.tables)) {
        state.waveInPresent = false;
        report.notices.push_back(damagedTableText(*damaged));
    }
    // The chord library is read with the configuration (applyConfiguration), which names it.
    // 2. Melody and pattern libraries, created when missing.
    auto melodies = readOrCreateLibrary<MelodyRecord>(inFolder(state, kMelodiesFile), {kMelodiesFile, "melodies"},
                                                      decodeMelodies, encodeMelodies, defaultMelodies());
    state.melodies = std::move(melodies.records);
    if (melodies.notice) report.notices.push_back(*melodies.notice);
    auto patterns = readOrCreateLibrary<PatternRecord>(
        inFolder(state, kPatternsFile), {kPatternsFile, "rhythm patterns"}, decodePatterns, encodePatterns, {});
    state.patterns = std::move(patterns.records);
    if (patterns.notice) report.notices.push_back(*patterns.notice);
    // 3. Last-test levels; a missing file leaves the defaults.
    if (auto levels = decodeTestLevels(bytesOf(common::readFileBytes(inFolder(state, kTestLevelsFile), 4096))))
        state.lastTestLevels = *levels;
    // 4. The configuration in use; without a usable au31.cfg, default.c31 of the working folder.
    const fs::path defaultPath = inFolder(state, kDefaultConfigFile);
    std::optional<fs::path> configPath = readSettingsFile(state, codec);
    if (!configPath) {
        configPath = defaultPath;
        writeSettingsFile(state, defaultPath, codec);
    }
    // 5. default.c31 always exists after start-up.
    if (!fileExists(defaultPath)) writeDefaultConfiguration(defaultPath);
    // 6. Load it. A configuration that does not exist is created with the defaults; one that
    // exists but cannot be used is left alone and default.c31 is used instead.
    state.config = defaultConfig();
    LoadResult loaded = loadConfiguration(state, *configPath, codec);
    if (loaded.status == LoadStatus::Loaded) {
        if (!loaded.replaced.empty()) report.notices.push_back(replacedFieldsText(loaded.replaced));
        return report;
    }
    if (!loaded.message.empty()) report.notices.push_back(loaded.message);
    if (loaded.status == LoadStatus::CannotOpen && !fileExists(*configPath)) {
        writeDefaultConfiguration(*configPath);
        if (loadConfiguration(state, *configPath, codec).status == LoadStatus::Loaded) return report;
    }
    if (*configPath != defaultPath && loadConfiguration(state, defaultPath, codec).status == LoadStatus::Loaded)
        return report;
    // Nothing usable: the defaults, kept against default.c31.
    state.config = defaultConfig();
    state.configPath = defaultPath;
    writeSettingsFile(state, defaultPath, codec);
    applyConfiguration(state);
    return report;
}

std::optional<std::string> loadScaleLibrary(TrainerState& state) {
    auto scales = readOrCreateLibrary<ScaleRecord>(inFolder(state, kScalesFile), {kScalesFile, "scales"}, decodeScales,
                                                   encodeScales, defaultScales());
    state.scales = std::move(scales.records);
    state.scalesFileKept = scales.fileKept;
    return scales.notice;
}

ChordLibrary readChordLibrary(const TrainerState& state, bool original) {
    auto bytes = common::readFileBytes(inFolder(state, original ? kOriginalChordsFile : kChordsFile), 1u << 20);
    return decodeChordLibrary(bytesOf(bytes));
}

void applyConfiguration(TrainerState& state) {
    ConfigBlock& c = state.config;
    // 1. Levels: "My selection" or the last test's.
    const auto& source = c.useMySelectionLevels == 1 ? c.mySelectionLevels : state.lastTestLevels;
    for (std::size_t i = 0; i < state.levels.size(); ++i)
        state.levels[i] = isLevel(source[i]) ? source[i] : kDefaultLevel;
    // 2. The guitar preference follows the chords drill's input.
    state.guitarPreference = c.modeOf(DrillType::Chords) == InputMode::Guitar;
    // 3. The beat clock's sounds and switches.
    beatclock::BeatBlock& b = state.beatBlock;
    b.accentNote.store(c.firstBeatNote);
    b.beatNote.store(c.otherBeatNote);
    b.clickVelocity.store(c.rhythmPanelSlider);
    // "Repeat steadily" and muting are one state, kept by the taps and mirrored by the clock.
    state.taps.repeating = c.rhythmRepeatSteadily != 0;
    state.taps.muted = state.taps.repeating && c.rhythmMuted != 0;
    b.loopSilently.store(state.taps.repeating ? 1u : 0u);
    b.clicksOnly.store(c.rhythmRead != 0 || state.taps.muted ? 1u : 0u);
    b.patternStatus.store(kDrumNoteOn);
    b.clickStatus.store(kDrumNoteOn);
    state.drumOnStatus = kDrumNoteOn;
    state.drumOffStatus = kDrumNoteOff;
    state.chordArpeggio = c.chordStyleArpeggio != 0;
    // 4. The chord library the configuration names: "Original chords" or "Custom chords".
    state.chords = readChordLibrary(state, c.builtInChords != 0);
    // 5. Without a wave-in device no drill may keep the microphone.
    if (!state.waveInPresent) {
        for (int d = 1; d <= kDrillCount; ++d) {
            auto drill = static_cast<DrillType>(d);
            if (c.modeOf(drill) != InputMode::Microphone) continue;
            if (drill == DrillType::Rhythm) c.setModeOf(drill, kDrum);
            else c.setModeOf(drill, state.guitarPreference ? InputMode::Guitar : InputMode::Piano);
        }
    }
}

bool fitsPathBuffer(const std::filesystem::path& path, const PathTextCodec& codec) {
    auto text = codec.toText(path);
    return text && !text->empty() && text->size() <= kMaxPathBytes;
}

LoadResult loadConfiguration(TrainerState& state, const fs::path& path, const PathTextCodec& codec) {
    LoadResult result;
    if (!fitsPathBuffer(path, codec)) {
        result.status = LoadStatus::PathTooLong;
        result.message = "The path of this configuration is too long:\nmove it to a shorter path.";
        return result;
    }
    auto bytes = common::readFileBytes(path, 1u << 16);
    if (!bytes) {
        result.status = LoadStatus::CannotOpen;
        return result;
    }
    ConfigDecodeResult decoded = decodeConfig(*bytes);
    if (decoded.error != ConfigError::None) {
        result.status = LoadStatus::Refused;
        result.message = configErrorText(decoded.error);
        return result;
    }
    state.config = decoded.block;
    state.configPath = path;
    applyConfiguration(state);
    writeSettingsFile(state, path, codec);
    result.status = LoadStatus::Loaded;
    result.replaced = std::move(decoded.replaced);
    return result;
}

bool saveConfiguration(TrainerState& state, const fs::path& path, const PathTextCodec& codec) {
    if (!fitsPathBuffer(path, codec)) return false;
    ConfigImage image = encodeConfig(state.config);
    if (!common::writeFileAtomically(path, image)) return false;
    state.configPath = path;
    writeSettingsFile(state, path, codec);
    return true;
}

std::string replacedFieldsText(const std::vector<std::string>& fields) {
    std::string text = "Some settings of this configuration were out of range\nand were set to their defaults:";
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i % 4 == 0 ? "\n" : ", ") + fields[i];
    return text;
}

std::optional<fs::path> configurationSaveName(const fs::path& chosen, const PathTextCodec& codec) {
    auto text = codec.toText(chosen);
    if (!text || text->empty()) return std::nullopt;
    if (!endsWithC31(*text)) *text += ".c31";
    if (text->size() > kMaxPathBytes) return std::nullopt;
    return codec.toPath(*text);
}

fs::path suggestedSaveName(const TrainerState& state) {
    std::u8string u8 = state.lastChosenConfig.filename().u8string();
    std::string name(u8.begin(), u8.end());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == kDefaultConfigFile) return {};
    return state.lastChosenConfig;
}

bool settingsChangedAtClose(TrainerState& state, const std::optional<std::vector<std::uint8_t>>& fileBytes) {
    // A configuration that cannot be read again (removed, locked) cannot show the settings are
    // saved: closing without asking could lose them.
    if (!fileBytes) return true;
    ConfigImage image = encodeConfig(state.config);
    bool same = fileBytes->size() >= kConfigSize && std::equal(image.begin(), image.end(), fileBytes->begin());
    if (!same) state.settingsUnchanged = false;
    return !state.settingsUnchanged;
}

void writeShutdownFiles(const TrainerState& state) {
    const fs::path scales = inFolder(state, kScalesFile);
    if (!state.scalesFileKept && writableOrMissing(scales))
        common::writeFileAtomically(scales, encodeScales(state.scales));
    // Only a finished test has new levels to keep; otherwise the file stays as it was.
    if (state.lastTestLevelsChanged)
        common::writeFileAtomically(inFolder(state, kTestLevelsFile), encodeTestLevels(state.lastTestLevels));
}

}  // namespace trainer
