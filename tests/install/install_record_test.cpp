/*
 * Follows the installation record through its life: built from a plan, written as text, read back
 * and used to decide what the uninstaller removes. The plan comes from the real planner, so these
 * tests also depend on its paths. Reading gives an empty optional for a record that breaks a rule,
 * and the last test covers how the uninstaller's own file name leads back to the installation.
 */
#include "install/install_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using install::InstallRecord;

// Calls planInstall instead of filling a plan by hand, so record and plan cannot drift apart;
// std::get throws if this folder is ever refused.
install::InstallPlan smallPlan() {
    install::SetupScript script;
    script.mainProgram = L"aurelon30.exe";
    script.defaultFolder = L"C:\\Programs\\Aurelon";
    script.folderName = L"Aurelon";
    script.desktopShortcut = L"Ear Trainer";
    script.productName = L"Aurelon";
    script.shortcuts = {{L"Metronome", L"Metronome\\metronome.exe"}};
    install::Distribution dist{L"D:\\dist",
                               {L"aurelon30.exe", L"setup.exe", L"UNINSTAL.EXE"},
                               {L"Images", L"Metronome"},
                               {{{}, {L"a.bmp"}}, {{L"Voices"}, {L"metronome.exe", L"Voices\\1.wav"}}}};
    const install::SystemFolders system{L"C:\\windows", L"C:\\windows\\system32", L"C:\\Desktop", L"C:\\Programs"};
    return std::get<install::InstallPlan>(install::planInstall(script, L"C:\\My Apps\\Aurelon", dist, system));
}

TEST(InstallRecord, NamesEverythingTheInstallationPutInPlace) {
    // The last argument lists the folders this installation had to create, outermost first. They
    // are kept so that removal can also take away C:\My Apps, which lies above the installation
    // folder.
    const auto record = install::recordOf(smallPlan(), L"Aurelon", {L"C:\\My Apps", L"C:\\My Apps\\Aurelon"});
    EXPECT_EQ(record.folder, L"C:\\My Apps\\Aurelon");
    EXPECT_EQ(record.key, L"Aurelon");
    // Files are stored relative to the installation folder, those at its top first. The record
    // ends the list with its own file, install.log, or it would be left behind and keep the folder
    // from being empty.
    const std::vector<std::wstring> files{L"aurelon30.exe", L"Images\\a.bmp", L"Metronome\\metronome.exe",
                                          L"Metronome\\Voices\\1.wav", L"install.log"};
    EXPECT_EQ(record.files, files);
    const std::vector<std::wstring> folders{L"Images", L"Metronome", L"Metronome\\Voices"};
    EXPECT_EQ(record.folders, folders);
    // Filters are named by full path, since the registered copies lie in the Windows folder.
    const std::vector<std::wstring> filters{L"C:\\windows\\mynull.ax", L"C:\\windows\\mywavdest.ax",
                                            L"C:\\windows\\nullvocal.ax", L"C:\\windows\\elcompressor.ax"};
    EXPECT_EQ(record.filters, filters);
    const std::vector<std::wstring> links{L"C:\\Desktop\\Ear Trainer.lnk", L"C:\\Programs\\Aurelon\\Metronome.lnk"};
    EXPECT_EQ(record.links, links);
    EXPECT_EQ(record.menuFolder, L"C:\\Programs\\Aurelon");
    EXPECT_EQ(record.uninstaller, L"C:\\windows\\Aurelon Uninstall.exe");

    // Deepest first, each folder before the one that holds it.
    const std::vector<std::wstring> removal{L"C:\\My Apps\\Aurelon\\Metronome\\Voices",
                                            L"C:\\My Apps\\Aurelon\\Metronome",
                                            L"C:\\My Apps\\Aurelon\\Images",
                                            L"C:\\Programs\\Aurelon",
                                            L"C:\\My Apps\\Aurelon",
                                            L"C:\\My Apps"};
    // The order is the subfolders reversed, then the menu folder, then the created folders
    // reversed. Windows removes only empty folders, so a parent taken before its child would stay.
    EXPECT_EQ(install::foldersToRemove(record), removal);
}

TEST(InstallRecord, ReadsBackWhatWasWritten) {
    const auto record = install::recordOf(smallPlan(), L"Aurelon", {L"C:\\My Apps\\Aurelon"});
    // Writing gives text and reading gives an optional, so the value has to be asserted before the
    // fields are compared one by one.
    const auto read = install::readRecord(install::writeRecord(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->folder, record.folder);
    EXPECT_EQ(read->key, record.key);
    EXPECT_EQ(read->created, record.created);
    EXPECT_EQ(read->files, record.files);
    EXPECT_EQ(read->folders, record.folders);
    EXPECT_EQ(read->filters, record.filters);
    EXPECT_EQ(read->links, record.links);
    EXPECT_EQ(read->menuFolder, record.menuFolder);
    EXPECT_EQ(read->uninstaller, record.uninstaller);
}

// The uninstaller deletes what the record names, so a record that names anything outside the
// installation is not used at all.
TEST(InstallRecord, RefusesARecordThatReachesOutside) {
    const std::wstring good = install::writeRecord(install::recordOf(smallPlan(), L"Aurelon", {}));
    // Without this check the test would prove nothing: if the base record were unreadable, every
    // appended line below would seem to be refused.
    ASSERT_TRUE(install::readRecord(good).has_value());
    // Each line is appended alone to the accepted record, so one bad line is enough to refuse the
    // whole. A full path does not help a filter that is not one of the installer's, and a known
    // filter name does not help without its folder.
    const wchar_t* badLines[] = {
        L"file\t..\\..\\windows\\system.ini",
        L"file\tC:\\windows\\system.ini",
        L"file\t\\boot.ini",
        L"subfolder\tImages\\..\\..",
        L"filter\tC:\\windows\\explorer.exe",
        L"filter\tmynull.ax",
        L"link\tC:\\windows\\win.ini",
        L"uninstaller\tC:\\windows\\notepad.exe",
        L"key\tAurelon\\..\\..",
        L"created\tC:\\",
        L"menu\tPrograms",
        L"file without a tab",
    };
    for (const auto* line : badLines)
        EXPECT_FALSE(install::readRecord(good + line + L"\r\n").has_value()) << "accepted " << line;
    EXPECT_FALSE(install::readRecord(L"").has_value()) << "a record naming no installation";
}

TEST(InstallRecord, TheUninstallersNameGivesItsInstallation) {
    // The ending is matched without regard to case, and what stands before it keeps its spelling.
    // The distribution's own name lacks that ending, and an empty name in front of it gives no
    // value instead of an empty folder name.
    EXPECT_EQ(install::folderNameOfUninstaller(L"Aurelon Uninstall.exe"), L"Aurelon");
    EXPECT_EQ(install::folderNameOfUninstaller(L"My Suite UNINSTALL.EXE"), L"My Suite");
    EXPECT_FALSE(install::folderNameOfUninstaller(L"UNINSTAL.EXE").has_value());
    EXPECT_FALSE(install::folderNameOfUninstaller(L" Uninstall.exe").has_value());
}

}  // namespace
