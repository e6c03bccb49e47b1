/*
 * Computes the panel's rectangles from the two picture sizes alone, without touching a window. The
 * widest row sets the client width and each row is centred on it; a running y moves down from the
 * logo, and the last row fixes the height.
 */
#include "startdeck/panel_layout.h"

#include <algorithm>

namespace startdeck {

namespace {

constexpr int kMargin = 20;
constexpr int kColumnGap = 16;
constexpr int kRowGap = 12;
constexpr int kLogoGap = 18;
constexpr int kCommandGap = 20;
constexpr Size kCommandButton{88, 26};
constexpr int kCommandSpacing = 12;

}  // namespace

PanelLayout layoutPanel(Size buttonPicture, Size logoPicture) {
    const int bw = std::max(buttonPicture.width, 1), bh = std::max(buttonPicture.height, 1);
    const int lw = std::max(logoPicture.width, 1), lh = std::max(logoPicture.height, 1);
    const int columnsWidth = 2 * bw + kColumnGap;
    // With 150-pixel buttons the columns take 2 * 150 + 16 = 316 and the commands 2 * 88 + 12 =
    // 188, so a 300-pixel logo gives a content width of 316 and a client width of 356.
    const int contentWidth = std::max({columnsWidth, lw, 2 * kCommandButton.width + kCommandSpacing});

    PanelLayout layout;
    layout.client.width = contentWidth + 2 * kMargin;
    const int centre = layout.client.width / 2;

    layout.logo = {centre - lw / 2, kMargin, lw, lh};

    int y = layout.logo.bottom() + kLogoGap;
    layout.programButtons[0] = {centre - bw / 2, y, bw, bh};
    const int leftX = centre - columnsWidth / 2;
    const int rightX = leftX + bw + kColumnGap;
    // Rows of two: (2, 3), (4, 5), (6, 8); 7 shares 8's place.
    const int rows[3][2] = {{2, 3}, {4, 5}, {6, 8}};
    for (const auto& row : rows) {
        // Advancing before placing leaves y at the top of the last row, where the command row's
        // offset starts.
        y += bh + kRowGap;
        layout.programButtons[row[0] - 1] = {leftX, y, bw, bh};
        layout.programButtons[row[1] - 1] = {rightX, y, bw, bh};
    }
    layout.programButtons[6] = layout.programButtons[7];

    y += bh + kCommandGap;
    const int commandsWidth = 2 * kCommandButton.width + kCommandSpacing;
    layout.help = {centre - commandsWidth / 2, y, kCommandButton.width, kCommandButton.height};
    layout.exit = {layout.help.right() + kCommandSpacing, y, kCommandButton.width, kCommandButton.height};
    layout.client.height = layout.exit.bottom() + kMargin;
    return layout;
}

}  // namespace startdeck
