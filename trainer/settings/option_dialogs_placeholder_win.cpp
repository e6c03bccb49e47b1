// Stand-in for the option dialogs and custom editors until they are built: a box that names the
// dialog, so every Options command is answered and nothing is changed.
#include "trainer/settings/option_dialogs.h"

#include <string>

#include "trainer/shell/menu_ids.h"

namespace trainer::settings {
namespace {

const wchar_t* dialogTitle(int commandId) {
    switch (commandId) {
    case IDM_OPTIONS_GENERAL: return L"Options - General";
    case IDM_OPTIONS_SOUND: return L"Sound choice";
    case IDM_OPTIONS_MIDI: return L"MIDI settings";
    case IDM_OPTIONS_MICROPHONE: return L"Microphone Setup";
    case IDM_OPTIONS_MELODY: return L"Options - Melody";
    case IDM_OPTIONS_RHYTHM: return L"Options - Rhythm";
    case IDM_OPTIONS_INTERVALS: return L"Options - Intervals";
    case IDM_OPTIONS_CHORDS: return L"Options - Chords";
    case IDM_CUSTOM_SCALES: return L"Custom Scales";
    case IDM_CUSTOM_MELODIES: return L"Custom Melodic lines";
    case IDM_CUSTOM_RHYTHMS: return L"Custom Rhythm patterns";
    case IDM_CUSTOM_CHORDS: return L"Custom Chords";
    default: return nullptr;
    }
}

}  // namespace

void runOptionDialog(HWND owner, TrainerState&, int commandId) {
    const wchar_t* title = dialogTitle(commandId);
    if (!title) return;
    std::wstring text = std::wstring(L"\"") + title + L"\" is not available in this version.";
    MessageBoxW(owner, text.c_str(), L"Aurelon", MB_OK | MB_ICONINFORMATION);
}

}  // namespace trainer::settings
