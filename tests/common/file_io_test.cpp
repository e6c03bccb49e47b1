/*
 * Checks that saving a file is all or nothing: the bytes go to a temporary beside the target,
 * named with .tmp added, and replace the target once they are written in full. A writer passed in
 * by the test simulates a save that breaks off, after which the folder and the old contents are
 * examined. Reading is checked for its refusals and its size limit.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test has a folder named after itself, so the tests do not disturb each other's
        // directory counts.
        dir_ = fs::temp_directory_path() /
               ("suite_file_io_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; otherwise old files would upset
        // the counts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(FileIo, AtomicWriteReplacesAnExistingFileAndLeavesNoTemporary) {
    const fs::path file = dir_ / "settings.dat";
    const std::vector<std::uint8_t> first = {1, 2, 3}, second = {9, 8};
    ASSERT_TRUE(common::writeFileAtomically(file, first));
    ASSERT_TRUE(common::writeFileAtomically(file, second));
    EXPECT_EQ(common::readFileBytes(file), second);
    // One entry means the target alone is left, without a .tmp beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, FailedWriteKeepsThePreviousFile) {
    const fs::path file = dir_ / "library.bin";
    const std::vector<std::uint8_t> old = {7, 7, 7};
    ASSERT_TRUE(common::writeFileAtomically(file, old));
    // A folder in the temporary file's place makes the write fail before the old file is touched.
    fs::create_directory(dir_ / "library.bin.tmp");
    EXPECT_FALSE(common::writeFileAtomically(file, std::vector<std::uint8_t>{1}));
    EXPECT_EQ(common::readFileBytes(file), old);
    EXPECT_TRUE(fs::is_directory(dir_ / "library.bin.tmp"));  // not the save's to take away
}

TEST_F(FileIo, ReadRefusesMissingFoldersAndOversizedFiles) {
    EXPECT_FALSE(common::readFileBytes(dir_ / "missing.bin"));
    EXPECT_FALSE(common::readFileBytes(dir_));
    const fs::path big = dir_ / "big.bin";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(big, std::ios::binary) << std::string(100, 'x');
    // The limit is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(common::readFileBytes(big, 99));
    EXPECT_EQ(common::readFileBytes(big, 100)->size(), 100u);
    const fs::path empty = dir_ / "empty.bin";
    std::ofstream(empty, std::ios::binary).close();
    // An empty file is a successful read of zero bytes, distinct from the empty optional that
    // means failure.
    EXPECT_EQ(common::readFileBytes(empty)->size(), 0u);
}

namespace {

// A save cut off after k bytes: the first k bytes reach the temporary file, then the write fails.
common::FileWriter failingAfter(std::size_t k) {
    // k is captured by value because the returned writer outlives this call.
    return [k](const fs::path& temp, std::span<const std::uint8_t> bytes) {
        common::writeWholeFile(temp, bytes.first(std::min(k, bytes.size())));
        // Reports failure even when k covers the whole input, as when the bytes arrive but the
        // write cannot be finished.
        return false;
    };
}

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
}

}  // namespace

TEST_F(FileIo, ASaveCutOffAfterAnyByteKeepsThePreviousFileWholeAndLeavesNoTemporary) {
    const fs::path file = dir_ / "m.dat";
    const std::vector<std::uint8_t> previous = {'o', 'l', 'd', ' ', 's', 'e', 't', 't', 'i', 'n', 'g', 's'};
    std::vector<std::uint8_t> next(40);
    for (std::size_t i = 0; i < next.size(); ++i) next[i] = static_cast<std::uint8_t>(200 - i);
    ASSERT_TRUE(common::writeFileAtomically(file, previous));
    // The bound is inclusive, giving 41 cuts for 40 bytes. At k = 40 the temporary is complete but
    // the writer still reports failure, so the old file must stay.
    for (std::size_t k = 0; k <= next.size(); ++k) {
        EXPECT_FALSE(common::writeFileAtomically(file, next, failingAfter(k))) << "cut after " << k << " bytes";
        EXPECT_EQ(common::readFileBytes(file), previous) << "cut after " << k << " bytes";
        EXPECT_EQ(filesIn(dir_), std::vector<fs::path>{"m.dat"}) << "cut after " << k << " bytes";
    }
    // The same save, not cut off, replaces the file.
    ASSERT_TRUE(common::writeFileAtomically(file, next));
    EXPECT_EQ(common::readFileBytes(file), next);
    EXPECT_EQ(filesIn(dir_), std::vector<fs::path>{"m.dat"});
}

TEST_F(FileIo, AFirstSaveCutOffLeavesNothingBehind) {
    const fs::path file = dir_ / "gcf2.dat";
    // With no earlier file the target must not appear at all, not even empty or partial.
    for (std::size_t k = 0; k <= 3; ++k) {
        EXPECT_FALSE(common::writeFileAtomically(file, std::vector<std::uint8_t>{1, 2, 3}, failingAfter(k)));
        EXPECT_TRUE(filesIn(dir_).empty()) << "cut after " << k << " bytes";
    }
}

TEST_F(FileIo, ATemporaryLeftByACrashedSaveIsReplacedByTheNextSave) {
    const fs::path file = dir_ / "alarm.cfg";
    // The stale text is longer than the new save, so appending to it or overwriting it without
    // truncation would show in the bytes read back.
    std::ofstream(dir_ / "alarm.cfg.tmp", std::ios::binary) << "half a file from a save the power cut off";
    const std::vector<std::uint8_t> text = {'1', '\r', '\n'};
    ASSERT_TRUE(common::writeFileAtomically(file, text));
    EXPECT_EQ(common::readFileBytes(file), text);
    EXPECT_EQ(filesIn(dir_), std::vector<fs::path>{"alarm.cfg"});
}
