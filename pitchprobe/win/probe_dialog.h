// The pitch test's dialog: it shows the ladder's state, passes the buttons to PitchTest and plays
// what the test asks for.
#pragma once

#include "common/random_source.h"
#include "common/win/gdi_guard.h"
#include "pitchprobe/pitch_test.h"
#include "pitchprobe/win/pair_player.h"

#include <windows.h>

#include <memory>
#include <string>

namespace pitchprobe::win {

class ProbeDialog {
public:
    explicit ProbeDialog(HINSTANCE instance) : instance_(instance) {}
    // Runs the dialog; true when it closed for "Rythm Test".
    bool run();

    // Every message of the dialog, through the shared dialog binding.
    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onInit();
    void onCommand(int id);
    void onClose();
    void startTest();
    void answer(Direction direction);
    void nextTrial();
    void loadSound();
    void rythmTest();
    void renderSound();
    void showCells();
    void showLevels();
    void showSoundName();
    HBRUSH colourStatic(HDC dc, HWND control);

    HINSTANCE instance_;
    HWND dialog_ = nullptr;
    std::wstring dataFolder_;  // the current folder at start: cfg.ini lives there
    std::wstring soundFile_;
    PitchTest test_;
    PairPlayer player_;
    std::unique_ptr<common::RandomSource> random_;
    bool rythmTest_ = false;
    common::win::GdiObject<HBRUSH> panelBrush_;
    common::win::GdiObject<HBRUSH> cellBrush_;
    common::win::GdiObject<HBITMAP> upPictures_[2];
    common::win::GdiObject<HBITMAP> downPictures_[2];
};

}  // namespace pitchprobe::win
