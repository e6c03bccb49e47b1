// The record of the common open and save dialogs, filled the way the suite's programs ask for a
// file: an owner window, a filter, the caller's name buffer (which may hold a suggested name), an
// initial folder (empty: the system's choice) and the flags. The record points into `file` and
// `folder`, which must outlive the dialog call.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <span>
#include <string>

namespace common::win {

inline OPENFILENAMEW fileDialogRecord(HWND owner, const wchar_t* filter, std::span<wchar_t> file,
                                      const std::wstring& folder, DWORD flags,
                                      const wchar_t* defaultExtension = nullptr) {
    OPENFILENAMEW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.lpstrFile = file.data();
    record.nMaxFile = static_cast<DWORD>(file.size());
    record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    record.lpstrDefExt = defaultExtension;
    record.Flags = flags;
    return record;
}

}  // namespace common::win
