#include "tools/windriver/console_io.h"

#include <windows.h>

namespace windriver {

namespace {

bool g_capturing = false;
std::string g_capturedOut;
std::string g_capturedErr;

// False when the handle refused the bytes (GetLastError says why).
bool writeHandle(HANDLE handle, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(bytes.size() - done);
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

void writeTo(DWORD which, std::wstring_view text) {
    const std::string bytes = toUtf8(text);
    if (g_capturing) {
        (which == STD_OUTPUT_HANDLE ? g_capturedOut : g_capturedErr) += bytes;
        return;
    }
    writeHandle(GetStdHandle(which), bytes);
}

}  // namespace

std::string toUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures and the second fills the string. With an explicit length no
    // terminating null is counted, and a failed conversion gives an empty string.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring fromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int chars = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<size_t>(chars > 0 ? chars : 0), L'\0');
    if (chars > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), chars);
    return out;
}

void print(std::wstring_view text) { writeTo(STD_OUTPUT_HANDLE, text); }

void printLine(std::wstring_view text) {
    std::wstring line(text);
    line += L'\n';
    writeTo(STD_OUTPUT_HANDLE, line);
}

void complain(std::wstring_view text) {
    std::wstring line = L"windriver: ";
    line += text;
    line += L'\n';
    writeTo(STD_ERROR_HANDLE, line);
}

void beginCapture() {
    g_capturing = true;
    g_capturedOut.clear();
    g_capturedErr.clear();
}

void takeCaptured(std::string& out, std::string& err) {
    g_capturing = false;
    // Swapping hands over the text without copying; the clears below then discard whatever the
    // caller's strings held before.
    out.swap(g_capturedOut);
    err.swap(g_capturedErr);
    g_capturedOut.clear();
    g_capturedErr.clear();
}

bool writeStdout(std::string_view bytes) { return writeHandle(GetStdHandle(STD_OUTPUT_HANDLE), bytes); }

bool parseNumber(std::wstring_view text, long long& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    // A lone sign or empty text is refused. Eighteen digits, at most 999999999999999999, fit in a
    // long long, so the sum below cannot overflow; leading zeros count towards the limit.
    if (i == text.size() || text.size() - i > 18) return false;
    long long result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') return false;
        result = result * 10 + (text[i] - L'0');
    }
    // Set only on success, so the caller's value survives a refused text.
    value = negative ? -result : result;
    return true;
}

std::wstring inQuotes(std::wstring_view text) {
    std::wstring out = L"'";
    out += text;
    out += L"'";
    return out;
}

}  // namespace windriver
