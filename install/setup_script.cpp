/*
 * Reads the text of setup.inf into a SetupScript or says why it cannot be used. The text is split
 * into lines, each is cut down to its value, and the five fixed values are checked before the
 * count decides how many shortcut lines are needed. The intermediate views point into the caller's
 * text, which must stay alive during the call; the result holds its own strings.
 */
#include "install/setup_script.h"

#include "install/install_names.h"

#include <optional>

namespace install {

namespace {

// The lines of the text, without their line ends. A final line end closes the last line; it does
// not start an empty one.
std::vector<std::wstring_view> splitLines(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        const auto end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::wstring_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A blank text has to return early, as there is no first character to cut from. In "  ab " the
// first used index is 2 and the last is 3, giving length 2.
std::wstring_view trim(std::wstring_view text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// The used text of a line: before its first semicolon, trimmed.
std::wstring_view valueOf(std::wstring_view line) { return trim(line.substr(0, line.find(L';'))); }

// Two digits at most, so the sum cannot overflow: "15" goes 1, then 1 * 10 + 5. "07" counts as 7,
// while "007", "16" and an empty text are refused.
std::optional<std::size_t> shortcutCount(std::wstring_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    std::size_t count = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        count = count * 10 + static_cast<std::size_t>(c - L'0');
    }
    if (count > kMaxShortcuts) return std::nullopt;
    return count;
}

// "Help,old,docs\help.txt" gives the name "Help" and the target "docs\help.txt"; the middle part
// is dropped. With one comma both searches find the same place.
std::optional<Shortcut> shortcutOf(std::wstring_view value) {
    const auto firstComma = value.find(L',');
    if (firstComma == std::wstring_view::npos) return std::nullopt;
    Shortcut shortcut{std::wstring(trim(value.substr(0, firstComma))),
                      std::wstring(trim(value.substr(value.rfind(L',') + 1)))};
    if (!isPlainName(shortcut.name) || !isInnerPath(shortcut.target)) return std::nullopt;
    return shortcut;
}

}  // namespace

std::wstring_view messageFor(ScriptError error) {
    switch (error) {
    case ScriptError::NotEnoughData: return L"Cannot read enough data from 'setup.inf'!";
    case ScriptError::Corrupted: break;
    }
    return L"'setup.inf' is corrupted!";
}

std::variant<SetupScript, ScriptError> readSetupScript(std::wstring_view text) {
    const auto lines = splitLines(text);
    // Comes before any look at the values, so a text of four lines is NotEnoughData even when
    // those lines are malformed too.
    if (lines.size() < 5) return ScriptError::NotEnoughData;
    // Lines after the last shortcut line are not read, so only the used ones are checked.
    std::vector<std::wstring_view> values;
    for (auto line : lines) values.push_back(valueOf(line));
    const auto tooLong = [&](std::size_t used) {
        for (std::size_t i = 0; i < used && i < values.size(); ++i)
            if (values[i].size() > kPathLimit) return true;
        return false;
    };
    // Run twice: here for the fixed lines, and again once the count is known to cover the shortcut
    // lines. An overlong line beyond those is no error.
    if (tooLong(5)) return ScriptError::Corrupted;

    SetupScript script;
    script.mainProgram = values[0];
    script.defaultFolder = values[1];
    script.folderName = lastComponent(values[1]);
    script.desktopShortcut = values[2];
    script.productName = values[3];
    if (!isInnerPath(script.mainProgram) || !isFullFolder(script.defaultFolder) ||
        !isPlainName(script.desktopShortcut) || !isPlainName(script.productName))
        return ScriptError::Corrupted;

    const auto count = shortcutCount(values[4]);
    // The empty count must be tested first, since the later terms read its value. A count of 3
    // needs at least 8 lines; this test also keeps values[5 + i] in range below.
    if (!count || values.size() < 5 + *count || tooLong(5 + *count)) return ScriptError::Corrupted;
    for (std::size_t i = 0; i < *count; ++i) {
        auto shortcut = shortcutOf(values[5 + i]);
        if (!shortcut) return ScriptError::Corrupted;
        script.shortcuts.push_back(std::move(*shortcut));
    }
    return script;
}

}  // namespace install
