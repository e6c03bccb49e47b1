// The platform-free helpers in common/ that starting programs and opening help rely on.
#include "common/command_line.h"
#include "common/help_page.h"
#include "common/windows_path.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(WindowsPath, JoinPutsExactlyOneSeparatorBetween) {
    // A separator on either side, or on both, ends up as one, and it keeps its own spelling, so
    // C:/Suite/ stays with forward slashes. An empty folder adds no separator, since
    // \aurelon30.exe would mean the root of the drive.
    const struct {
        const wchar_t *folder, *name, *joined;
    } cases[] = {
        {L"C:\\Suite", L"aurelon30.exe", L"C:\\Suite\\aurelon30.exe"},
        {L"C:\\Suite\\", L"aurelon30.exe", L"C:\\Suite\\aurelon30.exe"},
        {L"C:\\", L"Metronome", L"C:\\Metronome"},
        {L"C:\\Suite", L"\\Metronome", L"C:\\Suite\\Metronome"},
        {L"C:/Suite/", L"/metronome.exe", L"C:/Suite/metronome.exe"},
        {L"", L"aurelon30.exe", L"aurelon30.exe"},
        {L"C:\\My Suite", L"Metronome\\metronome.exe", L"C:\\My Suite\\Metronome\\metronome.exe"},
    };
    for (const auto& c : cases) EXPECT_EQ(common::joinPath(c.folder, c.name), c.joined) << c.folder;
}

TEST(WindowsPath, FolderAndFileNameSplitAtTheLastSeparator) {
    // The root keeps its backslash, because C: alone means the current folder on that drive. That
    // is also why C:x.exe splits after the colon without gaining a separator.
    const struct {
        const wchar_t *path, *folder, *name;
    } cases[] = {
        {L"C:\\Suite\\startdeck.exe", L"C:\\Suite", L"startdeck.exe"},
        {L"C:\\startdeck.exe", L"C:\\", L"startdeck.exe"},
        {L"\\\\server\\share\\x.exe", L"\\\\server\\share", L"x.exe"},
        {L"\\x.exe", L"\\", L"x.exe"},
        {L"C:x.exe", L"C:", L"x.exe"},
        {L"x.exe", L"", L"x.exe"},
        {L"Z:/tmp/dist/startdeck.exe", L"Z:/tmp/dist", L"startdeck.exe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(common::fileNameOf(c.path), c.name) << c.path;
    }
}

// Splits a command line the way the Microsoft C runtime and CommandLineToArgvW do for arguments
// after the program name, so quoting is checked by reading it back rather than by its spelling.
std::vector<std::wstring> splitArguments(const std::wstring& line) {
    std::vector<std::wstring> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t')) ++i;
        // Blanks at the end of the line must not produce an extra empty argument.
        if (i >= line.size()) break;
        std::wstring arg;
        // Quotes may open and close inside one argument, so this state belongs to the argument and
        // blanks end it only outside quotes.
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) {
            // Backslashes are counted first because their meaning depends on whether a quote
            // follows the run.
            std::size_t slashes = 0;
            while (i < line.size() && line[i] == L'\\') ++slashes, ++i;
            if (i < line.size() && line[i] == L'"') {
                // Before a quote, each pair stands for one backslash and an odd one escapes the
                // quote. Three backslashes and a quote give one backslash and a literal quote; two
                // give one backslash and open or close the quoting.
                arg.append(slashes / 2, L'\\');
                if (slashes % 2) {
                    arg += L'"';
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                // Without a quote after them the backslashes are literal, so a\\b keeps both.
                arg.append(slashes, L'\\');
                // The next character is taken here unless it is a blank that ends the argument.
                // The bounds check is needed because the run of backslashes may have reached the
                // end of the line.
                if (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) arg += line[i++];
            }
        }
        // An argument written as two quotes is stored as an empty string, so empty arguments are
        // not lost.
        out.push_back(arg);
    }
    return out;
}

TEST(CommandLine, ProgramIsAlwaysQuotedAndArgumentsReadBackUnchanged) {
    // Each entry strains a different rule. The path with blanks that ends in a backslash is the
    // subtle one: its last backslash must be doubled, or it would escape the closing quote and
    // swallow the next argument.
    const std::vector<std::wstring> arguments = {
        L"tray", L"two words", L"", L"say \"hi\"", L"C:\\ends in slash\\", L"a\\\\b", L"tab\there", L"\\\"",
    };
    const auto line = common::buildCommandLine(L"C:\\Program Files\\Suite\\clockreel.exe", arguments);
    ASSERT_TRUE(line);
    const std::wstring program = L"\"C:\\Program Files\\Suite\\clockreel.exe\"";
    ASSERT_EQ(line->substr(0, program.size()), program);
    // The program name is cut off first, because Windows parses it by other rules, without
    // backslash escapes.
    EXPECT_EQ(splitArguments(line->substr(program.size())), arguments);
    EXPECT_EQ(common::quoteArgument(L"tray"), L"tray");  // plain words stay readable

    EXPECT_EQ(common::buildCommandLine(L"C:\\Suite\\aurelon30.exe"), L"\"C:\\Suite\\aurelon30.exe\"");
    EXPECT_FALSE(common::buildCommandLine(L""));
    // A quote inside the program path would end the quoting early and turn the rest into
    // arguments, so no line is built.
    EXPECT_FALSE(common::buildCommandLine(L"C:\\a\" \"b.exe"));
}

TEST(HelpPage, PageNameReplacesOnlyTheExtensionOfTheName) {
    const struct {
        // The extension is matched in any case and the rest of the name keeps its spelling. The
        // dot in help.v2 belongs to a folder, and a leading dot as in .hlp starts a name instead
        // of an extension, so both of these gain .html.
        const wchar_t *help, *page;
    } cases[] = {
        {L"startdeck.hlp", L"startdeck.html"},
        {L"metronome.HLP", L"metronome.html"},
        {L"Voxtrainer.HLP", L"Voxtrainer.html"},
        {L"notes", L"notes.html"},
        {L"a.b.hlp", L"a.b.html"},
        {L"help.v2\\guide", L"help.v2\\guide.html"},
        {L".hlp", L".hlp.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(common::helpPageName(c.help), c.page) << c.help;
}

TEST(HelpPage, WinHelpFileFirstThenThePageFromTheProgramsFolder) {
    const std::wstring folder = L"C:\\Suite";
    // With both files present the .hlp wins. When neither is found the viewer is None, yet path
    // still names the page that was looked for.
    const struct {
        std::set<std::wstring> present;
        common::HelpViewer viewer;
        const wchar_t* path;
    } cases[] = {
        {{L"C:\\Suite\\startdeck.hlp", L"C:\\Suite\\startdeck.html"},
         common::HelpViewer::WinHelp,
         L"C:\\Suite\\startdeck.hlp"},
        {{L"C:\\Suite\\startdeck.html"}, common::HelpViewer::Browser, L"C:\\Suite\\startdeck.html"},
        // A file of that name elsewhere does not count: only the program's folder is looked in.
        {{L"startdeck.hlp", L"D:\\startdeck.html"}, common::HelpViewer::None, L"C:\\Suite\\startdeck.html"},
    };
    for (const auto& c : cases) {
        // The check compares full paths exactly, so a lookup by bare name would find the decoy
        // startdeck.hlp and fail the last case.
        const auto choice =
            common::chooseHelp(folder, L"startdeck.hlp", [&](const std::wstring& p) { return c.present.count(p) > 0; });
        EXPECT_EQ(choice.viewer, c.viewer);
        EXPECT_EQ(choice.path, c.path);
    }
}

}  // namespace
