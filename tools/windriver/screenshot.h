// Pictures of a window's client area: saved as a 24-bit BMP, or read one pixel at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace windriver {

// A client area as a bottom-up 24-bit DIB: rows of blue, green, red, each padded to 4 bytes, the
// bottom row first (the layout of a BMP file's pixel array).
struct ClientImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;

    size_t stride() const { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }
    // The colour at client point (x, y) as 0xRRGGBB.
    std::uint32_t rgbAt(int x, int y) const;
};

// A box of client pixels: x, y, width, height. Boxes are clipped to the client area where they are used.
struct PixelBox {
    long long x = 0;
    long long y = 0;
    long long width = 0;
    long long height = 0;
};

// Reads <x> <y> <w> <h> from args[first] on; false (after saying so) when they are not whole numbers
// or the size is negative. `command` names the command in the complaint.
bool parseBox(const std::vector<std::wstring>& args, size_t first, std::wstring_view command, PixelBox& box);
// Reads a colour written rrggbb; false (after saying so) when it is not one.
bool parseColour(const std::wstring& text, std::wstring_view command, std::uint32_t& colour);
// How many pixels of the box (clipped) have the colour.
long long countColour(const ClientImage& image, const PixelBox& box, std::uint32_t colour);
// Whether the box (clipped) shows the same pixels in both images; images of different sizes differ.
bool sameInBox(const ClientImage& a, const ClientImage& b, const PixelBox& box);

// Copies what the window shows once it has handled its pending messages, taking pictures until two
// in a row agree (for a short while), so a paint still on its way to the screen is not caught half done.
bool captureClient(HWND hwnd, ClientImage& image);
// The image as a BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER, pixel rows.
std::vector<std::uint8_t> encodeBmp(const ClientImage& image);

int commandScreenshot(const std::vector<std::wstring>& args);  // screenshot <title> <file.bmp>
int commandPixel(const std::vector<std::wstring>& args);       // pixel <title> <x> <y>
// count-colour <title> <x> <y> <w> <h> <rrggbb>: how many pixels of the box have that colour.
int commandCountColour(const std::vector<std::wstring>& args);

}  // namespace windriver
