// What an editor's OK writes: the library with the shell's codecs and a missing file created; a
// failed write is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_io.h"
#include "trainer/model/trainer_files.h"
#include "trainer/settings/library_files.h"

namespace trainer::settings {
namespace {

class LibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("settings_library_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        state.folder = root;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    Bytes read(std::string_view file) {
        return common::readFileBytes(state.folder / std::string(file)).value_or(Bytes{});
    }

    std::filesystem::path root;
    TrainerState state;
};

TEST_F(LibraryFiles, MissingFilesAreCreatedWithTheLibraryCodecs) {
    state.melodies = {{3, {48, 50}, "Two steps"}};
    state.patterns = {{0, {0, 3}, "Pair"}};
    state.scales = defaultScales();
    ChordLibrary chords;
    chords.piano[0] = {{60, 4, 3, 0, 0, 0}, "Major"};
    ASSERT_TRUE(writeMelodyLibrary(state));
    ASSERT_TRUE(writePatternLibrary(state));
    ASSERT_TRUE(writeScaleLibrary(state));
    ASSERT_TRUE(writeCustomChordLibrary(state, chords));
    EXPECT_EQ(state.melodies, decodeMelodies(read(kMelodiesFile)).records);
    EXPECT_EQ(state.patterns, decodePatterns(read(kPatternsFile)).records);
    EXPECT_EQ(state.scales, decodeScales(read(kScalesFile)).records);
    EXPECT_EQ(chords, decodeChordLibrary(read(kChordsFile)));
    EXPECT_EQ(2u + 54u, read(kMelodiesFile).size());
}

TEST_F(LibraryFiles, AFailedWriteIsReported) {
    // A folder that does not exist cannot take the file: the editor must hear of it and stay open.
    state.folder = state.folder / "missing" / "deeper";
    state.melodies = {{3, {62}, "lost"}};
    EXPECT_FALSE(writeMelodyLibrary(state));
    EXPECT_FALSE(writePatternLibrary(state));
    EXPECT_FALSE(writeCustomChordLibrary(state, ChordLibrary{}));
}

}  // namespace
}  // namespace trainer::settings
