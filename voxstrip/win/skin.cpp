/*
 * Loads the window's bitmaps into the guards of a Skin and draws a single one, with or without a
 * mask. Loading stops at the first file that fails, leaving the earlier pictures in place, and
 * drawing ignores a null picture.
 */
#include "voxstrip/win/skin.h"

#include "common/win/bitmap.h"

#include <utility>
#include <vector>

namespace voxstrip::win {

bool Skin::load(const std::wstring& folder, std::wstring& missing) {
    // In the pairs, index 0 is the resting picture and 1 the pressed or active one, because
    // drawButton indexes them with a bool.
    const std::vector<std::pair<const wchar_t*, common::win::GdiObject<HBITMAP>*>> files = {
        {L"close1.bmp", &close[0]},
        {L"close2.bmp", &close[1]},
        {L"minimize1.bmp", &minimise[0]},
        {L"minimize2.bmp", &minimise[1]},
        {L"play11.bmp", &play[0]},
        {L"play12.bmp", &play[1]},
        {L"mute1.bmp", &mute[0]},
        {L"mute2.bmp", &mute[1]},
        {L"record1.bmp", &record[0]},
        {L"record2.bmp", &record[1]},
        {L"help.bmp", &help},
        {L"load.bmp", &loadSong},
        {L"remove.bmp", &remove},
        {L"leds.bmp", &leds},
        {L"pan1.bmp", &pan},
        {L"pitch.bmp", &pitch},
        {L"HTRACK.BMP", &hTrack},
        {L"HTRACKMK.BMP", &hTrackMask},
        {L"HTHUMB.BMP", &hThumb},
        {L"HTHUMBMK.BMP", &hThumbMask},
        {L"VTRACK0.BMP", &vTrackMaster},
        {L"VTRACKMK.BMP", &vTrackMask},
        {L"VTHUMB000.BMP", &vThumbMaster},
        {L"VTHUMBMK000.BMP", &vThumbMasterMask},
        {L"VTRACK.BMP", &vTrack},
        {L"VTHUMB03.BMP", &vThumb},
        {L"VTHUMBMK03.BMP", &vThumbMask},
    };
    for (const auto& [name, into] : files) {
        const std::wstring path = folder + L"\\images\\" + name;
        // The zero sizes take width and height from the file, and the guard becomes the owner of
        // the bitmap.
        into->reset(static_cast<HBITMAP>(
            LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        if (!*into) {
            missing = name;
            return false;
        }
    }
    return true;
}

void drawPicture(HDC dc, HBITMAP picture, int x, int y, HBITMAP mask) {
    if (!picture) return;
    const SIZE size = common::win::bitmapSize(picture);
    common::win::MemoryDC memory(dc);
    // The mask is combined by AND: white keeps the background and black clears it. The picture is
    // then added by OR, so it must be black outside its shape or it would tint the background
    // there.
    if (mask) {
        common::win::Selection maskSelected(memory.get(), mask);
        BitBlt(dc, x, y, size.cx, size.cy, memory.get(), 0, 0, SRCAND);
    }
    common::win::Selection selected(memory.get(), picture);
    BitBlt(dc, x, y, size.cx, size.cy, memory.get(), 0, 0, mask ? SRCPAINT : SRCCOPY);
}

}  // namespace voxstrip::win
