// One of the suite's four filter files: a DLL that registers and unregisters its class under
// HKEY_CLASSES_ROOT\CLSID, so that setup's registration step and the uninstaller's are real.
// Which filter it is comes from the build: FILTER_CLASS (the class identifier in braces) and
// FILTER_NAME (its friendly name). The vocal remover does not depend on these files.
#include <windows.h>
#include <olectl.h>

#include <string>

#ifndef FILTER_CLASS
#error "FILTER_CLASS must name the filter's class identifier"
#endif

namespace {

HMODULE g_thisModule = nullptr;

const std::wstring classKey = std::wstring(L"CLSID\\") + FILTER_CLASS;
const std::wstring serverKey = classKey + L"\\InprocServer32";

std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(g_thisModule, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    return path;
}

LSTATUS setString(HKEY key, const wchar_t* name, const std::wstring& value) {
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

LSTATUS writeKey(const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    HKEY key = nullptr;
    LSTATUS status =
        RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status = setString(key, name, value);
    RegCloseKey(key);
    return status;
}

// The server path registered for the class now, or empty.
std::wstring registeredServer() {
    wchar_t value[MAX_PATH + 1] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CLASSES_ROOT, serverKey.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return {};
    return value;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_thisModule = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    const std::wstring path = modulePath();
    if (path.empty()) return SELFREG_E_CLASS;
    if (writeKey(classKey, nullptr, FILTER_NAME) != ERROR_SUCCESS ||
        writeKey(serverKey, nullptr, path) != ERROR_SUCCESS ||
        writeKey(serverKey, L"ThreadingModel", L"Both") != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    return S_OK;
}

// Only a registration that names this very file is taken away: another copy of the filter
// registered since then stays registered.
extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    const std::wstring registered = registeredServer();
    if (registered.empty()) return S_OK;
    if (CompareStringOrdinal(registered.c_str(), -1, modulePath().c_str(), -1, TRUE) != CSTR_EQUAL) return S_FALSE;
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? S_OK : SELFREG_E_CLASS;
}
