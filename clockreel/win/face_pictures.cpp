/*
 * Turns the picture and region files of one folder into GDI objects. FacePictures::load walks a
 * table of file names that runs in the order of FacePicture, so one index selects both the file
 * and the slot in bitmaps_ that get() reads. Each file is read under a size limit and parsed
 * before GDI sees it, and the guards own the handles.
 */
#include "clockreel/win/face_pictures.h"

#include "clockreel/face_files.h"
#include "common/file_io.h"
#include "common/windows_path.h"

#include <new>

namespace clockreel {

namespace {

// 16 << 20 is 16,777,216 bytes, the limit for pictures and region files alike.
constexpr std::uintmax_t kPictureMaxBytes = 16u << 20;

// The Timer button uses the Settings pair, loaded as a pair of its own.
constexpr std::array<const wchar_t*, static_cast<std::size_t>(FacePicture::Count)> kFileNames = {
    L"clock.bmp",     L"close1.bmp",    L"close2.bmp",   L"minimize1.bmp", L"minimize2.bmp",
    L"alarm1.bmp",    L"alarm2.bmp",    L"snooze1.bmp",  L"snooze2.bmp",   L"settings1.bmp",
    L"settings2.bmp", L"settings1.bmp", L"settings2.bmp"};

// CBM_INIT copies the pixels into the new bitmap, so the file bytes can go when this returns. A
// failed allocation is reported like a failed bitmap creation.
FaceLoad loadOne(const std::wstring& path, common::win::GdiObject<HBITMAP>& into) {
    try {
        const auto bytes = common::readFileBytes(path, kPictureMaxBytes);
        if (!bytes) return FaceLoad::Unreadable;
        const auto bitmap = parseFaceBitmap(*bytes);
        if (!bitmap) return FaceLoad::Unreadable;
        const auto* info = reinterpret_cast<const BITMAPINFO*>(bitmap->info.data());
        common::win::ClientDC screen(nullptr);
        // A device-dependent bitmap in the display's own format draws fastest.
        into.reset(
            CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, bitmap->pixels.data(), info, DIB_RGB_COLORS));
        if (!into) return FaceLoad::OutOfMemory;
        return FaceLoad::Ok;
    } catch (const std::bad_alloc&) {
        return FaceLoad::OutOfMemory;
    }
}

}  // namespace

// Pictures loaded before a failure stay in place until clear() or another load.
FaceLoad FacePictures::load(const std::wstring& folder) {
    for (std::size_t i = 0; i < kFileNames.size(); ++i) {
        const FaceLoad result = loadOne(common::joinPath(folder, kFileNames[i]), bitmaps_[i]);
        if (result != FaceLoad::Ok) return result;
    }
    return FaceLoad::Ok;
}

void FacePictures::clear() {
    for (auto& bitmap : bitmaps_) bitmap.reset();
}

common::win::GdiObject<HRGN> loadRegion(const std::wstring& path) {
    const auto bytes = common::readFileBytes(path, kPictureMaxBytes);
    if (!bytes) return {};
    const auto block = parseRegionData(*bytes);
    if (!block) return {};
    // A null transform keeps the stored coordinates. If the call fails, the guard is empty, as for
    // an unreadable file.
    return common::win::GdiObject<HRGN>(
        ExtCreateRegion(nullptr, static_cast<DWORD>(block->size()), reinterpret_cast<const RGNDATA*>(block->data())));
}

}  // namespace clockreel
