/*
 * Windows are found by taking a fresh list of handles at each poll and filtering it by title,
 * owner process or control id. findTopLevel makes one pass and picks the best match by rank, and
 * the waiting functions repeat it with a Deadline between passes. Nothing is cached, so a window
 * that appears, hides or closes between polls is noticed at the next one. The functions that
 * return nullptr after a wait have already complained, so their callers only pass the failure on.
 */
#include "tools/windriver/window_finder.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/message_box.h"

#include <algorithm>
#include <cwctype>

namespace windriver {

namespace {

constexpr DWORD kPollMs = 50;
constexpr DWORD kHiddenGraceMs = 1000;
constexpr UINT kTextTimeoutMs = 3000;

// Shared by the top-level and the child enumeration; the LPARAM carries the vector to fill, and
// TRUE keeps the enumeration going.
BOOL CALLBACK collect(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The weights 4, 2 and 1 make each property outweigh all those after it: a visible message box
// that has an owner scores 4 and still beats a hidden unowned ordinary window, which scores 3.
int rank(HWND hwnd) {
    int score = 0;
    if (IsWindowVisible(hwnd)) score += 4;
    if (!GetWindow(hwnd, GW_OWNER)) score += 2;
    if (!isMessageBox(hwnd)) score += 1;
    return score;
}

std::wstring lowered(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

std::wstring imageName(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    // A process that cannot be opened gives an empty name, which processWindows treats as no
    // match.
    if (!process) return {};
    wchar_t path[MAX_PATH * 2];
    DWORD size = MAX_PATH * 2;
    std::wstring name;
    if (QueryFullProcessImageNameW(process, 0, path, &size)) {
        name.assign(path, size);
        const size_t slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos) name.erase(0, slash + 1);
    }
    CloseHandle(process);
    return lowered(name);
}

}  // namespace

// The limit is tested before the sleep, so true can be returned just after it has passed. A
// do-while loop around this therefore gets one last look after its final sleep.
bool Deadline::pause() const {
    if (passed()) return false;
    Sleep(kPollMs);
    return true;
}

std::wstring windowTitle(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    // The title may change between the two calls, so the length actually copied decides, and the
    // extra place for the terminator is cut off.
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

std::wstring className(HWND hwnd) {
    wchar_t name[256];
    const int got = GetClassNameW(hwnd, name, 256);
    return std::wstring(name, static_cast<size_t>(got > 0 ? got : 0));
}

std::wstring controlText(HWND hwnd) {
    DWORD_PTR length = 0;
    // Each of the two messages may wait up to 3 seconds for the other program. If either gets no
    // answer, the caption is returned instead, so a hung program does not block the driver.
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length))
        return windowTitle(hwnd);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             kTextTimeoutMs, &got))
        return windowTitle(hwnd);
    // The reply comes from the other program's window procedure, so its count is limited to the
    // length asked for before it is used.
    text.resize(std::min<size_t>(got, length));
    return text;
}

HWND findTopLevel(std::wstring_view title) {
    HWND best = nullptr;
    int bestRank = -1;
    for (HWND hwnd : topLevelWindows()) {
        if (windowTitle(hwnd) != title) continue;
        const int score = rank(hwnd);
        // The strict comparison keeps the first window enumerated when several have the same rank.
        if (score > bestRank) {
            best = hwnd;
            bestRank = score;
        }
    }
    return best;
}

HWND waitVisibleWindow(std::wstring_view title, DWORD timeoutMs) {
    Deadline deadline(timeoutMs);
    do {
        HWND hwnd = findTopLevel(title);
        if (hwnd && IsWindowVisible(hwnd)) return hwnd;
    } while (deadline.pause());
    complain(L"no visible window titled " + inQuotes(title) + L" after " + std::to_wstring(timeoutMs) + L" ms");
    return nullptr;
}

HWND targetWindow(std::wstring_view title) {
    Deadline deadline(kDefaultTimeoutMs);
    ULONGLONG hiddenSince = 0;
    HWND hwnd = nullptr;
    do {
        hwnd = findTopLevel(title);
        if (hwnd && IsWindowVisible(hwnd)) return hwnd;
        if (hwnd) {
            // The grace second runs from the first poll that found the window hidden. A program
            // that creates its window hidden and shows it shortly after is thus returned visible.
            if (!hiddenSince) hiddenSince = GetTickCount64();
            if (GetTickCount64() - hiddenSince >= kHiddenGraceMs) return hwnd;
        }
    } while (deadline.pause());
    // Reached with a handle when the last poll found a hidden window whose grace had not yet run
    // out; it is still taken rather than reported as missing.
    if (hwnd) return hwnd;
    complain(L"no window titled " + inQuotes(title) + L" after " + std::to_wstring(kDefaultTimeoutMs) + L" ms");
    return nullptr;
}

HWND inputWindow(std::wstring_view title) {
    HWND hwnd = targetWindow(title);
    if (hwnd && !IsWindowEnabled(hwnd)) {
        complain(L"the window " + inQuotes(title) +
                 L" is disabled (is a modal dialog or message box of it open?): a user cannot reach it");
        return nullptr;
    }
    return hwnd;
}

std::vector<HWND> descendants(HWND top) {
    std::vector<HWND> children;
    EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

HWND findControl(HWND top, long long id) {
    // Dialog templates keep ids in 16 bits, so -1 and 65535 name the same control.
    const auto low16 = [](long long v) { return static_cast<unsigned>(v) & 0xFFFFu; };
    HWND hidden = nullptr;
    for (HWND child : descendants(top)) {
        if (low16(GetDlgCtrlID(child)) != low16(id)) continue;
        if (IsWindowVisible(child)) return child;
        if (!hidden) hidden = child;
    }
    if (!hidden) complain(L"no control with id " + std::to_wstring(id) + L" in window " + inQuotes(windowTitle(top)));
    return hidden;
}

bool parseTimeout(const std::vector<std::wstring>& args, size_t index, DWORD& timeoutMs) {
    // The default is set first, so leaving the argument out is a success with 10000 ms. A given
    // value may be at most one day, 86400000 ms, which fits a DWORD.
    timeoutMs = kDefaultTimeoutMs;
    if (args.size() <= index) return true;
    long long value = 0;
    if (!parseNumber(args[index], value) || value < 0 || value > 24LL * 3600 * 1000) {
        complain(L"timeout must be a number of milliseconds, not " + inQuotes(args[index]));
        return false;
    }
    timeoutMs = static_cast<DWORD>(value);
    return true;
}

std::vector<HWND> processWindows(std::wstring_view pidOrExe) {
    long long pidWanted = -1;
    // Text that parses as a number is taken as a process id, so a program whose name is only
    // digits has to be given with its ".exe".
    const bool byPid = parseNumber(pidOrExe, pidWanted);
    const std::wstring name = lowered(pidOrExe);
    const std::wstring nameExe = name + L".exe";

    std::vector<HWND> owned;
    std::vector<HWND> own;
    for (HWND hwnd : topLevelWindows()) {
        if (!IsWindowVisible(hwnd) || windowTitle(hwnd).empty()) continue;
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        bool match = false;
        if (byPid) {
            match = pid == static_cast<DWORD>(pidWanted);
        } else {
            const std::wstring image = imageName(pid);
            match = !image.empty() && (image == name || image == nameExe);
        }
        // Each group keeps the order of enumeration, and the owned windows are appended last. The
        // caller that takes the front window thus gets a dialog only when the process has no
        // unowned window that qualifies.
        if (match) (GetWindow(hwnd, GW_OWNER) ? owned : own).push_back(hwnd);
    }
    own.insert(own.end(), owned.begin(), owned.end());
    return own;
}

}  // namespace windriver
