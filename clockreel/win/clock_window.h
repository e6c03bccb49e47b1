// ClockWindow: the alarm clock's only window, a caption-less dialog cut to the shape of a desk
// clock. It holds the settings and the alarm logic, routes its buttons, keys and timer to them,
// plays the alarm sounds, and keeps the tray companion and its autostart shortcut in step.
#pragma once

#include "clockreel/alarm_engine.h"
#include "clockreel/video_arrangement.h"
#include "clockreel/win/face_pictures.h"
#include "clockreel/win/full_screen_video_window.h"
#include "clockreel/win/local_clock.h"
#include "clockreel/win/media_player.h"
#include "clockreel/win/time_display.h"
#include "clockreel/win/video_screen.h"
#include "clockreel/win/video_window_listener.h"

#include <windows.h>

#include <string>

namespace clockreel {

class SettingsDialog;

class ClockWindow : private AlarmPorts, private VideoWindowListener {
public:
    ClockWindow(HINSTANCE instance, StartMode mode);
    // Creates the window and runs it until the program ends; returns the exit code.
    int run();

    // The clock window's messages, from WM_INITDIALOG on.
    INT_PTR onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void onInit();
    void placeControls();
    void onPaint();
    void onDrawItem(const DRAWITEMSTRUCT& item);
    void onCommand(int id, int code);
    void onSecond(LocalSeconds now);
    void onGraphEvent();
    void onDestroy();
    bool handleKey(const MSG& message);

    void loadSettings();
    void saveSettings();
    void chooseAlarmAtStart();
    void loadRegions();
    void syncView();
    void writeFields();
    void fieldEdited(int id, bool leaving);
    void openSettings();
    void openTimerMenu();
    void closeWithReminder();
    void writeNote(const AlarmNote& note);
    void startCompanion();
    void createShortcutIfCompanion();
    void quit();
    void arrangeForVideo();
    void closeVideo();
    void startVideoTest(const std::string& path, bool fullScreen);
    void endVideoTest();
    bool mediaTestRunning() const;
    std::wstring inFolder(const std::wstring& name) const;

    // AlarmPorts
    void playSoundLoop(const std::string& fileName) override;
    void stopSound() override;
    bool playMedia(const std::string& path, bool fullScreen) override;
    void stopMedia() override;
    void cancelSettingsDialog() override;
    void showClockWindow() override;
    void reportMediaFailure() override;

    // VideoWindowListener
    void graphEventArrived() override;
    void videoWindowClosed() override;
    void videoScreenResized(int width, int height) override;

    HINSTANCE instance_;
    StartMode mode_;
    HWND window_ = nullptr;
    std::wstring folder_;
    LocalClock clock_;
    AlarmSettings settings_;
    AlarmEngine engine_{settings_, *this};
    MediaPlayer media_;
    VideoScreen videoScreen_;
    FullScreenVideoWindow fullScreenVideo_;
    ClockArrangement arranged_ = arrangeClock(VideoView::None, false);
    bool videoTest_ = false;  // the settings dialog's test video plays in the clock
    TimeDisplay display_;
    FacePictures faces_;
    common::win::GdiObject<HRGN> clockRegion_;
    common::win::GdiObject<HRGN> screenRegion_;
    common::win::GdiObject<HBRUSH> pushButtonBrush_;
    common::win::GdiObject<HFONT> fieldFont_;  // the alarm-time digits, sized to the fields
    HICON icon_ = nullptr;
    UINT removeFromTrayMessage_ = 0;
    UINT changeAlarmTimeMessage_ = 0;
    SettingsDialog* settingsDialog_ = nullptr;
    bool renderBoxOpen_ = false;        // "Cannot render file" is showing
    bool mediaFailurePending_ = false;  // "Sorry, cannot open media file" waits for it
    ArmedAlarm shownArmed_{-1, -1, -1};
    bool writingFields_ = false;
    bool quitAtStart_ = false;
    bool destroyed_ = false;
    bool minimised_ = false;
    int shownDay_ = -1;
};

}  // namespace clockreel
