/*
 * Paints one phase of the blinking greeting. The strip is cleared on each call, so alternating the
 * flag replaces the text without mixing the two colours.
 */
#include "trainer/display/win/greeting_paint.h"

#include "trainer/display/screen_layout.h"

namespace trainer::display {

void drawGreeting(const Painter& p, bool highlighted) {
    constexpr FontStyle kGreetingFont{L"Times New Roman", 48, 12, FW_THIN};
    const Rect strip = instructionStrip();
    p.fill(strip, kBlack);
    p.text((strip.left + strip.right) / 2, strip.top + 5, "Let's begin the drills!", kGreetingFont,
           p.fixed(highlighted ? 9 : 2), TA_CENTER | TA_TOP);
}

}  // namespace trainer::display
