#include "common/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("suite_file_io_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
}

TEST_F(FileIo, ReadRefusesMissingFoldersAndOversizedFiles) {
    EXPECT_FALSE(common::readFileBytes(dir_ / "missing.bin"));
    EXPECT_FALSE(common::readFileBytes(dir_));
    const fs::path big = dir_ / "big.bin";
    std::ofstream(big, std::ios::binary) << std::string(100, 'x');
    EXPECT_FALSE(common::readFileBytes(big, 99));
    EXPECT_EQ(common::readFileBytes(big, 100)->size(), 100u);
    const fs::path empty = dir_ / "empty.bin";
    std::ofstream(empty, std::ios::binary).close();
    EXPECT_EQ(common::readFileBytes(empty)->size(), 0u);
}
