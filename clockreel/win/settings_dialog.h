// SettingsDialog "Alarm Settings": four pages on a tab control working on a copy of the settings,
// committed by OK. A sound test loops the chosen built-in sound; a media test plays the chosen file.
#pragma once

#include "clockreel/alarm_settings.h"
#include "clockreel/win/media_player.h"

#include <windows.h>

#include <array>
#include <string>

namespace clockreel {

class SettingsDialog {
public:
    SettingsDialog(HINSTANCE instance, const AlarmSettings& current, std::wstring folder, MediaPlayer& media);

    // Modal; true when closed by OK, with the values in draft().
    bool run(HWND owner);
    // Stops a running test and closes the dialog as Cancel does (an alarm is coming).
    void cancel();
    const AlarmSettings& draft() const { return draft_; }
    // The dialog's and its pages' messages, from WM_INITDIALOG on.
    INT_PTR onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The media test is what the player plays; when its file ends the test is over.
    bool mediaTestRunning() const { return test_ == Test::Media; }
    void mediaTestEnded() { stopTest(); }
    // The media test was asked for with a video: the dialog closed as OK, and the clock plays it.
    bool videoTestChosen() const { return videoTestChosen_; }

private:
    enum class Test { None, Sound, Media };

    INT_PTR onPageMessage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
    void onInit();
    void showPage(int index);
    void fillPages();
    void showDay();
    void onPageCommand(HWND page, int id, int code);
    void onNumberChanged(HWND page, int id);
    void toggleSoundTest();
    void toggleMediaTest();
    void stopTest();
    void chooseMediaFile();
    void updateMediaCaption();
    void close(int result);

    HINSTANCE instance_;
    AlarmSettings draft_;
    std::wstring folder_;
    MediaPlayer& media_;
    HWND dialog_ = nullptr;
    HWND tabs_ = nullptr;
    std::array<HWND, 4> pages_{};
    int selectedDay_ = 0;
    bool filling_ = false;
    Test test_ = Test::None;
    bool videoTestChosen_ = false;
};

}  // namespace clockreel
