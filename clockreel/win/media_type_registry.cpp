/*
 * Reads, writes and removes a single registry value behind the ValueStore interface, so that
 * withTemporaryValue can set it for a while and put the earlier state back. write() remembers in
 * createdKey_ whether it had to make the key, and erase() uses that to decide whether the key goes
 * too, so both must be called on the same object.
 */
#include "clockreel/win/media_type_registry.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace clockreel {

namespace {

constexpr const wchar_t* kKey =
    L"Media Type\\{e436eb83-524f-11ce-9f53-0020af0ba770}\\{e436eb84-524f-11ce-9f53-0020af0ba770}";
constexpr const wchar_t* kParentKey = L"Media Type\\{e436eb83-524f-11ce-9f53-0020af0ba770}";
constexpr const wchar_t* kSubKey = L"{e436eb84-524f-11ce-9f53-0020af0ba770}";
constexpr const wchar_t* kValue = L"3411";

}  // namespace

StoredValue mpegPackHeaderPattern() {
    const std::wstring text = L"32768, 16, FFFFFFFFF100010001800001FFFFFFFF, 000001BA2100010001800001000001BB";
    StoredValue value{REG_SZ, {}};
    // The terminator is counted and copied as part of the REG_SZ data: ten characters would take
    // 22 bytes.
    value.data.resize((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(value.data.data(), text.c_str(), value.data.size());
    return value;
}

// The first query asks only for the size, the second fetches the data. A missing key, a missing
// value and a failed query all give nullopt.
std::optional<StoredValue> MediaTypeRegistryValue::read() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<StoredValue> result;
    if (RegQueryValueExW(key, kValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        StoredValue value{type, std::vector<std::uint8_t>(size)};
        if (RegQueryValueExW(key, kValue, nullptr, &type, value.data.data(), &size) == ERROR_SUCCESS) {
            value.data.resize(size);
            result = std::move(value);
        }
    }
    RegCloseKey(key);
    return result;
}

bool MediaTypeRegistryValue::write(const StoredValue& value) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, &disposition) !=
        ERROR_SUCCESS)
        return false;
    // Noted before the value is set, so erase() can remove the new key even if setting the value
    // fails.
    if (disposition == REG_CREATED_NEW_KEY) createdKey_ = true;
    const bool ok = RegSetValueExW(key, kValue, 0, value.type, value.data.data(),
                                   static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

void MediaTypeRegistryValue::erase() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, kValue);
        RegCloseKey(key);
    }
    // A key that was there before write() is kept. Clearing the flag stops a later erase() from
    // deleting a key that this object did not make.
    if (createdKey_) {
        HKEY parent = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kParentKey, 0, KEY_ALL_ACCESS, &parent) == ERROR_SUCCESS) {
            RegDeleteKeyW(parent, kSubKey);
            RegCloseKey(parent);
        }
        createdKey_ = false;
    }
}

}  // namespace clockreel
