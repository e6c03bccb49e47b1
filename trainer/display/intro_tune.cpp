/*
 * Works out the intro's three channels and cuts the visible slice out of the ticker text. The text
 * is assembled on first use and only read after that. A window depends on run, step and width
 * alone, so there is no scroll position to carry or reset between calls.
 */
#include "trainer/display/intro_tune.h"

#include <algorithm>

namespace trainer::display {

IntroChannels introChannels(int configuredChannel) {
    // The remainder of a negative number is negative in C++, hence the second wrap: -1 becomes 15.
    // From 15 the result is 15, 0, 1.
    const int c = ((configuredChannel % 16) + 16) % 16;
    return {c, (c + 1) % 16, (c + 2) % 16};
}

const std::string& introText() {
    static const std::string text = [] {
        std::string t;
        const auto spaces = [&t](int n) { t.append(static_cast<std::size_t>(n), ' '); };
        // With a 60-character strip, the first window is 54 blanks followed by "Right ", so the
        // text enters from the right.
        spaces(54);
        t += "Right after this intro the computer will play a random sound. You have to find that note on the "
             "virtual piano on the screen, or select the guitar or the microphone from the menu ('Input'). "
             "Follow the brief instructions written inside this box. Or select Help from menu.";
        spaces(24);
        t += "This program is designed to help whoever has any interest in music.";
        spaces(24);
        t += "The very first requirement for a musician is to be able to imitate sounds.";
        spaces(6);
        t += "You hear sounds in your imagination or from the outside world.";
        spaces(8);
        t += "You should be able to imitate those sounds with your voice or an instrument and this is the real "
             "task of any player or composer.";
        spaces(25);
        t += "With this program you will develop the ability to hear and recognize sounds, rhythm and harmony.";
        spaces(3);
        t += "It's simple: the computer will play something randomly and you have to play back what you hear.";
        spaces(9);
        t += "Beside the microphone the most useful part of this program is the rhythm section which will help "
             "you improve your ability to deal with rhythm patterns - which in fact, are the framework of music.";
        spaces(7);
        t += "Very few people, even among pros, are able to memorize and replay some intricate patterns.";
        spaces(7);
        t += "These drills will help you for sure!";
        spaces(125);
        return t;
    }();
    return text;
}

std::string introTickerWindow(int run, int step, int width) {
    // A negative width gives an empty string; cast unclamped to size_t it would ask for a huge
    // one.
    std::string window(static_cast<std::size_t>(std::max(width, 0)), ' ');
    const std::string& text = introText();
    // 48 steps of 2 characters make the 96 of a run, so runs join without a jump: run 0 ends at
    // 94, run 1 starts at 96.
    const long start = 96L * run + 2L * step;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const long at = start + static_cast<long>(i);
        if (at >= 0 && at < static_cast<long>(text.size())) window[i] = text[static_cast<std::size_t>(at)];
    }
    return window;
}

}  // namespace trainer::display
