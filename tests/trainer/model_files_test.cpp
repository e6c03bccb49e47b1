// The trainer's files in its working folder: start-up, configurations opened and saved, au31.cfg,
// the close check and the shut-down writes.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "common/file_io.h"
#include "trainer/model/trainer_files.h"

namespace trainer {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder holding valid data tables and a new TrainerState that points
// at it. SetUp does not run the start-up itself, so a test can first place the files it wants to
// be found and then call start().
class TrainerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("aurelon-files-" + std::to_string(rd()));
        fs::create_directories(folder);
        // All tables are written because a missing one makes the start-up fatal. Tests about
        // damage overwrite or remove a single one.
        for (std::size_t i = 0; i < kDataTables.size(); ++i) write(std::string(kDataTables[i].file), soundTable(i));
        state = std::make_unique<TrainerState>();
        state->folder = folder;
    }
    void TearDown() override { fs::remove_all(folder); }

    // The bytes of data file i as shipped: the transform tables, then any palette.
    static std::vector<std::uint8_t> soundTable(std::size_t i) {
        std::vector<std::uint8_t> out;
        auto put = [&](std::uint64_t v, int bytes) {
            // Low byte first: 0x1234 is stored as 0x34, 0x12.
            for (int b = 0; b < bytes; ++b) out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
        };
        // Entries 0 and 1 are 16-bit indexes, 2 and 3 are doubles written as their 64 raw bits.
        // Anything after them is filled with ones, since these tests need only its size to be
        // right.
        if (i < 2)
            for (std::uint16_t v : bitReversalTable(i == 0 ? 10 : 11)) put(v, 2);
        else if (i < 4)
            for (double v : sineTable(i == 2 ? 1024 : 2048)) put(std::bit_cast<std::uint64_t>(v), 8);
        else out.assign(kDataTables[i].size, 1);
        return out;
    }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the code under test reads complete bytes. An existing file is truncated, which lets
        // tests replace a table from SetUp.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeText(const std::string& name, const std::string& text) {
        write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // A missing file and an empty one both read as no bytes, so tests that care about absence ask
    // fs::exists instead.
    std::vector<std::uint8_t> read(const fs::path& path) {
        return common::readFileBytes(path).value_or(std::vector<std::uint8_t>{});
    }
    std::string readText(const std::string& name) {
        auto bytes = read(folder / name);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::uint8_t> image(const ConfigBlock& block) {
        ConfigImage i = encodeConfig(block);
        return {i.begin(), i.end()};
    }
    // Runs both loading steps in order but returns only the first one's report: a notice from
    // loadScaleLibrary is dropped here. A test that needs it calls loadScaleLibrary again.
    StartupReport start() {
        StartupReport report = loadStartupFiles(*state, codec);
        loadScaleLibrary(*state);
        return report;
    }

    fs::path folder;
    std::unique_ptr<TrainerState> state;
    PathTextCodec codec = utf8PathCodec();
};

TEST_F(TrainerFolder, EmptyFolderGetsEveryFileButTheTestLevels) {
    StartupReport report = start();
    EXPECT_FALSE(report.fatal);
    EXPECT_TRUE(report.notices.empty());
    EXPECT_EQ((folder / "default.c31").string(), readText("au31.cfg"));
    EXPECT_EQ(image(defaultConfig()), read(folder / "default.c31"));
    EXPECT_EQ(encodeMelodies(defaultMelodies()), read(folder / "melodies.auc"));
    // An empty library is just its two-byte record count, zero.
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0}), read(folder / "patterns.auc"));
    EXPECT_EQ(encodeScales(defaultScales()), read(folder / "scales.auc"));
    EXPECT_FALSE(fs::exists(folder / "test.t30"));
    EXPECT_EQ(defaultConfig(), state->config);
    EXPECT_EQ(folder / "default.c31", state->configPath);
    EXPECT_EQ(7u, state->melodies.size());
    EXPECT_EQ(14u, state->scales.size());
    // The default configuration uses its own selection levels, and all five of them are 3.
    for (auto level : state->levels) EXPECT_EQ(3, level);
}

TEST_F(TrainerFolder, MissingTableEndsTheStartAndShortTableIsZeroFilled) {
    // Three bytes hold one whole 16-bit entry, 0x1234, and the low half of a second, which reads
    // as 0x0078. Everything after that must be zero.
    write("data2.bin", {0x34, 0x12, 0x78});
    EXPECT_FALSE(start().fatal);
    ASSERT_EQ(2048u, state->tables.bitReverse2048.size());
    EXPECT_EQ(0x1234, state->tables.bitReverse2048[0]);
    EXPECT_EQ(0x0078, state->tables.bitReverse2048[1]);
    EXPECT_EQ(0, state->tables.bitReverse2048[2]);

    // Unlike a short table, an absent one is fatal, even when it is the palette and not a
    // transform table.
    fs::remove(folder / "pal.bin");
    StartupReport report = loadStartupFiles(*state, codec);
    EXPECT_TRUE(report.fatal);
    EXPECT_EQ("Corrupt data file! Reinstall the program!", report.fatalText);
}

TEST_F(TrainerFolder, DamagedTransformTableLeavesTheMicrophoneOutAndSaysWhich) {
    // An index past the transform in data2.bin: the program starts, says which file is damaged,
    // and no drill keeps Microphone input.
    auto damaged = soundTable(1);
    // Entry 5 becomes 0x7FFF, or 32767, while the table's indexes end at 2047. The file keeps its
    // full size, so only a check of the values can find the damage.
    damaged[2 * 5] = 0xFF;
    damaged[2 * 5 + 1] = 0x7F;
    write("data2.bin", damaged);
    ConfigBlock mine = defaultConfig();
    mine.setModeOf(DrillType::Melody, InputMode::Microphone);
    mine.setModeOf(DrillType::Rhythm, InputMode::Microphone);
    write("default.c31", image(mine));
    // Set before the start so that the false expected below can only come from the damaged table.
    state->waveInPresent = true;
    const StartupReport report = start();
    EXPECT_FALSE(report.fatal);
    ASSERT_EQ(1u, report.notices.size());
    EXPECT_EQ("The data file data2.bin is damaged: the microphone cannot be used. Reinstall the program!",
              report.notices[0]);
    EXPECT_FALSE(state->waveInPresent);
    // The fallback depends on the drill: the rhythm drill gets its drum input where the melody
    // drill gets the piano.
    EXPECT_EQ(InputMode::Piano, state->config.modeOf(DrillType::Melody));
    EXPECT_EQ(kDrum, state->config.modeOf(DrillType::Rhythm));
}

// The path in au31.cfg decides which configuration is loaded. These levels differ from the default
// threes, so the check on state->levels shows that they come from the loaded block.
TEST_F(TrainerFolder, ConfigurationNamedInSettingsIsLoaded) {
    ConfigBlock mine = defaultConfig();
    mine.volume = 90;
    mine.mySelectionLevels = {0, 1, 2, 5, 6};
    write("mine.c31", image(mine));
    writeText("au31.cfg", (folder / "mine.c31").string());
    start();
    EXPECT_EQ(mine, state->config);
    EXPECT_EQ(folder / "mine.c31", state->configPath);
    EXPECT_EQ((std::array<std::uint16_t, 5>{0, 1, 2, 5, 6}), state->levels);
    EXPECT_EQ(image(defaultConfig()), read(folder / "default.c31")) << "default.c31 is still created";
}

// A named file that does not exist is created at that path and stays the current one; the start
// does not fall back to default.c31.
TEST_F(TrainerFolder, MissingNamedConfigurationIsCreatedWithDefaults) {
    writeText("au31.cfg", (folder / "gone.c31").string());
    start();
    EXPECT_EQ(image(defaultConfig()), read(folder / "gone.c31"));
    EXPECT_EQ(folder / "gone.c31", state->configPath);
}

TEST_F(TrainerFolder, UnusableNamedConfigurationIsKeptAndDefaultIsUsed) {
    // 300 bytes is not the size of a configuration, so the file is refused whole. Start-up then
    // moves to default.c31, points au31.cfg at it and gives one notice.
    std::vector<std::uint8_t> foreign(300, 0x55);
    write("odd.c31", foreign);
    writeText("au31.cfg", (folder / "odd.c31").string());
    StartupReport report = start();
    EXPECT_EQ(foreign, read(folder / "odd.c31")) << "the user's file is not overwritten";
    EXPECT_EQ(folder / "default.c31", state->configPath);
    EXPECT_EQ((folder / "default.c31").string(), readText("au31.cfg"));
    ASSERT_EQ(1u, report.notices.size());
}

TEST_F(TrainerFolder, SettingsFileTooLongForAPathIsNotUsed) {
    // Longer than the 259 characters allowed for a save name. The text is not treated as a missing
    // configuration to create: default.c31 is used and au31.cfg is rewritten.
    writeText("au31.cfg", std::string(300, 'a'));
    start();
    EXPECT_EQ(folder / "default.c31", state->configPath);
    EXPECT_EQ((folder / "default.c31").string(), readText("au31.cfg"));
}

TEST_F(TrainerFolder, OutOfRangeFieldsAreReportedAtStart) {
    ConfigBlock block = defaultConfig();
    auto bytes = image(block);
    // This is the low byte of the field; the high byte is already 0, so the stored volume is 200,
    // above the limit of 127. The start goes on with the default for this field and names it in
    // the notice.
    bytes[8] = 200;  // volume
    write("default.c31", bytes);
    StartupReport report = start();
    ASSERT_EQ(1u, report.notices.size());
    EXPECT_NE(std::string::npos, report.notices[0].find("volume"));
    EXPECT_EQ(127, state->config.volume);
}

TEST_F(TrainerFolder, LastTestLevelsAreUsedWhenChosen) {
    // All but one of these levels differ from the default 3, and 3 is not among them, so the
    // result cannot have come from the configuration's own selection.
    write("test.t30", encodeTestLevels({6, 5, 4, 2, 1}));
    ConfigBlock block = defaultConfig();
    // Zero switches the source of state->levels from the configuration to test.t30.
    block.useMySelectionLevels = 0;
    write("default.c31", image(block));
    start();
    EXPECT_EQ((std::array<std::uint16_t, 5>{6, 5, 4, 2, 1}), state->levels);
}

// Stored mode 0 is the microphone. Without a wave-in device each 0 becomes 3, or 4 if the chords
// drill is set to guitar, except that the rhythm drill has no guitar and gets 3. So 0, 0, 0, 4
// becomes 4, 3, 4, 4, while in 0, 2, 1, 3 only the first value changes.
TEST_F(TrainerFolder, MicrophoneInputFallsBackWithoutWaveIn) {
    struct Case {
        std::array<std::uint16_t, 4> stored;
        std::array<std::uint16_t, 4> expected;
    };
    // Melody, rhythm, intervals, chords. The guitar preference is the chords drill's Guitar input.
    const Case cases[] = {
        {{0, 0, 0, 0}, {3, 3, 3, 3}},
        {{0, 0, 0, 4}, {4, 3, 4, 4}},
        {{0, 2, 1, 3}, {3, 2, 1, 3}},
    };
    start();
    for (const Case& c : cases) {
        ConfigBlock block = defaultConfig();
        block.inputMode = c.stored;
        write("mic.c31", image(block));
        state->waveInPresent = false;
        ASSERT_EQ(LoadStatus::Loaded, loadConfiguration(*state, folder / "mic.c31", codec).status);
        EXPECT_EQ(c.expected, state->config.inputMode);
        // The same file is loaded a second time with a device present. Getting the stored modes
        // back shows that the fallback changed only the state in memory and was not written to the
        // file.
        state->waveInPresent = true;
        loadConfiguration(*state, folder / "mic.c31", codec);
        EXPECT_EQ(c.stored, state->config.inputMode) << "kept with a wave-in device";
    }
}

TEST_F(TrainerFolder, RefusedConfigurationChangesNothing) {
    start();
    // An unsaved change makes the state differ from both the file and the defaults, so a refused
    // load that reset or reloaded the block would be noticed.
    state->config.volume = 10;
    const ConfigBlock before = state->config;
    const std::string settings = readText("au31.cfg");
    // One byte short of the 560 a configuration needs.
    write("short.c31", std::vector<std::uint8_t>(559, 0));
    LoadResult result = loadConfiguration(*state, folder / "short.c31", codec);
    EXPECT_EQ(LoadStatus::Refused, result.status);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(before, state->config);
    EXPECT_EQ(folder / "default.c31", state->configPath);
    EXPECT_EQ(settings, readText("au31.cfg"));
    // A file that cannot be opened has its own status, apart from one that was read and refused.
    EXPECT_EQ(LoadStatus::CannotOpen, loadConfiguration(*state, folder / "nowhere.c31", codec).status);
}

// Loading a configuration must also carry its rhythm settings into the beat clock's atomics, which
// the clock reads in place of the configuration block. Each value set here differs from its
// default, so a field that was not copied would show.
TEST_F(TrainerFolder, LoadingAppliesTheBeatClockSettings) {
    start();
    ConfigBlock block = defaultConfig();
    block.firstBeatNote = 76;
    block.otherBeatNote = 77;
    block.rhythmPanelSlider = 90;
    block.rhythmRepeatSteadily = 1;
    block.rhythmRead = 1;
    write("beat.c31", image(block));
    // Starts from the alternative status so that the load has to put kDrumNoteOn back.
    state->drumOnStatus = kDrumNoteOnAlt;
    loadConfiguration(*state, folder / "beat.c31", codec);
    const beatclock::BeatBlock& b = state->beatBlock;
    EXPECT_EQ(76, b.accentNote.load());
    EXPECT_EQ(77, b.beatNote.load());
    EXPECT_EQ(90, b.clickVelocity.load());
    EXPECT_EQ(1u, b.loopSilently.load());
    EXPECT_EQ(1u, b.clicksOnly.load());
    // 153 is 0x99, in MIDI a note-on for channel 10, the percussion channel.
    EXPECT_EQ(153, b.patternStatus.load());
    EXPECT_EQ(153, b.clickStatus.load());
    EXPECT_EQ(kDrumNoteOn, state->drumOnStatus);
    EXPECT_EQ(kDrumNoteOff, state->drumOffStatus);
}

// Muting counts only while repeating: with repeat 0 and muted 1 the taps end up unmuted.
// loopSilently follows repeat, and clicksOnly is set by read or by repeat together with muted. So
// 1, 1, 0 sets both clock flags, and 0, 0, 1 sets clicksOnly alone.
TEST_F(TrainerFolder, RepeatingAndMutingFromAConfigurationAgreeWithTheClockAndTheTaps) {
    start();
    struct Case {
        std::uint16_t repeat, muted, read;
        bool repeating, mutedAfter;
        unsigned loopSilently, clicksOnly;
    };
    const Case cases[] = {
        {1, 1, 0, true, true, 1, 1},   {1, 0, 0, true, false, 1, 0},  {0, 1, 0, false, false, 0, 0},
        {0, 0, 1, false, false, 0, 1}, {0, 0, 0, false, false, 0, 0},
    };
    // Every row starts with both tap flags on, so a load that only ever set them and never cleared
    // them would fail.
    for (const Case& c : cases) {
        // The state the previous configuration left: repeating and muted.
        state->taps.repeating = state->taps.muted = true;
        ConfigBlock block = defaultConfig();
        block.rhythmRepeatSteadily = c.repeat;
        block.rhythmMuted = c.muted;
        block.rhythmRead = c.read;
        write("repeat.c31", image(block));
        ASSERT_EQ(LoadStatus::Loaded, loadConfiguration(*state, folder / "repeat.c31", codec).status);
        // Names the row in failure messages, since all rows run through the same checks.
        const std::string what = "repeat " + std::to_string(c.repeat) + " muted " + std::to_string(c.muted) + " read " +
                                 std::to_string(c.read);
        EXPECT_EQ(c.repeating, state->taps.repeating) << what;
        EXPECT_EQ(c.mutedAfter, state->taps.muted) << what;
        EXPECT_EQ(c.loopSilently, state->beatBlock.loopSilently.load()) << what;
        EXPECT_EQ(c.clicksOnly, state->beatBlock.clicksOnly.load()) << what;
    }
}

// builtInChords chooses the file: nonzero reads chords0.auc, zero reads chords.auc. The two
// libraries written here differ in names and in notes, so the comparison shows which one was read.
TEST_F(TrainerFolder, TheChordLibraryIsTheOneTheConfigurationNames) {
    ChordLibrary original, custom;
    original.piano[0] = {{48, 4, 3, 0, 0, 0}, "Original major"};
    original.guitar[0] = {{0, 1, 0, 2, 3, 100}, "Original C"};
    custom.piano[0] = {{48, 3, 4, 0, 0, 0}, "My minor"};
    custom.guitar[0] = {{3, 1, 0, 1, 3, 100}, "My Cm"};
    write("chords0.auc", encodeChordLibrary(original));
    write("chords.auc", encodeChordLibrary(custom));
    start();
    EXPECT_EQ("Original major", state->chords.piano[0].name) << "the default configuration: Original chords";
    // The start has loaded the original library, so with this order every load has to switch to
    // the other one; a library left over from the step before cannot pass.
    for (int builtIn : {0, 1, 0}) {
        ConfigBlock block = defaultConfig();
        block.builtInChords = static_cast<std::uint16_t>(builtIn);
        write("chords.c31", image(block));
        ASSERT_EQ(LoadStatus::Loaded, loadConfiguration(*state, folder / "chords.c31", codec).status);
        EXPECT_EQ(builtIn ? original : custom, state->chords) << "builtInChords " << builtIn;
    }
}

// A save writes the file, names it in au31.cfg and makes it the current configuration.
TEST_F(TrainerFolder, SaveWritesTheBlockAndNamesIt) {
    start();
    state->config.myProgram = 25;
    ASSERT_TRUE(saveConfiguration(*state, folder / "saved.c31", codec));
    EXPECT_EQ(image(state->config), read(folder / "saved.c31"));
    EXPECT_EQ((folder / "saved.c31").string(), readText("au31.cfg"));
    EXPECT_EQ(folder / "saved.c31", state->configPath);
    // The parent folder does not exist, so the write fails. The current path must then stay on the
    // last file that was really saved.
    EXPECT_FALSE(saveConfiguration(*state, folder / "no-such-folder" / "x.c31", codec));
    EXPECT_EQ(folder / "saved.c31", state->configPath);
}

// Only the last extension counts, and it must be .c31 in full: a.c31.txt and lesson.C3 both get it
// appended, while lesson.C31 keeps its own spelling.
TEST(ConfigurationSaveName, ExtensionIsAppendedUnlessPresentInAnyCase) {
    PathTextCodec codec = utf8PathCodec();
    struct Case {
        const char* chosen;
        const char* saved;
    };
    const Case cases[] = {
        {"lesson", "lesson.c31"},       {"lesson.C31", "lesson.C31"},   {"lesson.c31", "lesson.c31"},
        {"lesson.C3", "lesson.C3.c31"}, {"a.c31.txt", "a.c31.txt.c31"}, {"x.cfg", "x.cfg.c31"},
    };
    for (const Case& c : cases) EXPECT_EQ(fs::path(c.saved), configurationSaveName(c.chosen, codec)) << c.chosen;
    // The length limit applies to the name with its extension: 255 characters plus four is the
    // longest that is accepted. Longer and empty names give no value.
    EXPECT_TRUE(configurationSaveName(std::string(255, 'n'), codec).has_value());   // 259 with ".c31"
    EXPECT_FALSE(configurationSaveName(std::string(256, 'n'), codec).has_value());  // would be 260
    EXPECT_FALSE(configurationSaveName("", codec).has_value());
}

// An empty path means no suggestion. The file name is compared without regard to case and whatever
// its folder.
TEST(ConfigurationSaveName, DefaultIsNeverSuggested) {
    auto state = std::make_unique<TrainerState>();
    for (const char* name : {"default.c31", "DEFAULT.C31"}) {
        state->lastChosenConfig = fs::path("dir") / name;
        EXPECT_TRUE(suggestedSaveName(*state).empty()) << name;
    }
    state->lastChosenConfig = fs::path("dir") / "mine.c31";
    EXPECT_EQ(fs::path("dir") / "mine.c31", suggestedSaveName(*state));
}

TEST_F(TrainerFolder, CloseAsksOnlyAfterAStoredValueChanged) {
    start();
    // Reads the file anew at each call, because the save below changes what is on disk.
    auto file = [&] { return common::readFileBytes(state->configPath); };
    // Loading must leave the block equal to its file, or the program would ask at every close.
    EXPECT_FALSE(settingsChangedAtClose(*state, file())) << "right after loading";
    state->config.computerProgram = 127;  // the Left arrow from 0, never saved
    EXPECT_TRUE(settingsChangedAtClose(*state, file()));
    // The difference, once seen, is remembered even after a save makes the file equal again.
    ASSERT_TRUE(saveConfiguration(*state, state->configPath, codec));
    EXPECT_TRUE(settingsChangedAtClose(*state, file()));
}

TEST_F(TrainerFolder, CloseWithUnreadableFileAsksAndKeepsTheFlag) {
    start();
    state->config.volume = 1;
    // With nothing to compare against, the answer is to ask, but settingsUnchanged stays true:
    // only a difference actually seen may clear it for good, as the test above shows.
    EXPECT_TRUE(settingsChangedAtClose(*state, std::nullopt)) << "the changed volume could be lost";
    EXPECT_TRUE(state->settingsUnchanged);
    std::vector<std::uint8_t> shorter = image(state->config);
    // The 100 bytes left all match the block, so it must be the length that makes them differ.
    shorter.resize(100);
    EXPECT_TRUE(settingsChangedAtClose(*state, shorter)) << "a short file is not the same configuration";
}

TEST_F(TrainerFolder, ShutDownWritesTheTestLevelsOnlyAfterATestFinished) {
    // A level out of range is read as the default, so rewriting this file would change it.
    const Bytes earlier = encodeTestLevels({6, 7, 5, 4, 2});
    struct Case {
        const char* what;
        // In both file columns, no value means that test.t30 does not exist.
        std::optional<Bytes> fileBefore;
        bool testFinished;
        std::optional<Bytes> fileAfter;
    } cases[] = {
        {"no test, no file", std::nullopt, false, std::nullopt},
        {"no test, a file", earlier, false, earlier},
        {"a finished test, no file", std::nullopt, true, encodeTestLevels({1, 2, 3, 4, 5})},
        {"a finished test, a file", earlier, true, encodeTestLevels({1, 2, 3, 4, 5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own folder and state, so the fixture is torn down and set up again by
        // hand. The first TearDown removes the folder made for the test, and the framework's own
        // call at the end removes the last one.
        TearDown();
        SetUp();
        if (c.fileBefore) write("test.t30", *c.fileBefore);
        start();
        // Makes the scales differ from what the start wrote, so the check on scales.auc shows that
        // the shut-down really wrote it, with or without a finished test.
        state->scales.push_back({0x0F, "Four"});
        if (c.testFinished) {
            state->lastTestLevels = {1, 2, 3, 4, 5};
            // This flag records that a test has finished. The levels and the flag are set
            // together: without the flag, test.t30 must be left alone.
            state->lastTestLevelsChanged = true;
        }
        writeShutdownFiles(*state);
        EXPECT_EQ(encodeScales(state->scales), read(folder / "scales.auc"));
        if (c.fileAfter) EXPECT_EQ(*c.fileAfter, read(folder / "test.t30"));
        else EXPECT_FALSE(fs::exists(folder / "test.t30"));
    }
}

TEST_F(TrainerFolder, DamagedLibrariesAreReadAsFarAsTheyAreSound) {
    Bytes melodies = encodeMelodies(defaultMelodies());
    // The count is two bytes, low byte first, and its high byte is 0 for seven records, so this
    // alone makes it 250. The notice then reports 250 - 7 = 243 records lost, and the seven
    // present are kept.
    melodies[0] = 250;  // claims 250 records, holds 7
    write("melodies.auc", melodies);
    write("patterns.auc", {5});  // too short even for the count
    StartupReport report = start();
    EXPECT_EQ(7u, state->melodies.size());
    EXPECT_TRUE(state->patterns.empty());
    EXPECT_EQ((std::vector<std::uint8_t>{5}), read(folder / "patterns.auc")) << "an existing file is not replaced";
    EXPECT_EQ(melodies, read(folder / "melodies.auc"));
    // The notices come in the order melodies, then patterns.
    ASSERT_EQ(2u, report.notices.size());
    EXPECT_NE(std::string::npos, report.notices[0].find("melodies.auc is damaged: 243 of its 250 records"))
        << report.notices[0];
    EXPECT_NE(std::string::npos, report.notices[1].find("patterns.auc is damaged")) << report.notices[1];
}

// Libraries that exist but cannot be read whole stay byte for byte as they were, through start-up
// and shut-down, and the student is told; the program goes on with what it could read or the
// built-in records.
TEST_F(TrainerFolder, UnreadableDamagedOrReadOnlyLibrariesAreNeverReplaced) {
    const Bytes scales = encodeScales(defaultScales());
    Bytes shortScales = scales;
    // 20 claimed less 14 present leaves the 6 missing scales named in the notice below. The 14
    // that can be read are still used.
    shortScales[0] = 20;  // claims 20 scales, holds 14
    // The two count bytes and three records of 32 bytes each: a sound file of 98 bytes. It differs
    // from the built-in 14, which shows that a read-only file is still read.
    Bytes threeScales(scales.begin(), scales.begin() + 2 + 3 * 32);
    threeScales[0] = 3;
    struct Case {
        const char* what;
        std::string file;
        std::optional<Bytes> bytes;  // nothing: a folder stands where the file should be (unreadable)
        bool readOnly;
        const char* notice;  // part of the notice; nullptr for none
        std::size_t melodiesAfter, scalesAfter;
    };
    const Case cases[] = {
        {"unreadable melodies", "melodies.auc", std::nullopt, false, "melodies.auc cannot be read", 7, 14},
        {"unreadable scales", "scales.auc", std::nullopt, false, "scales.auc cannot be read", 7, 14},
        {"damaged scales", "scales.auc", shortScales, false, "scales.auc is damaged: 6 of its 20", 7, 14},
        {"read-only scales", "scales.auc", threeScales, true, nullptr, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, because the row before left its own changed or blocked
        // library behind.
        TearDown();
        SetUp();
        const fs::path path = folder / c.file;
        if (c.bytes) write(c.file, *c.bytes);
        else fs::create_directory(path);
        // This replaces all permissions, so write access is gone for owner, group and others. The
        // file stays readable and no notice is expected.
        if (c.readOnly) fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        StartupReport report = start();
        // start() discards the scale notice, so the library is loaded once more to get it. For the
        // melodies row this call adds nothing, and the last notice is the one from the start-up.
        if (auto notice = loadScaleLibrary(*state)) report.notices.push_back(*notice);
        EXPECT_FALSE(report.fatal);
        EXPECT_EQ(c.melodiesAfter, state->melodies.size());
        EXPECT_EQ(c.scalesAfter, state->scales.size());
        if (c.notice) {
            ASSERT_FALSE(report.notices.empty());
            EXPECT_NE(std::string::npos, report.notices.back().find(c.notice)) << report.notices.back();
        } else {
            EXPECT_TRUE(report.notices.empty());
        }
        // Without a new scale, the read-only row would write back the same three scales and an
        // overwritten file would look untouched.
        state->scales.push_back({0x0F, "Four"});
        // Must leave the library alone in every row, even though state->scales now holds one more
        // scale than was loaded.
        writeShutdownFiles(*state);
        if (c.bytes) EXPECT_EQ(*c.bytes, read(path)) << "the file changed";
        else EXPECT_TRUE(fs::is_directory(path));
        // Windows removes no read-only file: writable again for the folder's removal.
        if (c.readOnly) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
}

}  // namespace
}  // namespace trainer
