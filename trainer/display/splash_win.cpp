#include "trainer/display/splash_win.h"

#include "trainer/display/canvas.h"

namespace trainer::display {

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 300;

constexpr FontStyle kFirstLineFont{L"Helv", 36, 18, FW_NORMAL, true};
constexpr FontStyle kSecondLineFont{L"Times New Roman", 72, 18, FW_BOLD};
constexpr FontStyle kSubtitleFont{L"Helv", 24, 9, FW_THIN};
constexpr Rgb kNavy{0, 0, 128};

// The colours before pal.bin is read: a grey-blue ramp in steps of 20 for the bevels, the box
// colour, the subtitle colour and a dark outline colour.
ScreenColours splashColours() {
    ScreenColours c;
    for (int i = 0; i < 7; ++i) {
        const auto step = static_cast<std::uint8_t>(20 * i);
        c.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(46 + step), static_cast<std::uint8_t>(63 + step),
                                                  static_cast<std::uint8_t>(80 + step)};
    }
    c.fixed[0] = {194, 191, 153};
    c.fixed[1] = {106, 123, 140};
    c.fixed[2] = {36, 43, 70};
    return c;
}

}  // namespace

void showSplash() {
    HDC screen = GetDC(nullptr);
    if (!screen) return;
    const ScreenColours colours = splashColours();
    {
        const Painter p(screen, colours);
        const int left = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
        const int top = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
        const Rect box = Rect::xywh(left, top, kWidth, kHeight);
        p.fill(box, p.fixed(1));
        p.bevel(box, BevelVariant::TwoPixel, 6);
        p.bevel(box.inset(5, 5), BevelVariant::OnePixel, 6);
        constexpr UINT kCentred = TA_CENTER | TA_BASELINE;
        // The name on two lines: "Au" in italics, "RELON" in large capitals, each with its shadow.
        p.text(left + 124, top + 37, "Au", kFirstLineFont, kNavy, kCentred);
        p.text(left + 120, top + 30, "Au", kFirstLineFont, kWhite, kCentred);
        p.text(left + 126, top + 107, "RELON", kSecondLineFont, kBlack, kCentred);
        p.text(left + 124, top + 105, "RELON", kSecondLineFont, kWhite, kCentred);
        p.text(left + 125, top + 106, "RELON", kSecondLineFont, p.fixed(1), kCentred);
        p.text(left + 125, top + 172, "Aurelon Deluxe", kSubtitleFont, p.fixed(0), kCentred);
    }
    ReleaseDC(nullptr, screen);
    Sleep(700);
}

}  // namespace trainer::display
