/*
 * Runs the start panel as a modal dialog whose look comes from its pictures. At WM_INITDIALOG
 * initialise loads them, takes the background colour from one, asks layoutPanel for the places and
 * moves the template's controls there. Painting then reads the pictures and colour from the Panel,
 * which lives in runPanel for as long as the dialog does. A click or Enter on a program button
 * goes through findButton and launchFor to the process start, and the panel stays open.
 */
#include "startdeck/win/panel_dialog.h"

#include "common/win/bitmap.h"
#include "common/win/dialog_binding.h"
#include "common/win/folders.h"
#include "common/win/gdi_guard.h"
#include "common/win/help_opener.h"
#include "common/win/picture_button.h"
#include "common/win/plain_drawing.h"
#include "common/win/process_start.h"
#include "resources/startdeck/startdeck_resource.h"
#include "startdeck/launch_table.h"
#include "startdeck/panel_layout.h"

#include <string>

namespace startdeck {

namespace {

using common::win::GdiObject;
using common::win::Selection;

constexpr wchar_t kHelpFile[] = L"startdeck.hlp";
constexpr COLORREF kCaptionColour = RGB(43, 58, 74);
constexpr COLORREF kLogoTitleColour = RGB(255, 255, 255);
constexpr COLORREF kLogoSubtitleColour = RGB(206, 230, 234);

struct Panel {
    HINSTANCE instance = nullptr;
    GdiObject<HBITMAP> released, pressed, logo;
    // The pictures' corners are painted in the panel's colour; it is read back from the released
    // button's corner, so the rounded corners blend into the panel whatever colour the art uses.
    COLORREF background = GetSysColor(COLOR_BTNFACE);

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

// The negative height asks for the character height in pixels, without the font's internal
// leading; a positive one would mean the whole cell and give smaller letters.
GdiObject<HFONT> makeFont(int pixelHeight, int weight, const wchar_t* face) {
    return GdiObject<HFONT>(CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                        VARIABLE_PITCH | FF_SWISS, face));
}

// A control missing from the template is skipped. No repaint is asked for, as this runs during
// WM_INITDIALOG, before the dialog is first shown.
void place(HWND dialog, int id, const Rect& r) {
    if (HWND control = GetDlgItem(dialog, id)) MoveWindow(control, r.x, r.y, r.width, r.height, FALSE);
}

// Sizes the dialog to the layout's client area and centres it on its monitor's work area.
void fitAndCentre(HWND dialog, Size client) {
    // Starting from 0,0, the adjusted rectangle grows outwards, so left and top can turn negative
    // and the outer size has to be taken as a difference.
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // The work area need not start at 0. On a second monitor spanning 1920 to 3840, a 400-pixel
    // window goes to 1920 + (1920 - 400) / 2 = 2680.
    const int x = work.left + (work.right - work.left - width) / 2;
    const int y = work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The pictures have to be loaded first: their sizes drive the layout, and the released button
// supplies the background colour. The window itself is sized last, from the layout's client area.
void initialise(HWND dialog, Panel& panel) {
    panel.released = common::win::loadBitmapResource(panel.instance, IDB_BUTTON_RELEASED);
    panel.pressed = common::win::loadBitmapResource(panel.instance, IDB_BUTTON_PRESSED);
    panel.logo = common::win::loadBitmapResource(panel.instance, IDB_LOGO);
    const COLORREF corner = common::win::bitmapPixel(panel.released.get(), 0, 0);
    // If the corner cannot be read, the system's button-face colour set in Panel remains.
    if (corner != CLR_INVALID) panel.background = corner;

    const SIZE button = common::win::bitmapSize(panel.released.get());
    const SIZE logo = common::win::bitmapSize(panel.logo.get());
    const PanelLayout layout = layoutPanel({button.cx, button.cy}, {logo.cx, logo.cy});
    place(dialog, IDC_LOGO, layout.logo);
    for (const auto& program : programButtons()) {
        const int id = IDC_PROGRAM_BUTTON_BASE + program.number;
        place(dialog, id, layout.programButtons[static_cast<std::size_t>(program.number - 1)]);
        // The caption is a view, which does not promise a terminating null, so it is copied into a
        // string for the call.
        SetDlgItemTextW(dialog, id, std::wstring(program.caption).c_str());
        // Hiding matters beyond looks: button 7 lies on the same rectangle as button 8, and a
        // hidden control takes neither clicks nor the focus.
        ShowWindow(GetDlgItem(dialog, id), program.visible ? SW_SHOWNA : SW_HIDE);
    }
    place(dialog, IDHELP, layout.help);
    place(dialog, IDCANCEL, layout.exit);
    fitAndCentre(dialog, layout.client);

    // Loads the icon at the size asked for. LR_SHARED leaves it to the system, so nothing here
    // destroys it.
    const auto icon = [&](int size) {
        return LoadImageW(panel.instance, MAKEINTRESOURCEW(IDI_STARTDECK), IMAGE_ICON, size, size, LR_SHARED);
    };
    SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXICON))));
    SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon(GetSystemMetrics(SM_CXSMICON))));
}

// The logo picture with the suite's name set on it.
void drawLogo(const DRAWITEMSTRUCT& item, const Panel& panel) {
    common::win::drawStretched(item.hDC, panel.logo.get(), item.rcItem);
    // This and the other text offsets are fixed pixels and do not scale with the logo, so a
    // picture of another size needs them checked.
    const int left = item.rcItem.left + 86;
    const int middle = (item.rcItem.top + item.rcItem.bottom) / 2;
    const int previousMode = SetBkMode(item.hDC, TRANSPARENT);
    {
        // Locals are destroyed in reverse order, so the selection ends before its font is deleted;
        // GDI must not delete a font still selected into a device context. The inner blocks give
        // each text its own such pair.
        GdiObject<HFONT> font = makeFont(26, FW_BOLD, L"Verdana");
        Selection useFont(item.hDC, font.get());
        const COLORREF previous = SetTextColor(item.hDC, kLogoTitleColour);
        // The title is aligned to the bottom of its box and the subtitle to the top of its own. In
        // a logo 60 pixels high the middle is 30, so the title's box ends at 36 and the subtitle's
        // starts at 38.
        RECT box{left, item.rcItem.top, item.rcItem.right, middle + 6};
        DrawTextW(item.hDC, L"Aurelon", -1, &box, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
        SetTextColor(item.hDC, previous);
    }
    {
        GdiObject<HFONT> font = makeFont(11, FW_NORMAL, L"Verdana");
        Selection useFont(item.hDC, font.get());
        const COLORREF previous = SetTextColor(item.hDC, kLogoSubtitleColour);
        // Widens the spacing by 2 pixels a character. It is device context state, like the colours
        // and background mode, and is put back for whatever is drawn next.
        const int previousExtra = SetTextCharacterExtra(item.hDC, 2);
        RECT box{left + 2, middle + 8, item.rcItem.right, item.rcItem.bottom};
        DrawTextW(item.hDC, L"TRAINING CENTER", -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        SetTextCharacterExtra(item.hDC, previousExtra);
        SetTextColor(item.hDC, previous);
    }
    SetBkMode(item.hDC, previousMode);
}

// The logo is recognised by both control type and number; every other owner-drawn item is painted
// as a picture button.
void drawItem(const DRAWITEMSTRUCT& item, const Panel& panel) {
    if (item.CtlType == ODT_STATIC && item.CtlID == IDC_LOGO) {
        drawLogo(item, panel);
        return;
    }
    // Program buttons: the caption in a 10-pixel Verdana.
    GdiObject<HFONT> font = makeFont(10, FW_BOLD, L"Verdana");
    common::win::drawPictureButton(item, {panel.released.get(), panel.pressed.get(), font.get(), kCaptionColour});
}

// Starts the program of a button from the panel's current folder. A program that cannot be
// started is not reported: the panel simply stays as it is.
void startProgramOf(int buttonNumber) {
    const ProgramButton* button = findButton(buttonNumber);
    if (!button) return;
    const std::wstring folder = common::win::currentFolder();
    // Without a folder there is no full path to build, so nothing is started.
    if (folder.empty()) return;
    const Launch launch = launchFor(*button, folder);
    common::win::startProgram(launch.program, launch.workingFolder);
}

// Subtracting the base leaves the button number: 1007 gives 7 and is accepted, while the logo's
// 1020 gives 20 and IDHELP a negative number, neither of which is in the table.
bool isProgramButton(int id) { return findButton(id - IDC_PROGRAM_BUTTON_BASE) != nullptr; }

}  // namespace

INT_PTR Panel::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: initialise(dialog, *this); return TRUE;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        common::win::fillSolid(reinterpret_cast<HDC>(wParam), client, background);
        // A dialog procedure's own TRUE only says the message was handled. The answer to
        // WM_ERASEBKGND, that the background is already painted, has to be stored here.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_DRAWITEM: drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), *this); return TRUE;
    case WM_HELP: common::win::openHelp(dialog, kHelpFile); return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // Other notifications, such as focus changes, carry the same control number and must not
        // start a program. The IDOK and IDCANCEL that the dialog manager makes from Enter and
        // Escape carry code 0, which equals BN_CLICKED, and pass.
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        if (isProgramButton(id)) {
            startProgramOf(id - IDC_PROGRAM_BUTTON_BASE);
        } else if (id == IDOK) {
            // Enter: owner-drawn buttons are not push buttons to the dialog manager, so Enter
            // arrives as IDOK; it starts the program of the focused button.
            const int focused = GetDlgCtrlID(GetFocus());
            // With no focused control the number is 0, which is no program button, so nothing
            // starts.
            if (isProgramButton(focused)) startProgramOf(focused - IDC_PROGRAM_BUTTON_BASE);
        } else if (id == IDHELP) {
            common::win::openHelp(dialog, kHelpFile);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    }
    // FALSE leaves the message to the default dialog handling, which turns the close box's
    // WM_CLOSE into an IDCANCEL command and so reaches EndDialog above.
    default: return FALSE;
    }
}

// The call returns only once the dialog has ended, so the local Panel outlives every message that
// uses it, and its pictures are freed on return.
INT_PTR runPanel(HINSTANCE instance) {
    Panel panel;
    panel.instance = instance;
    return common::win::runModalDialog(instance, MAKEINTRESOURCEW(IDD_STARTDECK), nullptr, panel);
}

}  // namespace startdeck
