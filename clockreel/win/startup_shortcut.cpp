#include "clockreel/win/startup_shortcut.h"

#include "common/windows_path.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace clockreel {

namespace {

constexpr wchar_t kLinkName[] = L"clockreeltray.lnk";

std::wstring startupFolder(int csidl) {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
    return folder;
}

// Releases a COM interface at the end of a scope.
template <class Interface>
struct ComRef {
    Interface* p = nullptr;
    ~ComRef() {
        if (p) p->Release();
    }
};

bool writeLink(const std::wstring& linkPath, const std::wstring& target) {
    ComRef<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.p))))
        return false;
    link.p->SetPath(target.c_str());
    link.p->SetDescription(L"Clockreel on Tray");
    // The companion finds its files beside itself, but a start folder costs nothing and keeps any
    // relative name it meets pointing into the installation.
    link.p->SetWorkingDirectory(common::folderOf(target).c_str());
    ComRef<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) return false;
    return SUCCEEDED(file.p->Save(linkPath.c_str(), TRUE));
}

}  // namespace

bool createStartupShortcut(const std::wstring& target) {
    for (const int csidl : {CSIDL_COMMON_STARTUP, CSIDL_STARTUP}) {
        const std::wstring folder = startupFolder(csidl);
        if (!folder.empty() && writeLink(common::joinPath(folder, kLinkName), target)) return true;
    }
    return false;
}

void deleteStartupShortcut() {
    for (const int csidl : {CSIDL_COMMON_STARTUP, CSIDL_STARTUP}) {
        const std::wstring folder = startupFolder(csidl);
        if (!folder.empty()) DeleteFileW(common::joinPath(folder, kLinkName).c_str());
    }
}

}  // namespace clockreel
