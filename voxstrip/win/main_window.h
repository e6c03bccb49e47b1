// The vocal remover's skinned main window: its buttons, sliders, meters, lyrics strip and hot
// areas, and the commands they start. The long jobs run in the progress dialog; the sound goes
// through the session player.
#pragma once

#include "voxstrip/lyrics_lines.h"
#include "voxstrip/session_jobs.h"
#include "voxstrip/session_rules.h"
#include "voxstrip/song_tags.h"
#include "voxstrip/win/outside.h"
#include "voxstrip/win/session_player.h"
#include "voxstrip/win/skin.h"
#include "voxstrip/win/work_folder.h"
#include "voxstrip/window_layout.h"

#include <windows.h>

#include <array>
#include <string>

namespace voxstrip::win {

inline constexpr const wchar_t* kWindowClass = L"Voxstrip 1.5";
inline constexpr const wchar_t* kWindowTitle = L"Voxstrip";
// Posted after start-up when a song was named on the command line.
inline constexpr UINT kLoadNamedSong = WM_APP + 1;

class MainWindow {
public:
    MainWindow(HINSTANCE instance, std::wstring programFolder, WorkFolder& folder);
    // Creates and shows the window; false (after telling the user) when it cannot start.
    bool create(const std::wstring& songToLoad);
    HWND handle() const { return window_; }

    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Commands.
    void onCommand(int id);
    void loadSongAsked();
    void loadSong(const std::wstring& path);
    void removeVocalsAsked();
    void changeKeyTempoAsked();
    void toggleRecording();
    void togglePlay();
    void toggleMute(Section section, int button);
    void openSaveMenu();
    void saveChosen(SaveItem item);
    void mailAsked();
    void lyricsClicked(HotArea area);
    void readLyrics(const std::wstring& path);

    // The sections after a job changed their files.
    void reloadSections();
    void applyVolumes();
    SessionFlags flags() const;
    void message(const std::wstring& text, const std::wstring& caption = L"Voxstrip", UINT icon = MB_ICONEXCLAMATION);

    // Input.
    void onLeftDown(int x, int y);
    void onMouseMove(int x, int y, bool leftHeld);
    void onLeftUp();
    bool onSetCursor();
    void onKey(WPARAM key);
    void onTimer();

    // Drawing.
    void paint(HDC dc);
    void drawButton(const DRAWITEMSTRUCT& item);
    void drawSliders(HDC dc);
    void drawMeters(HDC dc);
    void drawLyricsStrip(HDC dc);
    void drawTexts(HDC dc);

    HINSTANCE instance_;
    std::wstring programFolder_;
    WorkFolder& folder_;
    HWND window_ = nullptr;
    Skin skin_;
    WebAddresses addresses_;
    HCURSOR handCursor_ = nullptr, moveCursor_ = nullptr;

    SessionAudio session_;
    bool songLoaded_ = false, pitchTempoChanged_ = false, savedSinceLoad_ = false;
    std::wstring songPath_, title_, lastSaved_, songInfoPath_;
    unsigned saveCount_ = 0;
    SongTags tags_;
    LyricsLines lyrics_;
    bool lyricsFound_ = false;

    SessionPlayer player_;
    std::array<int, 5> sliders_{0, 0, 0, 0, 0};
    int dragging_ = -1;
    std::array<float, 3> balance_{0, 0, 0};
    std::array<bool, 3> muted_{false, false, false};
    unsigned ticks_ = 0;
    int heldStep_ = 0;  // -1 back, 1 forward while the mouse holds a step button
    unsigned heldTicks_ = 0;
    int linkCaption_ = 0;
    bool stripShowsTitle_ = false;
    bool shownPlaying_ = false, shownRecording_ = false;
};

}  // namespace voxstrip::win
