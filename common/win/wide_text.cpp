/*
 * Converts text between narrow and wide strings by calling the Windows conversion twice, first to
 * measure and then to fill a string of that size. Lengths are passed explicitly, so no terminating
 * zero is needed in the input or counted in the output. The UTF-8 and widening functions return an
 * empty string on failure, while narrowAnsi returns nullopt.
 */
#include "common/win/wide_text.h"

#include <windows.h>

namespace common::win {
namespace {

std::wstring widen(UINT codePage, std::string_view text) {
    // The conversion call treats a length of zero as an error, so empty text is answered before
    // it.
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

}  // namespace

std::wstring widenUtf8(std::string_view text) { return widen(CP_UTF8, text); }
std::wstring widenAnsi(std::string_view text) { return widen(CP_ACP, text); }

std::string narrowUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::optional<std::string> narrowAnsi(std::wstring_view text) {
    // Empty text is a valid result here, distinct from the nullopt that reports a failure.
    if (text.empty()) return std::string{};
    BOOL lossy = FALSE;
    // The flag turns a character with no exact ANSI form into the default character, which sets
    // lossy, instead of quietly taking a similar letter.
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, &lossy);
    if (n <= 0 || lossy) return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, &lossy);
    if (lossy) return std::nullopt;
    return out;
}

}  // namespace common::win
