/*
 * Checks the launch panel's button table, the program path and working folder worked out for a
 * button, and the geometry of the laid-out panel. Launch cases go from a button number through
 * findButton to launchFor, with the panel's folder passed in as plain text. The layout is judged
 * by how its rectangles relate and not by fixed coordinates, so spacing can change without
 * touching the test. Button n sits at index n - 1 in both the table and the layout.
 */
#include "startdeck/launch_table.h"
#include "startdeck/panel_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using startdeck::findButton;
using startdeck::launchFor;

struct LaunchCase {
    int button;
    const wchar_t* panelFolder;
    const wchar_t* program;
    const wchar_t* workingFolder;
};

// Every program starts by full path from the panel's folder and runs in it, except the metronome,
// which runs in its own subfolder. Folders with spaces and a drive root are where a naive
// concatenation goes wrong.
TEST(LaunchTable, EachButtonStartsItsProgramFromThePanelsFolder) {
    const LaunchCase cases[] = {
        {1, L"C:\\Suite", L"C:\\Suite\\aurelon30.exe", L"C:\\Suite"},
        {2, L"C:\\Suite", L"C:\\Suite\\cantorix25.exe", L"C:\\Suite"},
        {3, L"C:\\Suite", L"C:\\Suite\\voxstrip.exe", L"C:\\Suite"},
        {4, L"C:\\Suite", L"C:\\Suite\\Metronome\\metronome.exe", L"C:\\Suite\\Metronome"},
        {5, L"C:\\Suite", L"C:\\Suite\\tempotrue.exe", L"C:\\Suite"},
        {6, L"C:\\Suite", L"C:\\Suite\\chordscope.exe", L"C:\\Suite"},
        {7, L"C:\\Suite", L"C:\\Suite\\keyshifter.exe", L"C:\\Suite"},
        {8, L"C:\\Suite", L"C:\\Suite\\clockreel.exe", L"C:\\Suite"},
        {4, L"C:\\Program Files\\Aurelon Suite", L"C:\\Program Files\\Aurelon Suite\\Metronome\\metronome.exe",
         L"C:\\Program Files\\Aurelon Suite\\Metronome"},
        {4, L"D:\\", L"D:\\Metronome\\metronome.exe", L"D:\\Metronome"},
        {1, L"D:\\", L"D:\\aurelon30.exe", L"D:\\"},
        {8, L"\\\\server\\music\\", L"\\\\server\\music\\clockreel.exe", L"\\\\server\\music\\"},
    };
    for (const auto& c : cases) {
        const auto* button = findButton(c.button);
        // findButton gives null for an unknown number, so the test must stop here before the
        // dereference below.
        ASSERT_NE(button, nullptr) << c.button;
        const auto launch = launchFor(*button, c.panelFolder);
        EXPECT_EQ(launch.program, c.program) << "button " << c.button;
        EXPECT_EQ(launch.workingFolder, c.workingFolder) << "button " << c.button;
    }
}

TEST(LaunchTable, CaptionsInOrderWithOnlyKeyshifterHidden) {
    const wchar_t* captions[] = {L"Aurelon",   L"Cantorix",   L"Voxstrip",   L"Metronome",
                                 L"Tempotrue", L"Chordscope", L"Keyshifter", L"Clockreel"};
    const auto buttons = startdeck::programButtons();
    // Fatal on purpose: the loop indexes captions by the table's size, and a ninth button would
    // read past the array.
    ASSERT_EQ(buttons.size(), 8u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(std::wstring(buttons[i].caption), captions[i]);
        EXPECT_EQ(buttons[i].visible, buttons[i].number != 7);
    }
    // The numbers just outside 1 to 8.
    EXPECT_EQ(findButton(0), nullptr);
    EXPECT_EQ(findButton(9), nullptr);
}

// Strict comparisons let neighbours share an edge: one ending at x = 10 and one starting at 10 do
// not overlap.
bool overlaps(const startdeck::Rect& a, const startdeck::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool inside(const startdeck::Rect& r, startdeck::Size client) {
    return r.x >= 0 && r.y >= 0 && r.right() <= client.width && r.bottom() <= client.height;
}

// Button 1 centred over two columns of three rows; nothing visible overlaps or leaves the client,
// whatever the pictures' sizes (a logo wider than the columns, degenerate sizes).
TEST(PanelLayout, ButtonOneCentredThenRowsOfTwoWithinTheClient) {
    // Each pair is the button size, then the logo size.
    const std::pair<startdeck::Size, startdeck::Size> sizes[] = {
        {{160, 44}, {336, 84}}, {{100, 30}, {500, 60}}, {{0, -5}, {0, 0}}};
    for (const auto& [buttonSize, logoSize] : sizes) {
        const auto layout = startdeck::layoutPanel(buttonSize, logoSize);
        const auto& b = layout.programButtons;
        std::vector<startdeck::Rect> shown = {layout.logo, layout.help, layout.exit};
        // Button 7 is left out because it shares button 8's position, as checked below, and would
        // count as an overlap.
        for (int n = 1; n <= 8; ++n)
            if (n != 7) shown.push_back(b[static_cast<std::size_t>(n - 1)]);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(inside(shown[i], layout.client)) << i;
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(overlaps(shown[i], shown[j])) << i << "," << j;
        }
        const int columnsCentre = (b[1].x + b[2].right()) / 2;
        // Halving whole pixels can round each side down, hence the tolerance of 1.
        EXPECT_NEAR(b[0].x + b[0].width / 2, columnsCentre, 1);
        EXPECT_LT(layout.logo.bottom(), b[0].y);
        for (int row = 0; row < 3; ++row) {
            const auto& left = b[static_cast<std::size_t>(1 + 2 * row)];
            // Rows pair indexes 1 and 2, 3 and 4, then 5 and 7: the last row takes button 8 where
            // button 7 would come.
            const auto& right = b[row == 2 ? 7u : static_cast<std::size_t>(2 + 2 * row)];
            EXPECT_EQ(left.y, right.y);
            EXPECT_LT(left.right(), right.x);
            // Each row must start lower than the one above: row 0 is held against button 1, rows 1
            // and 2 against indexes 1 and 3.
            EXPECT_GT(left.y, row == 0 ? b[0].y : b[static_cast<std::size_t>(2 * row - 1)].y);
        }
        EXPECT_EQ(b[6].x, b[7].x);
        EXPECT_EQ(b[6].y, b[7].y);
        EXPECT_GT(layout.help.y, b[7].bottom());
    }
}

}  // namespace
