/*
 * Works out each path, link and command of an installation as text before anything is copied.
 * planInstall checks the folder, then runs plan with one Joiner that is handed by reference to the
 * helpers and records any path over the limit. The result is therefore either a complete plan or a
 * PlanError, which messageFor turns into text for the user. The uninstaller's path comes from a
 * separate function that does not check the length.
 */
#include "install/install_plan.h"

#include "install/install_names.h"

#include "common/windows_path.h"

namespace install {

namespace {

// Joins within the path limit and remembers whether any path would have been too long, so the
// plan is built straight through and refused once at the end.
struct Joiner {
    // Once set, this stays set: a later path that fits does not clear it.
    bool tooLong = false;
    std::wstring operator()(std::wstring_view folder, std::wstring_view name) {
        auto joined = joinWithin(folder, name);
        if (!joined) tooLong = true;
        // The empty string only lets the building go on; planInstall discards a plan that holds
        // one.
        return joined.value_or(std::wstring{});
    }
};

bool isInstallersOwn(std::wstring_view name) {
    // The comparison ignores ASCII case, so a differently written name in the distribution is
    // still recognised.
    return sameFileName(name, kSetupProgram) || sameFileName(name, kUninstallerProgram);
}

// The paths in a command line are quoted whether or not they hold a space; no Windows path can
// hold a quote, so quoting never needs an escape.
std::wstring unregisterCommand(Joiner& join, std::wstring_view systemFolder, std::wstring_view filter) {
    // The switches make regsvr32 unregister the filter (/u) and show no message boxes (/s).
    return L"\"" + join(systemFolder, L"regsvr32.exe") + L"\" /u /s \"" + std::wstring(filter) + L"\"";
}

ShellLink linkTo(Joiner& join, std::wstring_view linkFolder, std::wstring_view name, std::wstring_view installFolder,
                 std::wstring_view target) {
    // The install folder is stored beside the target, and the name is used twice: with ".lnk" as
    // the link's file name and alone as the last field.
    return {join(linkFolder, std::wstring(name) + L".lnk"), join(installFolder, target), std::wstring(installFolder),
            std::wstring(name)};
}

InstallPlan plan(Joiner& join, const SetupScript& script, std::wstring_view folder, const Distribution& distribution,
                 const SystemFolders& system) {
    InstallPlan plan;
    plan.folder = folder;
    // The setup program and the uninstaller are left out of the ordinary copies; the uninstaller
    // gets an entry of its own below, under another name.
    for (const auto& name : distribution.files)
        if (!isInstallersOwn(name)) plan.files.push_back({join(distribution.folder, name), join(folder, name)});
    const auto entries = distribution.files.size() + distribution.subfolders.size();
    // The division rounds down, so the steps together stay at or below 100: 5 files and 2
    // subfolders give 100 / 8 = 12. From 100 entries on the step is 0.
    plan.progressStep = static_cast<int>(100 / (entries + 1));

    // The two lists are matched by position, so a listing must stand at the same index as its
    // folder name; the loop ends with the shorter list.
    for (std::size_t i = 0; i < kCopiedSubfolders.size() && i < distribution.copiedFolders.size(); ++i) {
        const auto& listing = distribution.copiedFolders[i];
        const auto from = join(distribution.folder, kCopiedSubfolders[i]);
        // The target folder is stored first because the inner folders and files below are joined
        // to it.
        FolderCopy copy{join(folder, kCopiedSubfolders[i]), {}, {}};
        for (const auto& inner : listing.folders) copy.folders.push_back(join(copy.folder, inner));
        for (const auto& inner : listing.files) copy.files.push_back({join(from, inner), join(copy.folder, inner)});
        plan.subfolders.push_back(std::move(copy));
    }

    for (auto filter : kFilterFiles) {
        // The filter is registered from the Windows folder, so the unregister command must name
        // that path and not the copy in the install folder.
        const auto registered = join(system.windows, filter);
        plan.filters.push_back({join(folder, filter), registered, join(system.system, L"regsvr32.exe"),
                                unregisterCommand(join, system.system, registered)});
    }

    const auto uninstaller = uninstallerPath(system.windows, script.folderName);
    // uninstallerPath joins without a limit, so its length is checked here and reported through
    // the same flag.
    if (uninstaller.size() > kPathLimit) join.tooLong = true;
    // The key goes through the Joiner too, so a key over the path limit also refuses the plan. The
    // uninstall command is quoted because its file name contains a space.
    plan.uninstallEntry = {join(kUninstallKey, script.folderName), script.folderName, L"\"" + uninstaller + L"\"",
                           std::wstring(folder)};
    plan.uninstaller = {join(distribution.folder, kUninstallerProgram), uninstaller};

    plan.desktopLink = linkTo(join, system.desktop, script.desktopShortcut, folder, script.mainProgram);
    plan.menuFolder = join(system.programs, script.productName);
    // The menu links lie in the menu folder made from the product name, while their targets lie in
    // the install folder.
    for (const auto& shortcut : script.shortcuts)
        plan.menuLinks.push_back(linkTo(join, plan.menuFolder, shortcut.name, folder, shortcut.target));
    plan.mainProgram = join(folder, script.mainProgram);
    plan.record = join(folder, kRecordFile);
    return plan;
}

}  // namespace

std::wstring messageFor(PlanError error, std::wstring_view folder) {
    // Any error other than NotAFolder gets the message about length, so a new PlanError value
    // needs a branch of its own here.
    if (error == PlanError::NotAFolder) return L"Cannot create directory!";
    return L"The folder \"" + std::wstring(folder) + L"\" makes some of the installed paths longer than " +
           std::to_wstring(kPathLimit) + L" characters. Please choose a shorter folder.";
}

std::wstring uninstallerPath(std::wstring_view windowsFolder, std::wstring_view folderName) {
    return common::joinPath(windowsFolder, std::wstring(folderName) + L" Uninstall.exe");
}

std::variant<InstallPlan, PlanError> planInstall(const SetupScript& script, std::wstring_view folder,
                                                 const Distribution& distribution, const SystemFolders& system) {
    // This check must come first: the trimming below relies on a drive path with at least one
    // component.
    if (!isFullFolder(folder)) return PlanError::NotAFolder;
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.remove_suffix(1);
    Joiner join;
    InstallPlan planned = plan(join, script, folder, distribution, system);
    // The flag is read only after plan has finished, since any of its joins may have set it.
    if (join.tooLong) return PlanError::TooLong;
    return planned;
}

}  // namespace install
