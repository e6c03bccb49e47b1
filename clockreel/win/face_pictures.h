// The clock's pictures, read from the installation folder: the face, the button faces (released
// and pressed) and the outlines of the window and of its small video screen.
#pragma once

#include "common/win/gdi_guard.h"

#include <windows.h>

#include <array>
#include <string>

namespace clockreel {

enum class FacePicture {
    Clock,
    Close1,
    Close2,
    Minimize1,
    Minimize2,
    Alarm1,
    Alarm2,
    Snooze1,
    Snooze2,
    Settings1,
    Settings2,
    Timer1,
    Timer2,
    Count
};

enum class FaceLoad { Ok, Unreadable, OutOfMemory };

class FacePictures {
public:
    // Reads all 13 pictures; the first that cannot be read stops the load.
    FaceLoad load(const std::wstring& folder);
    HBITMAP get(FacePicture which) const { return bitmaps_[static_cast<std::size_t>(which)].get(); }
    void clear();

private:
    std::array<common::win::GdiObject<HBITMAP>, static_cast<std::size_t>(FacePicture::Count)> bitmaps_;
};

// A region read from a region file, or none when the file is missing or damaged.
common::win::GdiObject<HRGN> loadRegion(const std::wstring& path);

}  // namespace clockreel
