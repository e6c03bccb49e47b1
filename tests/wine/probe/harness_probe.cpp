// A small window the harness self-test drives: it has known controls, a known menu and known colours,
// and writes every input it receives to "events.txt" in its current folder, one line per event, so a
// test can check what the driver delivered.
//
//   client area   320 x 200, background 336699, a red box at (200,150)-(220,170)
//   controls      101 "Ask" (question box, answer logged), 102 "Write" (writes "written.txt"),
//                 103 edit, 104 static showing the last event, 105 disabled button, 106 hidden static
//   menu          File: 201 "&Write file", 202 "E&xit"; Options: 211 checked, 212 grayed,
//                 More: 221 "&Deep item"
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Input messages reach probeProc, which turns them into short text lines; logEvent appends a line
// to the event file and then shows it in the static control. Button clicks and menu choices meet
// in onCommand, which logs the id before acting on it. The background brush is shared state:
// wWinMain creates it before the window, whose erase handler fills with it, and deletes it after
// the message loop has ended.
constexpr wchar_t kTitle[] = L"Harness Probe";
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 200;
constexpr COLORREF kBackground = RGB(0x33, 0x66, 0x99);
// FillRect leaves out the right and bottom edges, so the red pixels are x 200 to 219 and y 150 to
// 169, clear of all the child controls.
constexpr RECT kRedBox = {200, 150, 220, 170};

// Controls and menu items share one range of numbers because onCommand receives both and tells
// them apart by id alone.
enum : int {
    IdAsk = 101,
    IdWrite = 102,
    IdEdit = 103,
    IdLastEvent = 104,
    IdDisabled = 105,
    IdHidden = 106,
    IdMenuWrite = 201,
    IdMenuExit = 202,
    IdMenuChecked = 211,
    IdMenuGrayed = 212,
    IdMenuDeep = 221,
};

HBRUSH g_background = nullptr;

void appendLine(const wchar_t* file, const std::wstring& line) {
    char utf8[1024];
    // One byte of the buffer is held back for the line break added below. A failed conversion
    // returns 0, which leaves a blank line in the file.
    int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), utf8, sizeof utf8 - 1, nullptr,
                                nullptr);
    if (n < 0) n = 0;
    utf8[n++] = '\n';
    // Binary mode keeps the line break a single byte, and closing the file after each line lets
    // another process read the event at once.
    FILE* f = _wfopen(file, L"ab");
    if (!f) return;
    fwrite(utf8, 1, static_cast<size_t>(n), f);
    fclose(f);
}

void logEvent(HWND hwnd, const std::wstring& event) {
    appendLine(L"events.txt", event);
    SetDlgItemTextW(hwnd, IdLastEvent, event.c_str());
}

std::wstring mouseEvent(const wchar_t* what, WPARAM flags, LPARAM lParam) {
    wchar_t buf[96];
    // The casts to short keep the sign: a captured mouse left of the client area gives -1 rather
    // than 65535. A plain left press at (205,155) becomes "left down 205 155 flags=1".
    swprintf(buf, 96, L"%ls %d %d flags=%u", what, static_cast<short>(LOWORD(lParam)),
             static_cast<short>(HIWORD(lParam)), static_cast<unsigned>(flags));
    return buf;
}

HMENU buildMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, IdMenuWrite, L"&Write file");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, IdMenuExit, L"E&xit");
    HMENU more = CreatePopupMenu();
    AppendMenuW(more, MF_STRING, IdMenuDeep, L"&Deep item");
    HMENU options = CreatePopupMenu();
    AppendMenuW(options, MF_STRING | MF_CHECKED, IdMenuChecked, L"&Checked item");
    AppendMenuW(options, MF_STRING | MF_GRAYED, IdMenuGrayed, L"&Grayed item");
    AppendMenuW(options, MF_POPUP, reinterpret_cast<UINT_PTR>(more), L"&More");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), L"&Options");
    return bar;
}

void createControls(HWND hwnd) {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    struct Child {
        const wchar_t* cls;
        const wchar_t* text;
        DWORD style;
        int id;
        // Holds x, y, width and height, not two corners: {100, 10, 80, 24} covers x 100 to 179.
        RECT r;
    };
    const Child children[] = {
        {L"BUTTON", L"Ask", BS_PUSHBUTTON | WS_VISIBLE, IdAsk, {10, 10, 80, 24}},
        {L"BUTTON", L"Write", BS_PUSHBUTTON | WS_VISIBLE, IdWrite, {100, 10, 80, 24}},
        {L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE, IdEdit, {10, 44, 170, 22}},
        {L"STATIC", L"Ready", SS_LEFT | WS_VISIBLE, IdLastEvent, {10, 76, 300, 18}},
        {L"BUTTON", L"Disabled", BS_PUSHBUTTON | WS_VISIBLE | WS_DISABLED, IdDisabled, {190, 10, 80, 24}},
        {L"STATIC", L"Hidden", SS_LEFT, IdHidden, {10, 100, 100, 18}},
    };
    for (const Child& c : children) {
        // For a child window the menu parameter carries the control id, which SetDlgItemTextW and
        // WM_COMMAND rely on later.
        CreateWindowExW(0, c.cls, c.text, WS_CHILD | c.style, c.r.left, c.r.top, c.r.right, c.r.bottom, hwnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), inst, nullptr);
    }
}

void onCommand(HWND hwnd, int id) {
    logEvent(hwnd, L"command " + std::to_wstring(id));
    switch (id) {
    case IdAsk: {
        // The call returns only when the box is answered, so "command 101" is in the log while the
        // question is still open and the answer line follows it.
        int answer = MessageBoxW(hwnd, L"Proceed with the probe?", L"Probe Question", MB_YESNO | MB_ICONQUESTION);
        logEvent(hwnd, answer == IDYES ? L"answer yes" : L"answer no");
        break;
    }
    case IdWrite:
    case IdMenuWrite: appendLine(L"written.txt", L"written by " + std::to_wstring(id)); break;
    // Going through WM_CLOSE gives the menu exit the same "close" line as the title bar button.
    case IdMenuExit: PostMessageW(hwnd, WM_CLOSE, 0, 0); break;
    default: break;
    }
}

LRESULT CALLBACK probeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: createControls(hwnd); return 0;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, g_background);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint sends any pending WM_ERASEBKGND first, so the red box lands on top of the
        // fresh background.
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH red = CreateSolidBrush(RGB(0xFF, 0, 0));
        FillRect(dc, &kRedBox, red);
        DeleteObject(red);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Takes the keyboard focus back from the edit field or a button; without it later keys
        // would go to that control and not be logged here.
        SetFocus(hwnd);
        logEvent(hwnd, mouseEvent(L"left down", wParam, lParam));
        return 0;
    case WM_LBUTTONUP: logEvent(hwnd, mouseEvent(L"left up", wParam, lParam)); return 0;
    case WM_RBUTTONDOWN: logEvent(hwnd, mouseEvent(L"right down", wParam, lParam)); return 0;
    case WM_RBUTTONUP: logEvent(hwnd, mouseEvent(L"right up", wParam, lParam)); return 0;
    case WM_KEYDOWN: logEvent(hwnd, L"keydown " + std::to_wstring(wParam)); return 0;
    case WM_KEYUP: logEvent(hwnd, L"keyup " + std::to_wstring(wParam)); return 0;
    case WM_CHAR: logEvent(hwnd, L"char " + std::to_wstring(wParam)); return 0;
    case WM_COMMAND:
        // A menu choice has lParam 0, while a control passes its handle and a notification code.
        // The test on the code keeps the edit field's change and focus notices out of the log.
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) onCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // Logged before the window is destroyed, while the static control can still show it.
        logEvent(hwnd, L"close");
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int show) {
    g_background = CreateSolidBrush(kBackground);
    WNDCLASSW wc{};
    wc.lpfnWndProc = probeProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = L"HarnessProbe";
    RegisterClassW(&wc);

    HMENU menu = buildMenu();
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    // Grows the wanted client area by the borders, caption and one menu row. Left and top become
    // negative, so the window size is the difference of the edges, not right and bottom
    // themselves.
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, kTitle, style, 40, 40, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, menu, inst, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);

    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; the comparison ends the loop for both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(g_background);
    return static_cast<int>(msg.wParam);
}
