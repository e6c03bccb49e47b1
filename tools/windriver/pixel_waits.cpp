/*
 * Waits on the pixels of a window's client area by capturing it repeatedly until a test passes or
 * the deadline ends. One command counts pixels of a colour in a box, the other compares the box
 * with a first capture. Arguments are checked before the window is looked up, and a window that
 * closes or cannot be captured ends the wait with NotFound.
 */
#include "tools/windriver/pixel_waits.h"

#include "tools/windriver/console_io.h"
#include "tools/windriver/screenshot.h"
#include "tools/windriver/window_finder.h"

namespace windriver {

namespace {

std::wstring describe(const PixelBox& box) {
    return std::to_wstring(box.x) + L"," + std::to_wstring(box.y) + L" " + std::to_wstring(box.width) + L"x" +
           std::to_wstring(box.height);
}

}  // namespace

int commandWaitColour(const std::vector<std::wstring>& args) {
    PixelBox box;
    std::uint32_t colour = 0;
    if (!parseBox(args, 1, L"wait-colour", box) || !parseColour(args[5], L"wait-colour", colour)) return Usage;
    long long wanted = 1;
    if (args.size() > 6 && (!parseNumber(args[6], wanted) || wanted < 1)) {
        complain(L"wait-colour needs a count of at least 1, not " + inQuotes(args[6]));
        return Usage;
    }
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 7, timeoutMs)) return Usage;
    // Started before the window lookup, so time spent there counts towards the timeout.
    Deadline deadline(timeoutMs);
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    long long count = 0;
    // The first capture comes before any pause, so a colour already there succeeds at once. With
    // 50 wanted, captures holding 20 and then 64 print 64.
    do {
        ClientImage image;
        if (!IsWindow(top) || !captureClient(top, image)) return NotFound;
        count = countColour(image, box, colour);
        if (count >= wanted) {
            printLine(std::to_wstring(count));
            return Ok;
        }
    } while (deadline.pause());
    complain(L"the box " + describe(box) + L" of " + inQuotes(args[0]) + L" has " + std::to_wstring(count) +
             L" pixels of " + args[5] + L", not " + std::to_wstring(wanted) + L", after " + std::to_wstring(timeoutMs) +
             L" ms");
    return NotFound;
}

int commandWaitChange(const std::vector<std::wstring>& args) {
    PixelBox box;
    if (!parseBox(args, 1, L"wait-change", box)) return Usage;
    DWORD timeoutMs = 0;
    if (!parseTimeout(args, 5, timeoutMs)) return Usage;
    Deadline deadline(timeoutMs);
    HWND top = targetWindow(args[0]);
    if (!top) return NotFound;
    // The reference is taken here, so a change made before this point goes unseen.
    ClientImage before;
    if (!captureClient(top, before)) return NotFound;
    while (deadline.pause()) {
        ClientImage now;
        if (!IsWindow(top) || !captureClient(top, now)) return NotFound;
        // Compared with the first capture, not the previous one, so slow changes add up; one
        // undone between two captures is missed.
        if (!sameInBox(before, now, box)) return Ok;
    }
    complain(L"the box " + describe(box) + L" of " + inQuotes(args[0]) + L" did not change in " +
             std::to_wstring(timeoutMs) + L" ms");
    return NotFound;
}

}  // namespace windriver
