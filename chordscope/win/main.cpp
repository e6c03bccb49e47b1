// chordscope: names the guitar chord clicked on a drawn fretboard.
#include "chordscope/win/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    return chordscope::runChordscope(instance, show);
}
