/*
 * Keeps one registry key per product, whose InstallTo value lets installedFolder find the
 * installation again; the writer is given the full key path and the others build it from the
 * folder name, so both must agree.
 */
#include "install/win/uninstall_entry.h"

#include "common/windows_path.h"

#include <windows.h>

namespace install::win {

namespace {

bool setString(HKEY key, const wchar_t* name, const std::wstring& value) {
    // The size is in bytes and includes the terminator: "abc" gives (3 + 1) * 2 = 8.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace

bool writeUninstallEntry(const UninstallEntry& entry) {
    HKEY uninstall = nullptr;
    // RegCreateKeyExW would create missing parents as well, so this open is what makes a missing
    // Uninstall key a failure.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey).c_str(), 0, KEY_CREATE_SUB_KEY, &uninstall) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(uninstall);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, entry.key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool written = setString(key, L"DisplayName", entry.displayName) &&
                         setString(key, L"UninstallString", entry.uninstallString) &&
                         setString(key, L"InstallTo", entry.installTo);
    RegCloseKey(key);
    return written;
}

std::optional<std::wstring> installedFolder(const std::wstring& folderName) {
    const std::wstring key = common::joinPath(kUninstallKey, folderName);
    wchar_t value[MAX_PATH + 1] = {};
    // In bytes, leaving the last element zero: 260 of the 261 characters. A longer value fails the
    // read and counts as no entry.
    DWORD size = sizeof value - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"InstallTo", RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

bool deleteUninstallEntry(const std::wstring& folderName) {
    const std::wstring key = common::joinPath(kUninstallKey, folderName);
    const LSTATUS status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
    // A key that was already missing counts as gone.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace install::win
