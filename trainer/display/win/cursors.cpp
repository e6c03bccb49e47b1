/*
 * Maps a cursor kind to a system handle and makes it the current cursor, with the named cursors
 * taken from the running program's own resources.
 */
#include "trainer/display/win/surface_input.h"

namespace trainer::display {

HCURSOR cursorHandle(CursorKind kind) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HCURSOR cursor = nullptr;
    // LoadCursor hands out a shared cursor: it is never destroyed
    switch (kind) {
    case CursorKind::Hand: cursor = LoadCursorW(instance, L"HAND"); break;
    case CursorKind::Hand2: cursor = LoadCursorW(instance, L"HAND2"); break;
    case CursorKind::Score: cursor = LoadCursorW(instance, L"SCORECURSOR"); break;
    case CursorKind::Arrow: break;
    }
    // Arrow arrives here as null too, sharing the fallback for a failed load.
    return cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
}

void setCursor(CursorKind kind) { SetCursor(cursorHandle(kind)); }

}  // namespace trainer::display
