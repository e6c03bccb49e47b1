// The open and save dialogs of configuration files, and the ANSI form of paths in au31.cfg.
#include <windows.h>
#include <cderr.h>
#include <commdlg.h>

#include <string>

#include "common/win/file_dialog.h"
#include "common/win/folders.h"
#include "common/win/wide_text.h"
#include "trainer/drills/win/drill_hooks.h"
#include "trainer/shell/win/trainer_program.h"

namespace trainer {
namespace {

// "AU config files (*.C31)" with the pattern "*.C31"; the list ends with two terminators.
constexpr wchar_t kFilter[] = L"AU config files (*.C31)\0*.C31\0";
// The size of both dialogs' path buffers in characters, terminator included, so a path of up to
// 259 characters fits. A longer choice makes the dialog fail with FNERR_BUFFERTOOSMALL.
constexpr DWORD kPathChars = 260;

void tooLong(HWND owner) {
    MessageBoxW(owner, L"The path of this file is too long.\nChoose a file with a shorter path.", L"Aurelon",
                MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

PathTextCodec ansiPathCodec() {
    PathTextCodec codec;
    // The codec's type allows a text without a path, but this conversion always returns one.
    codec.toPath = [](std::string_view text) -> std::optional<std::filesystem::path> {
        return std::filesystem::path(common::win::widenAnsi(text));
    };
    codec.toText = [](const std::filesystem::path& path) { return common::win::narrowAnsi(path.wstring()); };
    return codec;
}

void runOpenConfiguration(TrainerProgram& p) {
    HWND owner = p.window();
    wchar_t file[kPathChars] = {};
    std::wstring folder = common::win::currentFolder();
    OPENFILENAMEW ofn = common::win::fileDialogRecord(owner, kFilter, file, folder,
                                                      OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, L"c31");
    // A cancelled dialog also returns false, but then CommDlgExtendedError gives 0, so no message
    // appears.
    if (GetOpenFileNameW(&ofn)) {
        std::filesystem::path chosen(file);
        LoadResult result = loadConfiguration(p.state, chosen, p.codec);
        // This runs before the status is looked at, so after a failed load too the output gets the
        // level that the state now holds.
        p.noteOutput.level = p.state.currentLevel();  // the sounds follow the levels it set
        switch (result.status) {
        case LoadStatus::Loaded:
            // Only a loaded file is remembered; after a refused or unreadable one the earlier
            // choice stays.
            p.state.lastChosenConfig = chosen;
            if (!result.replaced.empty()) p.actions.information("Aurelon", replacedFieldsText(result.replaced));
            break;
        case LoadStatus::CannotOpen:
            MessageBoxW(owner, L"This configuration file cannot be opened.", L"Aurelon", MB_OK | MB_ICONEXCLAMATION);
            break;
        case LoadStatus::PathTooLong: tooLong(owner); break;
        case LoadStatus::Refused:
            MessageBoxW(owner, common::win::widenUtf8(result.message).c_str(), L"Aurelon", MB_OK | MB_ICONEXCLAMATION);
            break;
        }
    } else if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
        tooLong(owner);
    }
    // Whatever was chosen, the devices start afresh and so does the drill.
    resetDevices(p.state, p.actions);
    // The screen is painted before this call returns, so the loaded settings are visible when the
    // new question starts.
    p.actions.redrawScreen();
    p.actions.newQuestion();
}

// A cancelled dialog, a path that is too long and a failed write all return false, which makes
// closeConfirmation keep the window open.
bool runSaveDialog(TrainerProgram& p) {
    HWND owner = p.window();
    wchar_t file[kPathChars] = {};
    std::wstring suggested = suggestedSaveName(p.state).filename().wstring();
    // copy() writes no terminator; the zero-filled buffer supplies it. A name of 259 characters
    // still fits, while one of 260 is left out and the dialog opens with an empty name field.
    if (suggested.size() < kPathChars) suggested.copy(file, suggested.size());
    std::wstring folder = common::win::currentFolder();
    OPENFILENAMEW ofn =
        common::win::fileDialogRecord(owner, kFilter, file, folder, OFN_HIDEREADONLY | OFN_NOREADONLYRETURN);
    if (!GetSaveFileNameW(&ofn)) {
        if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) tooLong(owner);
        return false;
    }
    auto name = configurationSaveName(std::filesystem::path(file), p.codec);
    if (!name) {
        tooLong(owner);
        return false;
    }
    if (!saveConfiguration(p.state, *name, p.codec)) {
        MessageBoxW(owner, L"The configuration could not be saved.\nThe previous file is unchanged.", L"Aurelon",
                    MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Remembered after the write has succeeded, so a failed save leaves the earlier choice in
    // place.
    p.state.lastChosenConfig = *name;
    return true;
}

}  // namespace trainer
