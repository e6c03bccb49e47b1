#include "tools/windriver/command_server.h"

#include "tools/windriver/console_io.h"

#include <windows.h>

#include <string_view>

namespace windriver {

namespace {

constexpr char kFieldSeparator = '\x1f';

std::vector<std::wstring> decodeRequest(std::string_view line) {
    std::vector<std::wstring> fields;
    std::string field;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == kFieldSeparator) {
            fields.push_back(fromUtf8(field));
            field.clear();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            // Only "\n" has a special meaning; another escaped character, such as a second
            // backslash, stands for itself.
            field += next == 'n' ? '\n' : next;
        } else if (c != '\r') {
            field += c;
        }
    }
    // The last field has no separator after it, so an empty line still gives one empty field.
    fields.push_back(fromUtf8(field));
    return fields;
}

// Each line of text with the prefix in front of it.
void appendLines(std::string& answer, char prefix, const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Text without a final line break still gets its last line: "a\nb" with prefix O becomes
        // "Oa\nOb\n".
        if (end == std::string::npos) end = text.size();
        answer += prefix;
        answer.append(text, start, end - start);
        answer += '\n';
        start = end + 1;
    }
}

}  // namespace

int serveCommands(CommandRunner run) {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string pending;
    char buffer[4096];
    for (;;) {
        const size_t newline = pending.find('\n');
        if (newline == std::string::npos) {
            DWORD got = 0;
            if (!ReadFile(input, buffer, sizeof buffer, &got, nullptr) || got == 0) return Ok;
            pending.append(buffer, got);
            continue;
        }
        const std::vector<std::wstring> request = decodeRequest(std::string_view(pending).substr(0, newline));
        pending.erase(0, newline + 1);

        beginCapture();
        const int status = run(request);
        std::string out;
        std::string err;
        takeCaptured(out, err);
        std::string answer;
        appendLines(answer, 'O', out);
        appendLines(answer, 'E', err);
        answer += 'S' + std::to_string(status) + '\n';
        // One line per request in the server's log (its stderr): when a test waits for an answer
        // that never comes, the log says whether the request arrived and the answer went out.
        const bool sent = writeStdout(answer);
        const DWORD error = sent ? 0 : GetLastError();
        std::wstring entry = request.front();  // the command: a request has at least one field
        entry += L": status " + std::to_wstring(status) + L", " + std::to_wstring(answer.size()) + L" bytes answered";
        if (!sent) entry += L" - the answer could not be written (error " + std::to_wstring(error) + L")";
        complain(entry);
    }
}

}  // namespace windriver
