/*
 * Pins down which names and paths the installer accepts and how it builds longer paths from them.
 * Three tests run yes-or-no checks over tables, and a failing row prints its own text. The others
 * compare built paths, where an empty optional stands for a result that would be too long. The
 * tests share no state, so their order does not matter.
 */
#include "install/install_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InstallNames, PlainNamesAreExactlyOneComponent) {
    struct Case {
        const wchar_t* name;
        bool plain;
    };
    // Windows reserves CON, NUL, COM1 and LPT9 in either case and with an extension, so the part
    // before the first dot decides: con.txt.bak is refused, while console.txt and COM10 only begin
    // like a device. Trailing dots and spaces are refused because Windows drops them, which would
    // make two spellings one folder.
    const Case cases[] = {
        {L"Aurelon", true},
        {L"Aurelon Ear Trainer", true},
        {L"aurelon30.exe", true},
        {L"console.txt", true},
        {L"COM10", true},
        {L".hidden", true},
        {L"", false},
        {L".", false},
        {L"..", false},
        {L"a\\b", false},
        {L"a/b", false},
        {L"C:x", false},
        {L"file:stream", false},
        {L"wh?t", false},
        {L"a*", false},
        {L"\"q\"", false},
        {L"a<b", false},
        {L"a|b", false},
        {L"tab\there", false},
        {L"Suite.", false},
        {L"Suite ", false},
        {L"...", false},
        {L"CON", false},
        {L"nul.txt", false},
        {L"Com1", false},
        {L"LPT9.lnk", false},
        {L"con.txt.bak", false},
    };
    for (const auto& c : cases) EXPECT_EQ(install::isPlainName(c.name), c.plain) << "\"" << c.name << "\"";
}

TEST(InstallNames, InnerPathsStayInsideTheirFolder) {
    struct Case {
        const wchar_t* path;
        bool inner;
    };
    // Either slash separates components, but an empty component is refused, which rules out
    // doubled, leading and trailing separators alike.
    const Case cases[] = {
        {L"aurelon30.exe", true}, {L"Metronome\\metronome.exe", true},
        {L"Images/a.bmp", true},  {L"", false},
        {L"..\\x.exe", false},    {L"Metronome\\..\\..\\x", false},
        {L"\\x.exe", false},      {L"C:\\x.exe", false},
        {L"C:x.exe", false},      {L"a\\\\b", false},
        {L"a\\", false},          {L"\\\\server\\share\\x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(install::isInnerPath(c.path), c.inner) << "\"" << c.path << "\"";
}

TEST(InstallNames, FullFoldersAreOnADriveBelowItsRoot) {
    struct Case {
        const wchar_t* path;
        bool full;
    };
    // One trailing separator is allowed here, unlike in inner paths. C:Suite is refused because it
    // depends on the drive's current folder.
    const Case cases[] = {
        {L"C:\\Program Files\\Aurelon", true},
        {L"d:/Apps/Suite", true},
        {L"C:\\Suite\\", true},
        {L"C:\\", false},
        {L"C:", false},
        {L"Suite", false},
        {L"\\Suite", false},
        {L"C:Suite", false},
        {L"C:\\Suite\\..\\Windows", false},
        {L"1:\\Suite", false},
        {L"C:\\\\Suite", false},
        {L"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(install::isFullFolder(c.path), c.full) << "\"" << c.path << "\"";
}

// A joined path is refused, never cut, when it would pass the limit of 259 characters.
TEST(InstallNames, JoinsAreBoundedByThePathLimit) {
    const std::wstring folder = L"C:\\" + std::wstring(246, L'f');  // 249 characters
    // 249 characters, one separator and 9 more make exactly 259. A refusal would show up as the 7
    // characters of the fallback text.
    EXPECT_EQ(install::joinWithin(folder, L"123456789").value_or(L"refused").size(), 259u);
    EXPECT_FALSE(install::joinWithin(folder, L"1234567890").has_value());
    EXPECT_EQ(install::joinWithin(L"C:\\Suite\\", L"a.exe"), L"C:\\Suite\\a.exe");
}

TEST(InstallNames, TheFolderBrowserAppendsTheProductsFolderName) {
    EXPECT_EQ(install::browsedInstallFolder(L"D:\\Apps", install::lastComponent(L"C:\\Programs\\Suite")),
              L"D:\\Apps\\Suite");
    EXPECT_EQ(install::browsedInstallFolder(L"D:\\", L"Suite"), L"D:\\Suite");
    // 258 characters plus the 6 of \Suite would make 264.
    EXPECT_FALSE(install::browsedInstallFolder(L"D:\\" + std::wstring(255, L'x'), L"Suite").has_value());
    EXPECT_EQ(install::lastComponent(L"C:\\Programs\\Suite\\"), L"Suite");
}

}  // namespace

namespace {

// A nested installation folder is created with every folder above it.
TEST(InstallNames, TheFolderChainRunsFromTheOutermostFolder) {
    using Chain = std::vector<std::wstring>;
    EXPECT_EQ(install::folderChain(L"C:\\Aurelon"), Chain{L"C:\\Aurelon"});
    // The drive root is not part of the chain, and the trailing separator adds no empty last
    // entry.
    EXPECT_EQ(install::folderChain(L"C:\\My Apps\\Music\\Aurelon\\"),
              (Chain{L"C:\\My Apps", L"C:\\My Apps\\Music", L"C:\\My Apps\\Music\\Aurelon"}));
    EXPECT_EQ(install::folderChain(L"d:/a/b"), (Chain{L"d:/a", L"d:/a/b"}));
}

}  // namespace
