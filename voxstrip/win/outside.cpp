/*
 * Reads the web addresses from the settings file, opens an address in the browser and hands a
 * saved file to the mail library. An address is checked both when it is read and when it is
 * opened, and one that fails is dropped silently. Mailing reports its failures in message boxes,
 * and once the library is loaded it is freed on every way out.
 */
#include "voxstrip/win/outside.h"

#include "common/win/wide_text.h"
#include "voxstrip/session_rules.h"

#include <shellapi.h>

namespace voxstrip::win {

namespace {

// Values are cut to fit the 600 characters, terminator included. The file needs its full path,
// since Windows looks for a bare name in its own folder.
std::wstring iniValue(const std::wstring& file, const wchar_t* key) {
    wchar_t value[600] = {};
    GetPrivateProfileStringW(L"Links", key, L"", value, 600, file.c_str());
    return value;
}

// ULONG FAR PASCAL MAPISendDocuments(ULONG_PTR ulUIParam, LPSTR lpszDelimChar, LPSTR lpszFilePaths,
//                                    LPSTR lpszFileNames, ULONG ulReserved)
using SendDocuments = ULONG(WINAPI*)(ULONG_PTR, LPSTR, LPSTR, LPSTR, ULONG);

}  // namespace

// Starts from the defaults in WebAddresses and replaces each one on its own, so one rejected value
// does not affect the other.
WebAddresses readWebAddresses(const std::wstring& programFolder) {
    WebAddresses addresses;
    const std::wstring ini = programFolder + L"\\voxstrip.ini";
    if (auto maker = iniValue(ini, L"Maker"); isPlainWebAddress(maker)) addresses.maker = maker;
    if (auto lyrics = iniValue(ini, L"Lyrics"); isPlainWebAddress(lyrics)) addresses.lyrics = lyrics;
    return addresses;
}

void openWebAddress(HWND owner, const std::wstring& address) {
    // ShellExecuteW also opens files and starts programs, so the check stands here too, whichever
    // caller supplied the address.
    if (!isPlainWebAddress(address)) return;
    ShellExecuteW(owner, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void mailFile(HWND owner, const std::wstring& path, const std::wstring& title) {
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // GetSystemDirectoryW returns 0 on failure and the needed size when the buffer is too small,
    // so only a length between those holds a path.
    HMODULE mapi =
        length && length < MAX_PATH ? LoadLibraryW((std::wstring(system, length) + L"\\mapi32.dll").c_str()) : nullptr;
    if (!mapi) {
        MessageBoxW(owner,
                    L"error mapi load lib\n\nNo mail program is set up on this computer: the system's mail "
                    L"library (mapi32.dll) could not be loaded.",
                    L"Voxstrip", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const auto send =
        reinterpret_cast<SendDocuments>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendDocuments")));
    if (!send) {
        MessageBoxW(owner,
                    L"error mapi\n\nThe system's mail library has no MAPISendDocuments: the file cannot be mailed "
                    L"from here. Attach it to a message in your mail program.",
                    L"Voxstrip", MB_OK | MB_ICONEXCLAMATION);
        FreeLibrary(mapi);
        return;
    }
    // MAPISendDocuments takes ANSI text, and a name that cannot be converted ends the attempt. The
    // title goes along as the attachment's name, separate from its path on disk.
    auto filePath = common::win::narrowAnsi(path);
    auto fileName = common::win::narrowAnsi(title);
    if (!filePath || !fileName) {
        MessageBoxW(owner, L"error mapi\n\nThe file's name cannot be handed to the mail program.", L"Voxstrip",
                    MB_OK | MB_ICONEXCLAMATION);
        FreeLibrary(mapi);
        return;
    }
    char delimiter[] = ";";
    const ULONG result = send(reinterpret_cast<ULONG_PTR>(owner), delimiter, filePath->data(), fileName->data(), 0);
    // 0 is success; 1 is the user's own cancel.
    if (result != 0 && result != 1)
        MessageBoxW(
            owner,
            (L"error mapi\n\nThe mail program did not take the file (error " + std::to_wstring(result) + L").").c_str(),
            L"Voxstrip", MB_OK | MB_ICONEXCLAMATION);
    // Unloaded only after the call has returned, as send points into this library.
    FreeLibrary(mapi);
}

}  // namespace voxstrip::win
