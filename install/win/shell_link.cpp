/*
 * Fills a shell link object in memory and saves it through its IPersistFile interface, with guard
 * types that release the interfaces and COM on every return path.
 */
#include "install/win/shell_link.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace install::win {

namespace {

template <class Interface>
struct ComRef {
    Interface* p = nullptr;
    ~ComRef() {
        if (p) p->Release();
    }
};

struct ComScope {
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope() {
        // S_FALSE, for a thread already initialised, also counts as success and needs its own
        // CoUninitialize; a failed call must not be balanced.
        if (SUCCEEDED(result)) CoUninitialize();
    }
};

}  // namespace

bool writeShellLink(const ShellLink& link) {
    // Declared first so that it is destroyed last: the interfaces must be released before COM
    // shuts down.
    ComScope com;
    ComRef<IShellLinkW> shellLink;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shellLink.p))))
        return false;
    if (FAILED(shellLink.p->SetPath(link.target.c_str())) ||
        FAILED(shellLink.p->SetWorkingDirectory(link.workingFolder.c_str())) ||
        FAILED(shellLink.p->SetDescription(link.description.c_str())))
        return false;
    ComRef<IPersistFile> file;
    if (FAILED(shellLink.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) return false;
    return SUCCEEDED(file.p->Save(link.file.c_str(), TRUE));
}

}  // namespace install::win
