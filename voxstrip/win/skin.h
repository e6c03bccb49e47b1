// The pictures of the main window, read from the "images" folder beside the program.
#pragma once

#include "common/win/gdi_guard.h"

#include <windows.h>

#include <string>

namespace voxstrip::win {

struct Skin {
    common::win::GdiObject<HBITMAP> close[2], minimise[2], play[2], mute[2], record[2];
    common::win::GdiObject<HBITMAP> help, loadSong, remove, pitch, leds, pan;
    common::win::GdiObject<HBITMAP> hTrack, hTrackMask, hThumb, hThumbMask;
    common::win::GdiObject<HBITMAP> vTrackMaster, vTrack, vTrackMask, vThumbMaster, vThumbMasterMask, vThumb,
        vThumbMask;

    // False with the name of the first picture that could not be read.
    bool load(const std::wstring& folder, std::wstring& missing);
};

// Draws a picture at (x, y), whole; with a mask, only where the mask is black.
void drawPicture(HDC dc, HBITMAP picture, int x, int y, HBITMAP mask = nullptr);

}  // namespace voxstrip::win
