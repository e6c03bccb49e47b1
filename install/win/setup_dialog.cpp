#include "install/win/setup_dialog.h"

#include "common/win/dialog_binding.h"
#include "common/win/window_text.h"
#include "common/windows_path.h"
#include "install/install_names.h"
#include "install/install_plan.h"
#include "install/win/distribution_listing.h"
#include "install/win/installation.h"
#include "install/win/system_folders.h"
#include "resources/install/setup_resource.h"

#include <shlobj.h>

#include <variant>

namespace install::win {

namespace {

struct Setup {
    const SetupScript* script = nullptr;
    std::wstring distributionFolder;
    SetupOutcome outcome;
    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

// Whole, however long: an over-long folder is refused with its message, never cut to fit.
std::wstring folderField(HWND dialog) { return common::win::windowText(GetDlgItem(dialog, IDC_FOLDER), 32767); }

// The browser opens on the folder above the field's, where the user most likely wants to look,
// and shows the selected folder's path as its status text.
int CALLBACK browseCallback(HWND browser, UINT message, LPARAM lParam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        const auto* start = reinterpret_cast<const std::wstring*>(data);
        if (!start->empty()) SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(start->c_str()));
    } else if (message == BFFM_SELCHANGED) {
        wchar_t path[MAX_PATH] = {};
        if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path))
            SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

void browse(HWND dialog, const Setup& setup) {
    const std::wstring field = folderField(dialog);
    const std::wstring start = isFullFolder(field) ? common::folderOf(field) : std::wstring{};
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = dialog;
    info.pszDisplayName = displayName;
    info.lpszTitle = L"Select the folder...";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    info.lpfn = browseCallback;
    info.lParam = reinterpret_cast<LPARAM>(&start);
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen) return;
    wchar_t path[MAX_PATH] = {};
    const bool named = SHGetPathFromIDListW(chosen, path);
    CoTaskMemFree(chosen);
    if (!named) return;
    if (const auto folder = browsedInstallFolder(path, setup.script->folderName)) {
        SetDlgItemTextW(dialog, IDC_FOLDER, folder->c_str());
    } else {
        MessageBoxW(dialog, messageFor(PlanError::TooLong, path).c_str(), L"", MB_OK | MB_ICONWARNING);
    }
}

// After a folder was refused, the field gets the focus with its text selected, so typing replaces it.
void refuseFolder(HWND dialog, const std::wstring& message) {
    MessageBoxW(dialog, message.c_str(), L"", MB_OK | MB_ICONWARNING);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_FOLDER)), TRUE);
}

// OK: plan the installation for the field's folder, create the folder and carry the plan out.
// Returns false when the dialog stays open for another folder.
bool installFromField(HWND dialog, Setup& setup) {
    const std::wstring folder = folderField(dialog);
    const auto planned =
        planInstall(*setup.script, folder, listDistribution(setup.distributionFolder), systemFolders());
    if (const auto* error = std::get_if<PlanError>(&planned)) {
        refuseFolder(dialog, messageFor(*error, folder));
        return false;
    }
    const auto& plan = std::get<InstallPlan>(planned);
    auto created = createInstallFolder(plan.folder);
    if (!created) {
        refuseFolder(dialog, messageFor(PlanError::NotAFolder, folder));
        return false;
    }
    // The controls stay as they are while the files are copied; only the progress bar moves.
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    carryOut(dialog, GetDlgItem(dialog, IDC_PROGRESS), plan, setup.script->folderName, std::move(*created));
    setup.outcome = {true, IsDlgButtonChecked(dialog, IDC_START_AFTER) == BST_CHECKED, plan.mainProgram, plan.folder};
    return true;
}

INT_PTR Setup::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextW(dialog, (script->productName + L" Setup").c_str());
        SetDlgItemTextW(dialog, IDC_FOLDER, script->defaultFolder.c_str());
        SendDlgItemMessageW(dialog, IDC_FOLDER, EM_LIMITTEXT, kPathLimit, 0);
        CheckDlgButton(dialog, IDC_START_AFTER, BST_CHECKED);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        switch (LOWORD(wParam)) {
        case IDC_BROWSE: browse(dialog, *this); return TRUE;
        case IDOK:
            if (installFromField(dialog, *this)) EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

}  // namespace

SetupOutcome runSetupDialog(HINSTANCE instance, const SetupScript& script, const std::wstring& distributionFolder) {
    Setup setup;
    setup.script = &script;
    setup.distributionFolder = distributionFolder;
    common::win::runModalDialog(instance, MAKEINTRESOURCEW(IDD_SETUP), nullptr, setup);
    return setup.outcome;
}

}  // namespace install::win
