/*
 * Checks that planning turns a script, a chosen folder, a distribution and the system folders into
 * a complete list of copies, registrations and links, as plain data that can be compared without
 * touching a disk. Small fixtures supply the inputs, and planFor unwraps the plan for the tests
 * that expect one. The last test takes the other side of the variant and looks at the message for
 * a refused folder.
 */
#include "install/install_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using install::InstallPlan;
using install::PlanError;

// The folder name, the desktop name and the product name all differ, so a plan that used one in
// place of another would fail the comparisons below.
install::SetupScript smallScript() {
    install::SetupScript script;
    script.mainProgram = L"aurelon30.exe";
    script.defaultFolder = L"C:\\Program Files\\Aurelon";
    script.folderName = L"Aurelon";
    script.desktopShortcut = L"Aurelon Ear Trainer";
    script.productName = L"Aurelon Suite";
    script.shortcuts = {{L"Ear Trainer", L"aurelon30.exe"}, {L"Metronome", L"Metronome\\metronome.exe"}};
    return script;
}

// Entries of copiedFolders match subfolders by position: the first belongs to Images, the second
// to Metronome. Each holds inner folders first, then files, with paths relative to that subfolder.
// The mixed case of Setup.EXE makes the skipping of the installer's files independent of case.
install::Distribution smallDistribution() {
    install::Distribution dist;
    dist.folder = L"D:\\dist";
    dist.files = {L"aurelon30.exe", L"Setup.EXE", L"setup.inf", L"UNINSTAL.EXE", L"mynull.ax", L"pal.bin"};
    dist.subfolders = {L"Images", L"Metronome"};
    dist.copiedFolders = {{{}, {L"splash.bmp"}}, {{L"Voices"}, {L"metronome.exe", L"Voices\\1.wav"}}};
    return dist;
}

const install::SystemFolders kSystem{L"C:\\windows", L"C:\\windows\\system32", L"C:\\users\\Public\\Desktop",
                                     L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"};

// A refused folder is first reported with its length; std::get then throws
// std::bad_variant_access, which ends the calling test instead of letting it go on with no plan.
InstallPlan planFor(const std::wstring& folder) {
    auto planned = install::planInstall(smallScript(), folder, smallDistribution(), kSystem);
    EXPECT_TRUE(std::holds_alternative<InstallPlan>(planned)) << "no plan for " << folder.size() << " characters";
    return std::get<InstallPlan>(std::move(planned));
}

TEST(InstallPlan, CopiesTheDistributionButNotTheInstallersOwnFiles) {
    const auto plan = planFor(L"E:\\My Music\\Aurelon");
    std::vector<std::wstring> copied;
    for (const auto& copy : plan.files) {
        // substr(8) removes "D:\dist\", leaving the part that must reappear unchanged below the
        // target folder.
        EXPECT_EQ(copy.to, L"E:\\My Music\\Aurelon\\" + copy.from.substr(8)) << "copied from " << copy.from;
        copied.push_back(copy.from);
    }
    // Only the setup program and the uninstaller are left out; setup.inf is copied like any other
    // file.
    const std::vector<std::wstring> expected{L"D:\\dist\\aurelon30.exe", L"D:\\dist\\setup.inf", L"D:\\dist\\mynull.ax",
                                             L"D:\\dist\\pal.bin"};
    EXPECT_EQ(copied, expected);
    // The divisor is 6 + 2 + 1, with the two skipped files counted and the files inside subfolders
    // not; integer division gives 11.
    EXPECT_EQ(plan.progressStep, 100 / 9) << "6 files and 2 folders";

    ASSERT_EQ(plan.subfolders.size(), 2u);
    EXPECT_EQ(plan.subfolders[0].folder, L"E:\\My Music\\Aurelon\\Images");
    ASSERT_EQ(plan.subfolders[0].files.size(), 1u);
    EXPECT_EQ(plan.subfolders[0].files[0].from, L"D:\\dist\\Images\\splash.bmp");
    EXPECT_EQ(plan.subfolders[0].files[0].to, L"E:\\My Music\\Aurelon\\Images\\splash.bmp");
    // Inner folders are listed apart from the files, so that Voices can be created before 1.wav is
    // copied into it.
    EXPECT_EQ(plan.subfolders[1].folders, std::vector<std::wstring>{L"E:\\My Music\\Aurelon\\Metronome\\Voices"});
    ASSERT_EQ(plan.subfolders[1].files.size(), 2u);
    EXPECT_EQ(plan.subfolders[1].files[1].to, L"E:\\My Music\\Aurelon\\Metronome\\Voices\\1.wav");
}

TEST(InstallPlan, FiltersRegistryShortcutsAndStart) {
    const auto plan = planFor(L"E:\\My Music\\Aurelon\\");  // a trailing separator is dropped
    EXPECT_EQ(plan.folder, L"E:\\My Music\\Aurelon");

    // All four filters are planned in this order although the distribution names only mynull.ax,
    // so the list does not come from the files found.
    const wchar_t* filters[] = {L"mynull.ax", L"mywavdest.ax", L"nullvocal.ax", L"elcompressor.ax"};
    ASSERT_EQ(plan.filters.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.filters[i].installed, L"E:\\My Music\\Aurelon\\" + std::wstring(filters[i]));
        EXPECT_EQ(plan.filters[i].registered, L"C:\\windows\\" + std::wstring(filters[i]));
        // Both paths are quoted because either may contain spaces; /u unregisters and /s keeps
        // regsvr32 from showing message boxes.
        EXPECT_EQ(plan.filters[i].unregisterCommand,
                  L"\"C:\\windows\\system32\\regsvr32.exe\" /u /s \"C:\\windows\\" + std::wstring(filters[i]) + L"\"");
    }

    EXPECT_EQ(plan.uninstallEntry.key, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Aurelon");
    EXPECT_EQ(plan.uninstallEntry.displayName, L"Aurelon");
    EXPECT_EQ(plan.uninstallEntry.uninstallString, L"\"C:\\windows\\Aurelon Uninstall.exe\"");
    EXPECT_EQ(plan.uninstallEntry.installTo, L"E:\\My Music\\Aurelon");
    // The uninstaller missing from the copied files is planned here instead, renamed and placed in
    // the Windows folder, outside the folder it will have to remove.
    EXPECT_EQ(plan.uninstaller.from, L"D:\\dist\\UNINSTAL.EXE");
    EXPECT_EQ(plan.uninstaller.to, L"C:\\windows\\Aurelon Uninstall.exe");

    EXPECT_EQ(plan.desktopLink.file, L"C:\\users\\Public\\Desktop\\Aurelon Ear Trainer.lnk");
    EXPECT_EQ(plan.desktopLink.target, L"E:\\My Music\\Aurelon\\aurelon30.exe");
    EXPECT_EQ(plan.desktopLink.workingFolder, L"E:\\My Music\\Aurelon");
    EXPECT_EQ(plan.desktopLink.description, L"Aurelon Ear Trainer");
    EXPECT_EQ(plan.menuFolder, L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Aurelon Suite");
    ASSERT_EQ(plan.menuLinks.size(), 2u);
    EXPECT_EQ(plan.menuLinks[1].file, plan.menuFolder + L"\\Metronome.lnk");
    EXPECT_EQ(plan.menuLinks[1].target, L"E:\\My Music\\Aurelon\\Metronome\\metronome.exe");
    // The working folder stays the installation folder even when the target lies in a subfolder.
    EXPECT_EQ(plan.menuLinks[1].workingFolder, L"E:\\My Music\\Aurelon");
    EXPECT_EQ(plan.menuLinks[1].description, L"Metronome");

    EXPECT_EQ(plan.mainProgram, L"E:\\My Music\\Aurelon\\aurelon30.exe");
    EXPECT_EQ(plan.record, L"E:\\My Music\\Aurelon\\install.log");
}

TEST(InstallPlan, NoShortcutLinesGiveOnlyTheDesktopLinkAndTheMenuFolder) {
    auto script = smallScript();
    script.shortcuts.clear();
    const auto plan = std::get<InstallPlan>(install::planInstall(script, L"C:\\A", smallDistribution(), kSystem));
    EXPECT_TRUE(plan.menuLinks.empty());
    EXPECT_EQ(plan.menuFolder, L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Aurelon Suite");
    EXPECT_EQ(plan.desktopLink.target, L"C:\\A\\aurelon30.exe");
}

TEST(InstallPlan, UnusableFoldersAreRefusedNotCut) {
    // Folds both outcomes into text: the message for a refusal, or a marker that no message
    // equals.
    const auto errorFor = [](const std::wstring& folder) {
        const auto planned = install::planInstall(smallScript(), folder, smallDistribution(), kSystem);
        const auto* error = std::get_if<PlanError>(&planned);
        return error ? install::messageFor(*error, folder) : L"(planned)";
    };
    EXPECT_EQ(errorFor(L"Aurelon"), L"Cannot create directory!");
    EXPECT_EQ(errorFor(L"C:\\"), L"Cannot create directory!");
    EXPECT_EQ(errorFor(L"C:\\Suite\\..\\..\\Windows"), L"Cannot create directory!");
    EXPECT_EQ(errorFor(L""), L"Cannot create directory!");
    // 259 characters fit, but "\Metronome\Voices\1.wav" below them does not.
    const std::wstring deep = L"C:\\" + std::wstring(236, L'd');
    // The folder has 239 characters and that path adds 23, which makes 262. Searching backwards
    // from position 0 compares only the start of the message.
    EXPECT_EQ(errorFor(deep).rfind(L"The folder \"C:\\ddd", 0), 0u) << "too long for the files below it";
    // 203 characters leave room even for the longest path below, \Metronome\metronome.exe, which
    // ends at 227.
    const std::wstring fits = L"C:\\" + std::wstring(200, L'd');
    EXPECT_EQ(errorFor(fits), L"(planned)");
}

}  // namespace
