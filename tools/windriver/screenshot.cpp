/*
 * Pixels go from a window's device context into a bottom-up 24-bit buffer, which the commands then
 * save as a BMP, read at one point or count by colour. A command finds its window through
 * targetWindow, and captureClient settles that window and repeats captureOnce until the picture
 * holds still. Everything after that works on the ClientImage alone, so the window may change or
 * close without affecting the result. Boxes stay in long long as typed and are cut to the image
 * only by clip, which both box functions call before they touch a pixel.
 */
#include "tools/windriver/screenshot.h"

#include "common/byte_codec.h"
#include "common/file_io.h"
#include "common/win/gdi_guard.h"
#include "tools/windriver/console_io.h"
#include "tools/windriver/settle.h"
#include "tools/windriver/window_finder.h"

#include <algorithm>
#include <cwchar>

namespace windriver {

namespace {

constexpr int kStableTries = 10;
constexpr DWORD kStablePauseMs = 50;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dpi

// A memory DC with a DIB section selected into it; both go when the copy is done.
class DibSurface {
public:
    // Each handle starts null and is set only on success. The previous bitmap is recorded only
    // when both the DC and the DIB section exist, so ok() covers all three steps with one test and
    // the destructor can undo a half-built surface.
    DibSurface(HDC reference, int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;  // positive: bottom-up rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(reference);
        bitmap_ = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (dc_ && bitmap_) previous_ = SelectObject(dc_, bitmap_);
    }
    // The order matters: GDI does not delete a bitmap that is still selected into a DC, so the old
    // one is put back first.
    ~DibSurface() {
        if (previous_) SelectObject(dc_, previous_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    bool ok() const { return previous_ && bits_; }
    HDC dc() const { return dc_; }
    const std::uint8_t* bits() const { return static_cast<const std::uint8_t*>(bits_); }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

// Takes one picture with no waiting. A client rectangle starts at 0,0, so right and bottom are the
// width and height, and an empty one, as a minimised window has, is refused. The size is stored
// before the copy, so after a failure the image may hold a size that its rows do not match.
bool captureOnce(HWND hwnd, ClientImage& image) {
    RECT client;
    if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0) {
        complain(L"the window " + inQuotes(windowTitle(hwnd)) + L" has no client area to copy");
        return false;
    }
    image.width = client.right;
    image.height = client.bottom;
    common::win::ClientDC source(hwnd);
    if (!source.get()) {
        complain(L"cannot get the drawing context of " + inQuotes(windowTitle(hwnd)));
        return false;
    }
    DibSurface surface(source.get(), image.width, image.height);
    if (!surface.ok() || !BitBlt(surface.dc(), 0, 0, image.width, image.height, source.get(), 0, 0, SRCCOPY)) {
        complain(L"cannot copy the client area of " + inQuotes(windowTitle(hwnd)));
        return false;
    }
    // GDI may batch drawing calls, so the copy has to be flushed before the bitmap's memory is
    // read directly.
    GdiFlush();
    // The copy includes row padding: at width 5 a row has 15 colour bytes and a stride of 16. It
    // must happen here because the surface frees its bits on return.
    image.rows.assign(surface.bits(), surface.bits() + image.stride() * static_cast<size_t>(image.height));
    return true;
}

}  // namespace

// There is no range check, so callers must keep x and y inside the image. Rows are stored from the
// bottom: with height 100, y = 0 reads row 99 and y = 99 reads row 0. The bytes are blue, green,
// red, hence p[2] goes to the top.
std::uint32_t ClientImage::rgbAt(int x, int y) const {
    const size_t row = static_cast<size_t>(height - 1 - y);
    const std::uint8_t* p = rows.data() + row * stride() + static_cast<size_t>(x) * 3;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// Takes at most 11 pictures with ten pauses of 50 ms. A window that never stops changing is no
// failure: the newest picture is kept and the result is true. Only a failed copy gives false.
bool captureClient(HWND hwnd, ClientImage& image) {
    settle(hwnd);
    if (!captureOnce(hwnd, image)) return false;
    for (int attempt = 0; attempt < kStableTries; ++attempt) {
        Sleep(kStablePauseMs);
        ClientImage again;
        if (!captureOnce(hwnd, again)) return false;
        // The comparison must come before the move below, which takes the rows out of the new
        // picture.
        const bool same = again.width == image.width && again.height == image.height && again.rows == image.rows;
        image = std::move(again);
        if (same) break;
    }
    return true;
}

// The headers fill 54 bytes and the rows follow unchanged, since ClientImage already has the
// file's row order and padding. For a 5 x 2 image the stride is 16, so there are 32 pixel bytes
// and the size field holds 86.
std::vector<std::uint8_t> encodeBmp(const ClientImage& image) {
    const size_t pixelBytes = image.stride() * static_cast<size_t>(image.height);
    const size_t offset = kFileHeaderSize + kInfoHeaderSize;
    common::ByteWriter bmp(offset);
    bmp.u8(0, 'B');
    bmp.u8(1, 'M');
    bmp.u32(2, static_cast<std::uint32_t>(offset + pixelBytes));
    bmp.u32(10, static_cast<std::uint32_t>(offset));
    bmp.u32(14, kInfoHeaderSize);
    bmp.i32(18, image.width);
    bmp.i32(22, image.height);  // positive: rows stored bottom-up
    bmp.u16(26, 1);             // planes
    bmp.u16(28, 24);            // bits per pixel
    bmp.u32(30, 0);             // BI_RGB
    bmp.u32(34, static_cast<std::uint32_t>(pixelBytes));
    bmp.i32(38, kPixelsPerMetre);
    bmp.i32(42, kPixelsPerMetre);
    std::vector<std::uint8_t> file = bmp.take();
    file.insert(file.end(), image.rows.begin(), image.rows.end());
    return file;
}

bool parseBox(const std::vector<std::wstring>& args, size_t first, std::wstring_view command, PixelBox& box) {
    // The order of these pointers is the order of the arguments, and indexes 2 and 3 are the
    // sizes, which may not be negative. A negative x or y is accepted and left to clip. The caller
    // must have made sure that four arguments exist from `first` on.
    long long* fields[4] = {&box.x, &box.y, &box.width, &box.height};
    for (size_t k = 0; k < 4; ++k)
        if (!parseNumber(args[first + k], *fields[k]) || (k >= 2 && *fields[k] < 0)) {
            complain(std::wstring(command) + L" needs whole-number x, y, width and height, not " +
                     inQuotes(args[first + k]));
            return false;
        }
    return true;
}

bool parseColour(const std::wstring& text, std::wstring_view command, std::uint32_t& colour) {
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(text.c_str(), &end, 16);
    // wcstoul accepts a sign, so "-12345" would pass both the length and the end test; the first
    // character is therefore checked as well.
    if (text.size() != 6 || !end || *end != L'\0' || text[0] == L'-' || text[0] == L'+') {
        complain(std::wstring(command) + L" needs a colour as rrggbb, not " + inQuotes(text));
        return false;
    }
    colour = static_cast<std::uint32_t>(value);
    return true;
}

namespace {

struct ClippedBox {
    int x0, y0, x1, y1;
};

// Gives half-open ranges, x0 up to but not including x1. The far edge is computed from the
// unclipped start, so a box hanging over the left side shrinks rather than shifts: x = -10 with
// width 30 becomes 0 to 20. A box wholly outside gets equal edges and so no pixels.
ClippedBox clip(const ClientImage& image, const PixelBox& box) {
    const auto limit = [](long long v, int high) { return static_cast<int>(std::clamp<long long>(v, 0, high)); };
    return {limit(box.x, image.width), limit(box.y, image.height), limit(box.x + box.width, image.width),
            limit(box.y + box.height, image.height)};
}

}  // namespace

long long countColour(const ClientImage& image, const PixelBox& box, std::uint32_t colour) {
    const ClippedBox c = clip(image, box);
    long long count = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            if (image.rgbAt(x, y) == colour) ++count;
    return count;
}

bool sameInBox(const ClientImage& a, const ClientImage& b, const PixelBox& box) {
    // Equal sizes let one clipped box serve both images and keep rgbAt in range for each. A box
    // with no pixels left after clipping counts as the same.
    if (a.width != b.width || a.height != b.height) return false;
    const ClippedBox c = clip(a, box);
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            if (a.rgbAt(x, y) != b.rgbAt(x, y)) return false;
    return true;
}

int commandScreenshot(const std::vector<std::wstring>& args) {
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    ClientImage image;
    if (!captureClient(top, image)) return NotFound;
    if (!common::writeFileAtomically(std::filesystem::path(args[1]), encodeBmp(image))) {
        complain(L"cannot write " + inQuotes(args[1]));
        return NotFound;
    }
    return Ok;
}

int commandPixel(const std::vector<std::wstring>& args) {
    long long x = 0;
    long long y = 0;
    if (!parseNumber(args[1], x) || !parseNumber(args[2], y)) {
        complain(L"pixel needs whole-number client coordinates, not " + inQuotes(args[1]) + L" " + inQuotes(args[2]));
        return Usage;
    }
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    ClientImage image;
    if (!captureClient(top, image)) return NotFound;
    // This test has to precede the casts to int below, as the typed numbers may be larger than an
    // int, and rgbAt relies on it.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        complain(L"point " + std::to_wstring(x) + L"," + std::to_wstring(y) + L" lies outside the client area (" +
                 std::to_wstring(image.width) + L" x " + std::to_wstring(image.height) + L")");
        return NotFound;
    }
    // Room for six digits and the terminator; rgbAt gives no value above 0xffffff.
    wchar_t colour[8];
    swprintf(colour, 8, L"%06x", static_cast<unsigned>(image.rgbAt(static_cast<int>(x), static_cast<int>(y))));
    printLine(colour);
    return Ok;
}

int commandCountColour(const std::vector<std::wstring>& args) {
    PixelBox box;
    std::uint32_t wanted = 0;
    // The arguments are parsed before the window is looked up, so a typing mistake is reported at
    // once instead of after a wait of up to ten seconds.
    if (!parseBox(args, 1, L"count-colour", box) || !parseColour(args[5], L"count-colour", wanted)) return Usage;
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    ClientImage image;
    if (!captureClient(top, image)) return NotFound;
    printLine(std::to_wstring(countColour(image, box, wanted)));
    return Ok;
}

}  // namespace windriver
