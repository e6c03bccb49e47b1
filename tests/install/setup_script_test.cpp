/*
 * Checks how the text of setup.inf becomes a SetupScript or a ScriptError. The format is
 * positional: main program, default folder, desktop shortcut, product name, a count, and then that
 * many shortcut lines. Comments and surrounding blanks are cut before a value is judged. Two
 * helpers unwrap the variant, so that a test can assert on the script and print the error message
 * if there is none. The tests cover a full script, line ends, refusals and length limits.
 */
#include "install/setup_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using install::ScriptError;
using install::SetupScript;

// Gives a pointer into the variant, or null for an error. The caller must keep the variant in a
// named variable for as long as it uses the pointer.
const SetupScript* scriptOf(const std::variant<SetupScript, ScriptError>& read) {
    return std::get_if<SetupScript>(&read);
}

// Returns its own string, so it can be called on a temporary. The marker for success equals no
// error message, which makes an unexpected success fail the comparison.
std::wstring errorOf(const std::variant<SetupScript, ScriptError>& read) {
    const auto* error = std::get_if<ScriptError>(&read);
    return error ? std::wstring(install::messageFor(*error)) : L"(read)";
}

// The four valid lines before the count, ending in a line end, so a test can append the count line
// directly.
constexpr wchar_t kHead[] = L"aurelon30.exe\r\nC:\\Program Files\\Aurelon\r\nAurelon Ear Trainer\r\nAurelon\r\n";

TEST(SetupScript, ReadsEveryLineOfTheSuitesScript) {
    // The first two lines carry comments with blanks in front of them, which must not end up in
    // the values. The last line has no comma and would spoil the script if the count of 3 did not
    // stop the reading before it.
    const auto read = install::readSetupScript(L"aurelon30.exe          ; main program\r\n"
                                               L"C:\\Program Files\\Aurelon ; default folder\r\n"
                                               L"Aurelon Ear Trainer\r\n"
                                               L"Aurelon\r\n"
                                               L"3\r\n"
                                               L"Aurelon Ear Trainer,aurelon30.exe\r\n"
                                               L"Metronome, Metronome\\metronome.exe\r\n"
                                               L"Help, page, startdeck.html\r\n"
                                               L"lines after the last shortcut are not read: no comma, C:\\..\\..\r\n");
    const auto* script = scriptOf(read);
    ASSERT_NE(script, nullptr) << errorOf(read);
    EXPECT_EQ(script->mainProgram, L"aurelon30.exe");
    EXPECT_EQ(script->defaultFolder, L"C:\\Program Files\\Aurelon");
    // No line of the script gives this name by itself; it equals the last component of the default
    // folder.
    EXPECT_EQ(script->folderName, L"Aurelon");
    EXPECT_EQ(script->desktopShortcut, L"Aurelon Ear Trainer");
    EXPECT_EQ(script->productName, L"Aurelon");
    ASSERT_EQ(script->shortcuts.size(), 3u);
    EXPECT_EQ(script->shortcuts[0].name, L"Aurelon Ear Trainer");
    EXPECT_EQ(script->shortcuts[0].target, L"aurelon30.exe");
    EXPECT_EQ(script->shortcuts[1].name, L"Metronome");
    // The blank after the comma is trimmed, though blanks inside a name are kept.
    EXPECT_EQ(script->shortcuts[1].target, L"Metronome\\metronome.exe");
    // Several commas: the name before the first, the target after the last.
    EXPECT_EQ(script->shortcuts[2].name, L"Help");
    EXPECT_EQ(script->shortcuts[2].target, L"startdeck.html");
}

// The last line keeps its last character whether or not a line end follows it, with LF or CR LF.
TEST(SetupScript, TheLastLineKeepsItsLastCharacterWithoutALineEnd) {
    struct Case {
        const wchar_t* text;
        const wchar_t* lastTarget;
        std::size_t shortcuts;
    };
    const Case cases[] = {
        {L"a.exe\nC:\\Suite\nDesk\nSuite\n1\nTrainer,aurelon30.exe", L"aurelon30.exe", 1},
        {L"a.exe\nC:\\Suite\nDesk\nSuite\n1\nTrainer,aurelon30.exe\n", L"aurelon30.exe", 1},
        {L"a.exe\r\nC:\\Suite\r\nDesk\r\nSuite\r\n1\r\nTrainer,aurelon30.exe\r\n", L"aurelon30.exe", 1},
        {L"a.exe\r\nC:\\Suite\r\nDesk\r\nSuite\r\n1\r\nTrainer,aurelon30.exe", L"aurelon30.exe", 1},
    };
    for (const auto& c : cases) {
        // The result is held in a local because script points into it.
        const auto read = install::readSetupScript(c.text);
        const auto* script = scriptOf(read);
        ASSERT_NE(script, nullptr) << errorOf(read);
        ASSERT_EQ(script->shortcuts.size(), c.shortcuts);
        EXPECT_EQ(script->shortcuts.back().target, c.lastTarget);
        EXPECT_EQ(script->mainProgram, L"a.exe");
    }
    // With N = 0 the count line is the last one: "0" without a line end is still 0.
    const auto read = install::readSetupScript(L"a.exe\nC:\\Suite\nDesk\nSuite\n0");
    ASSERT_NE(scriptOf(read), nullptr) << errorOf(read);
    EXPECT_TRUE(scriptOf(read)->shortcuts.empty());
    // The count keeps its last digit too: "12" is twelve shortcut lines, not one.
    const auto product = install::readSetupScript(L"a.exe\nC:\\Suite\nDesk\nSuite\n12");
    EXPECT_EQ(errorOf(product), L"'setup.inf' is corrupted!") << "12 shortcut lines announced, none there";
}

TEST(SetupScript, BadScriptsGetTheirMessage) {
    const std::wstring head = kHead;
    const std::wstring corrupted = L"'setup.inf' is corrupted!";
    const std::wstring notEnough = L"Cannot read enough data from 'setup.inf'!";
    // 260 characters are one too many for a Windows MAX_PATH buffer, which needs room for the
    // closing zero.
    const std::wstring longName(260, L'a');
    struct Case {
        const char* why;
        std::wstring text;
        std::wstring message;
    };
    // A script that ends before its count line lacks data; once that line exists, even empty,
    // whatever is wrong counts as corruption, missing shortcut lines included. Comments go before
    // commas are looked for, so a comma after the semicolon does not split a line. Blanks go
    // before the test for emptiness, so a line of two spaces is an empty name. Each row breaks one
    // rule and keeps the other lines valid, which ties the message to that rule.
    const Case cases[] = {
        {"empty file", L"", notEnough},
        {"four lines", L"a.exe\nC:\\Suite\nDesk\nSuite\n", notEnough},
        {"shortcut line without a comma", head + L"1\r\nTrainer aurelon30.exe\r\n", corrupted},
        {"comma only in the comment", head + L"1\r\nTrainer ; ,aurelon30.exe\r\n", corrupted},
        {"fewer shortcut lines than counted", head + L"2\r\nTrainer,aurelon30.exe\r\n", corrupted},
        {"more than 15 shortcut lines",
         head + L"16\r\n" +
             [] {
                 // Builds sixteen complete lines, T0 to T15, to match the count of 16. With none
                 // missing, only the upper limit can refuse the script.
                 std::wstring lines;
                 for (int i = 0; i < 16; ++i) lines += L"T" + std::to_wstring(i) + L",a.exe\r\n";
                 return lines;
             }(),
         corrupted},
        {"count not a number", head + L"two\r\n", corrupted},
        {"count negative", head + L"-1\r\n", corrupted},
        {"count missing", head + L"\r\n", corrupted},
        {"main program empty", L"; nothing\nC:\\Suite\nDesk\nSuite\n0\n", corrupted},
        {"main program climbs out", L"..\\evil.exe\nC:\\Suite\nDesk\nSuite\n0\n", corrupted},
        {"main program on a drive", L"C:\\evil.exe\nC:\\Suite\nDesk\nSuite\n0\n", corrupted},
        {"main program from the root", L"\\evil.exe\nC:\\Suite\nDesk\nSuite\n0\n", corrupted},
        {"default folder a drive root", L"a.exe\nC:\\\nDesk\nSuite\n0\n", corrupted},
        {"default folder relative", L"a.exe\nSuite\nDesk\nSuite\n0\n", corrupted},
        {"default folder ends in ..", L"a.exe\nC:\\Suite\\..\nDesk\nSuite\n0\n", corrupted},
        {"desktop shortcut a path", L"a.exe\nC:\\Suite\n..\\..\\Desk\nSuite\n0\n", corrupted},
        {"desktop shortcut empty", L"a.exe\nC:\\Suite\n  \nSuite\n0\n", corrupted},
        {"product name a path", L"a.exe\nC:\\Suite\nDesk\nStartup\\Suite\n0\n", corrupted},
        {"product name a device", L"a.exe\nC:\\Suite\nDesk\nCON\n0\n", corrupted},
        {"shortcut name climbs out", head + L"1\r\n..\\Startup\\x,aurelon30.exe\r\n", corrupted},
        {"shortcut name empty", head + L"1\r\n ,aurelon30.exe\r\n", corrupted},
        {"shortcut target empty", head + L"1\r\nTrainer,\r\n", corrupted},
        {"shortcut target climbs out", head + L"1\r\nTrainer,Metronome\\..\\..\\x.exe\r\n", corrupted},
        {"shortcut target on a drive", head + L"1\r\nTrainer,D:x.exe\r\n", corrupted},
        {"main program too long", longName + L"\nC:\\Suite\nDesk\nSuite\n0\n", corrupted},
        {"shortcut target too long", head + L"1\r\nT," + longName + L"\r\n", corrupted},
    };
    // The temporary variant lives until the end of the full expression, long enough for errorOf to
    // make its string.
    for (const auto& c : cases) EXPECT_EQ(errorOf(install::readSetupScript(c.text)), c.message) << c.why;
}

TEST(SetupScript, LongCommentsAndUnreadLinesDoNotMatter) {
    // With this comment the count line and the shortcut line each pass 400 characters. They are
    // accepted because the length is judged on what is left after the cut, "1" and "T,a.exe".
    const std::wstring longComment = L" ; " + std::wstring(400, L'x');
    // The 400 characters of y come after the one counted shortcut, so neither their length nor the
    // missing comma is judged.
    const auto read = install::readSetupScript(std::wstring(kHead) + L"1" + longComment + L"\r\nT,a.exe" + longComment +
                                               L"\r\n" + std::wstring(400, L'y') + L"\r\n");
    const auto* script = scriptOf(read);
    ASSERT_NE(script, nullptr) << errorOf(read);
    ASSERT_EQ(script->shortcuts.size(), 1u);
    EXPECT_EQ(script->shortcuts[0].target, L"a.exe");
    // Fifteen shortcut lines is the most, and allowed.
    std::wstring fifteen = std::wstring(kHead) + L"15\r\n";
    // Gives T0 to T14, the largest accepted list; one line more is the refused case in the table
    // of bad scripts.
    for (int i = 0; i < 15; ++i) fifteen += L"T" + std::to_wstring(i) + L",a.exe\r\n";
    const auto most = install::readSetupScript(fifteen);
    // Asserted before the size is read, because scriptOf gives null for a refused script and the
    // next line dereferences it.
    ASSERT_NE(scriptOf(most), nullptr) << errorOf(most);
    EXPECT_EQ(scriptOf(most)->shortcuts.size(), 15u);
}

}  // namespace
