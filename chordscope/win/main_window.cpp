// The "Chordscope" window: draws the fretboard, turns clicks, keys and menu commands into calls on
// the session and shows what the session holds.
#include "chordscope/win/main_window.h"

#include "chordscope/chordscope_session.h"
#include "chordscope/gm_programs.h"
#include "chordscope/win/winmm_output.h"
#include "common/file_io.h"
#include "common/win/gdi_guard.h"
#include "common/win/help_opener.h"
#include "common/win/plain_drawing.h"
#include "common/win/wide_text.h"
#include "common/win/window_binding.h"
#include "common/win/window_text.h"
#include "resources/chordscope/chordscope_resource.h"

#include <windows.h>
#include <windowsx.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace chordscope {

namespace {

constexpr wchar_t kClassName[] = L"Chordscope";
constexpr wchar_t kTitle[] = L"Chordscope";
constexpr int kClientWidth = 540, kClientHeight = 380;
// Posted by create to itself, so that problems found while loading are reported from the message
// loop, once the window is on screen.
constexpr UINT kShowLoadWarnings = WM_APP + 1;

constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kWood = RGB(120, 72, 36);
constexpr COLORREF kNutZone = RGB(150, 100, 58);
constexpr COLORREF kFretWire = RGB(210, 210, 200);
constexpr COLORREF kStringColour = RGB(235, 225, 190);
constexpr COLORREF kInlay = RGB(240, 235, 220);
constexpr COLORREF kMark = RGB(20, 60, 200);
constexpr COLORREF kRootMark = RGB(210, 20, 20);
constexpr COLORREF kPanel = RGB(255, 255, 240);

// Child control rectangles (x, y, w, h) around the fretboard and the result panel.
constexpr RECT kResultRect{100, 160, 440, 190};
// In client coordinates, like kResultRect. drawResult subtracts the panel's top, so the text
// starts 165 - 160 = 5 pixels down inside the control.
constexpr int kResultTextTop = 165;
constexpr int kNameBoxX = 130, kNameBoxY = 198, kNameBoxWidth = 280;
// The four buttons start at 106, 190, 274 and 358; the last ends at 434, just inside the panel's
// right edge at 440.
constexpr int kButtonY = 236, kButtonWidth = 76, kButtonHeight = 26, kFirstButtonX = 106, kButtonGap = 8;
constexpr int kArrowSize = 24;
constexpr int kTuningBarX = 4, kTuningBarWidth = 34, kTuningBarHeight = 14, kTuningLabelX = 40, kTuningLabelWidth = 26;

std::wstring widen(const std::string& text) { return common::win::widenAnsi(text); }

// A name with a character outside the ANSI code page reads as blank (and is not saved) rather
// than as a best-fit look-alike.
std::string narrow(const std::wstring& text) { return common::win::narrowAnsi(text).value_or(std::string{}); }

// Joins the Win32 window to the session. Input arrives through handle or filterKey, changes the
// session, and the show and check methods then copy its state back to the controls and menus. The
// session holds the real state; the shown members only remember what the name box was last given.
class ChordscopeWindow {
public:
    // Members are built in declaration order, whatever the order written here: output_ and pause_
    // must stay declared before player_, and player_ before session_, because each is used to
    // build the next.
    ChordscopeWindow() : player_(output_.sink(), pause_), session_(player_) {}

    bool create(HINSTANCE instance, int show);
    // The window is known from WM_NCCREATE on.
    LRESULT onMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // CreateWindowExW sends messages before it returns, and handle works through hwnd_, so
        // waiting for the assignment in create would be too late.
        if (message == WM_NCCREATE) hwnd_ = hwnd;
        return handle(message, wParam, lParam);
    }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Keys that reach neither the name box nor a menu press and release "Play".
    bool filterKey(const MSG& msg);
    HWND hwnd() const { return hwnd_; }

private:
    void loadFiles();
    void createControls();
    void buildMenus();
    void rebuildLibraryViews();
    void showSession();
    void showTuning();
    void checkMenus();
    void redrawBoard();
    void paintBoard(HDC dc);
    void drawResult(const DRAWITEMSTRUCT& item);
    void drawButton(const DRAWITEMSTRUCT& item);
    void command(int id, int code, HWND control);
    void playChord();
    void save();
    void recall(std::size_t index);
    void removeSelected();
    bool saveFilesOnClose();
    void pressAt(int x, int y);

    HINSTANCE instance_ = nullptr;
    HWND hwnd_ = nullptr;
    HWND result_ = nullptr, nameBox_ = nullptr, playButton_ = nullptr;
    std::array<HWND, kStringCount> tuningBars_{}, tuningLabels_{};
    HMENU recallMenu_ = nullptr;

    NoteOutput output_;
    ClockPause pause_;
    ChordPlayer player_;
    Session session_;
    // The board position under the held mouse button. It is set by pressAt and emptied when the
    // mouse capture ends, so a value here means a note is still to be released.
    std::optional<FretPosition> dragging_;
    // The library file exists but could not be read. The flag stays set for the whole run, so that
    // closing asks before replacing that file.
    bool libraryUnreadable_ = false;
    Session::LoadReport loadReport_;
    // What the name box shows, so typing is not disturbed by redisplaying the same thing.
    std::string shownName_;
    std::optional<std::size_t> shownSelection_;
    // Makes the next showSession rewrite the name box even if selection and name look unchanged,
    // for cases where the control itself has drifted from the session.
    bool nameBoxStale_ = true;
};

// Builds everything in a fixed order: the files are loaded first, then the window, its controls
// and the menus, and only then are the views filled, since they need both the session's data and
// the control and menu handles. Returns false if the class or the window cannot be created.
bool ChordscopeWindow::create(HINSTANCE instance, int show) {
    instance_ = instance;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = common::win::boundWindowProc<ChordscopeWindow>;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc)) return false;

    // No window exists yet to own a message box, so problems are kept in loadReport_ and
    // libraryUnreadable_ until kShowLoadWarnings is handled.
    loadFiles();

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kClientWidth, kClientHeight};
    // TRUE reserves room for a menu bar of one row only, which is why the client size is measured
    // again after creation.
    AdjustWindowRect(&frame, style, TRUE);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_CHORDSCOPE_MENU));
    hwnd_ = CreateWindowExW(0, kClassName, kTitle, style, x, y, width, height, nullptr, menu, instance, this);
    if (!hwnd_) return false;
    // A menu that wraps would shrink the client area: make sure it is 540 x 380.
    RECT client;
    GetClientRect(hwnd_, &client);
    if (client.bottom != kClientHeight || client.right != kClientWidth) {
        // Adds exactly what is missing: if a second menu row leaves the client area 360 high, the
        // window grows by 380 - 360 = 20 pixels.
        SetWindowPos(hwnd_, nullptr, 0, 0, width + kClientWidth - client.right, height + kClientHeight - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    createControls();
    buildMenus();
    rebuildLibraryViews();
    showTuning();
    showSession();
    checkMenus();
    ShowWindow(hwnd_, show);
    UpdateWindow(hwnd_);
    // Posted rather than sent, so create returns first and the message boxes do not hold up
    // start-up.
    PostMessageW(hwnd_, kShowLoadWarnings, 0, 0);
    return true;
}

void ChordscopeWindow::loadFiles() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto options = common::readFileBytes(kOptionsFileName, 4096);
    const auto library = common::readFileBytes(kLibraryFileName);
    // Tells a missing file, which is a normal first start, from one that is there but cannot be
    // read. The error_code overload keeps exists from throwing.
    libraryUnreadable_ = !library && fs::exists(kLibraryFileName, ec);
    // An empty optional means no bytes were read, which differs from a file of zero length. The
    // spans borrow from the two local buffers, so they are good only until this function returns.
    std::optional<std::span<const std::uint8_t>> optionsView, libraryView;
    if (options) optionsView = std::span<const std::uint8_t>(*options);
    if (library) libraryView = std::span<const std::uint8_t>(*library);
    loadReport_ = session_.load(optionsView, libraryView);
}

void ChordscopeWindow::createControls() {
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Creates a visible child with the common font. For a child window the menu argument carries
    // the control id, which WM_COMMAND and WM_DRAWITEM report back.
    auto make = [&](const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h, int id,
                    DWORD exStyle = 0) {
        HWND child = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, hwnd_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return child;
    };
    result_ = make(L"STATIC", L"", SS_OWNERDRAW, kResultRect.left, kResultRect.top,
                   kResultRect.right - kResultRect.left, kResultRect.bottom - kResultRect.top, IDC_RESULT);
    make(L"BUTTON", L"<", BS_OWNERDRAW, kResultRect.left - kArrowSize - 6, kResultRect.top + 3, kArrowSize, kArrowSize,
         IDC_TRANSPOSE_DOWN);
    make(L"BUTTON", L">", BS_OWNERDRAW, kResultRect.right + 6, kResultRect.top + 3, kArrowSize, kArrowSize,
         IDC_TRANSPOSE_UP);
    // The height of 220 includes the dropped-down list. CBS_SORT must stay out: the list index is
    // used directly as the record index, and sorting would make a choice recall another chord.
    nameBox_ = make(L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kNameBoxX, kNameBoxY,
                    kNameBoxWidth, 220, IDC_NAME_BOX);
    SendMessageW(nameBox_, CB_LIMITTEXT, kMaxChordNameLength, 0);
    const wchar_t* labels[] = {L"Play", L"Clear", L"Save", L"Delete"};
    const int ids[] = {IDC_PLAY, IDC_CLEAR, IDC_SAVE, IDC_DELETE};
    for (int i = 0; i < 4; ++i) {
        HWND button =
            make(L"BUTTON", labels[i], BS_OWNERDRAW | WS_TABSTOP, kFirstButtonX + i * (kButtonWidth + kButtonGap),
                 kButtonY, kButtonWidth, kButtonHeight, ids[i]);
        // Kept so that filterKey can show this button pressed while a key is held.
        if (ids[i] == IDC_PLAY) playButton_ = button;
    }
    for (int s = 0; s < kStringCount; ++s) {
        // Centres the 14-pixel bar on its string's row by starting 7 pixels above it.
        const int y = geometry::rowY(s) - kTuningBarHeight / 2;
        tuningBars_[s] =
            make(L"SCROLLBAR", L"", SBS_HORZ, kTuningBarX, y, kTuningBarWidth, kTuningBarHeight, IDC_TUNING_FIRST + s);
        // The scale has the standard pitch at its middle, kTuningRange, and one step per semitone
        // either way. showTuning and the WM_HSCROLL case both rely on this.
        SetScrollRange(tuningBars_[s], SB_CTL, 0, 2 * kTuningRange, FALSE);
        tuningLabels_[s] = make(L"STATIC", L"", SS_LEFT, kTuningLabelX, y, kTuningLabelWidth, kTuningBarHeight,
                                IDC_TUNING_LABEL_FIRST + s);
    }
    make(L"BUTTON", L"Standard", BS_OWNERDRAW, kTuningBarX, geometry::kTop + geometry::kHeight + 4, 62, 20,
         IDC_STANDARD_TUNING);
}

// Finds the submenus by position: File is 0 and Options is 1 on the bar, the recall list is item 2
// of File and Sound is item 0 of Options. Reordering the menu resource means changing these
// numbers too.
void ChordscopeWindow::buildMenus() {
    HMENU bar = GetMenu(hwnd_);
    HMENU file = GetSubMenu(bar, 0);
    HMENU options = GetSubMenu(bar, 1);
    recallMenu_ = GetSubMenu(file, 2);
    HMENU sound = GetSubMenu(options, 0);
    // Removes the item the resource puts first in Sound, so the list starts with the first family.
    DeleteMenu(sound, 0, MF_BYPOSITION);
    for (int family = 0; family < kProgramFamilyCount; ++family) {
        HMENU programs = CreatePopupMenu();
        for (int i = 0; i < kProgramsPerFamily; ++i) {
            // Family 3, item 2 gives program 3 * 8 + 2 = 26. The command id adds
            // IDM_PROGRAM_FIRST, and command subtracts it again.
            const int program = family * kProgramsPerFamily + i;
            AppendMenuW(programs, MF_STRING, static_cast<UINT_PTR>(IDM_PROGRAM_FIRST + program),
                        widen(std::string(programName(program))).c_str());
        }
        // Once attached, the popup belongs to the Sound menu and is destroyed with it, so its
        // handle needs no cleanup here.
        AppendMenuW(sound, MF_POPUP, reinterpret_cast<UINT_PTR>(programs),
                    widen(std::string(programFamilyName(family))).c_str());
    }
}

// Refills the name list and the recall menu from the library. Both use the record's index as their
// key, so this must run after each change to the records; otherwise a later choice would recall
// the wrong chord.
void ChordscopeWindow::rebuildLibraryViews() {
    SendMessageW(nameBox_, CB_RESETCONTENT, 0, 0);
    while (GetMenuItemCount(recallMenu_) > 0) DeleteMenu(recallMenu_, 0, MF_BYPOSITION);
    const auto& records = session_.library().records();
    constexpr std::size_t kMenuColumn = 30;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::wstring name = widen(records[i].name);
        SendMessageW(nameBox_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        UINT flags = MF_STRING;
        // Starts a new column at records 30, 60, 90 and so on, so a large library spreads sideways
        // instead of running off the screen.
        if (i > 0 && i % kMenuColumn == 0) flags |= MF_MENUBARBREAK;
        // A menu shows "&" as an underline: double it so a name shows as typed.
        std::wstring label;
        for (wchar_t c : name) label += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
        AppendMenuW(recallMenu_, flags, static_cast<UINT_PTR>(IDM_RECALL_FIRST + i),
                    label.empty() ? L" " : label.c_str());
    }
    // A greyed item cannot be chosen, so its id of 0 is not sent as a command. The loop above
    // removes it at the next rebuild.
    if (records.empty()) AppendMenuW(recallMenu_, MF_STRING | MF_GRAYED, 0, L"(none saved)");
    nameBoxStale_ = true;  // the list was emptied and refilled
}

// Brings the panel, name box and board in line with the session. It may be called after any
// change, because the name box is left alone unless it has something new to show.
void ChordscopeWindow::showSession() {
    // The text is stored in the static control itself; drawResult reads it back when Windows asks
    // for the panel to be drawn.
    SetWindowTextW(result_, widen(session_.resultText()).c_str());
    // With a chord selected only a change of selection counts, as the list supplies the name. With
    // none selected the typed name is compared as well.
    if (nameBoxStale_ || session_.selected() != shownSelection_ ||
        (!session_.selected() && session_.nameText() != shownName_)) {
        if (session_.selected()) {
            // CB_SETCURSEL does not send CBN_SELCHANGE, so this cannot start another recall.
            SendMessageW(nameBox_, CB_SETCURSEL, static_cast<WPARAM>(*session_.selected()), 0);
        } else {
            // Selecting -1 also clears the edit field, so the name has to be written after it.
            SendMessageW(nameBox_, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            SetWindowTextW(nameBox_, widen(session_.nameText()).c_str());
        }
        shownSelection_ = session_.selected();
        shownName_ = session_.nameText();
        nameBoxStale_ = false;
    }
    redrawBoard();
}

// Sets each bar and label from the session's tuning. A string at its standard pitch puts the thumb
// at kTuningRange; one tuned two semitones lower puts it two steps to the left.
void ChordscopeWindow::showTuning() {
    for (int s = 0; s < kStringCount; ++s) {
        const int open = session_.board().tuning()[s];
        SetScrollPos(tuningBars_[s], SB_CTL, open - kStandardTuning[s] + kTuningRange, TRUE);
        SetWindowTextW(
            tuningLabels_[s],
            widen(std::string(common::noteName(static_cast<std::uint32_t>(open), session_.options().nameStyle())))
                .c_str());
    }
}

// Sets or clears each mark from the options, so exactly the current choice is ticked in each
// group. The items are independent to Windows: ticking one does not untick its neighbours. Lookup
// by command id also reaches into submenus.
void ChordscopeWindow::checkMenus() {
    HMENU menu = GetMenu(hwnd_);
    const Options& o = session_.options();
    auto check = [&](int id, bool on) {
        CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    check(IDM_SHARPS, !o.useFlats);
    check(IDM_FLATS, o.useFlats);
    check(IDM_GERMAN_NAMES, !o.italianNames);
    check(IDM_ITALIAN_NAMES, o.italianNames);
    check(IDM_HARMONIC, o.playMode == PlayMode::Harmonic);
    check(IDM_ARPEGGIO_SLOW, o.playMode == PlayMode::ArpeggioSlow);
    check(IDM_ARPEGGIO_MEDIUM, o.playMode == PlayMode::ArpeggioMedium);
    check(IDM_ARPEGGIO_FAST, o.playMode == PlayMode::ArpeggioFast);
    for (int p = 0; p < kProgramCount; ++p) check(IDM_PROGRAM_FIRST + p, static_cast<std::uint32_t>(p) == o.program);
}

void ChordscopeWindow::redrawBoard() {
    RECT board{geometry::kLeft - 1, geometry::kTop - 1, geometry::kLeft + geometry::kWidth + 1,
               geometry::kTop + geometry::kHeight + 1};
    // FALSE skips erasing the background, which would flicker; paintBoard fills the whole board
    // itself.
    InvalidateRect(hwnd_, &board, FALSE);
}

// Paints from back to front: wood, inlays, fret wires, nut, strings, then the finger marks. Each
// layer covers the one before, so the order matters. Each GDI object is declared before the
// Selection using it, so the Selection is destroyed first.
void ChordscopeWindow::paintBoard(HDC dc) {
    using common::win::GdiObject;
    using common::win::Selection;
    const int left = geometry::kLeft, top = geometry::kTop, right = left + geometry::kWidth,
              bottom = top + geometry::kHeight;
    {
        common::win::fillSolid(dc, {left, top, right, bottom}, kWood);
        common::win::fillSolid(dc, {left, top, geometry::nutX(), bottom}, kNutZone);
    }
    {
        // Inlays between the strings: single dots at 3, 5, 7, 9, a double dot at 12.
        GdiObject<HBRUSH> inlay(CreateSolidBrush(kInlay));
        GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, kInlay));
        Selection useBrush(dc, inlay.get());
        Selection usePen(dc, edge.get());
        auto dot = [&](int fret, int y) {
            const int x = (geometry::positionLeft(fret) + geometry::positionRight(fret)) / 2;
            // Ellipse leaves out the right and bottom edges, so -4 and +5 give a dot 9 pixels wide
            // centred on x.
            Ellipse(dc, x - 4, y - 4, x + 5, y + 5);
        };
        const int middle = (geometry::rowY(3) + geometry::rowY(2)) / 2;
        for (int fret : {3, 5, 7, 9}) dot(fret, middle);
        dot(12, (geometry::rowY(4) + geometry::rowY(3)) / 2);
        dot(12, (geometry::rowY(2) + geometry::rowY(1)) / 2);
    }
    {
        GdiObject<HPEN> wire(CreatePen(PS_SOLID, 2, kFretWire));
        Selection usePen(dc, wire.get());
        // Starts at position 2, since the nut gets its own thicker line below.
        for (int fret = 2; fret <= kMaxPosition; ++fret) {
            MoveToEx(dc, geometry::positionLeft(fret), top, nullptr);
            LineTo(dc, geometry::positionLeft(fret), bottom);
        }
        GdiObject<HPEN> nutPen(CreatePen(PS_SOLID, 5, RGB(245, 240, 225)));
        Selection useNut(dc, nutPen.get());
        MoveToEx(dc, geometry::nutX(), top, nullptr);
        LineTo(dc, geometry::nutX(), bottom);
    }
    for (int s = 0; s < kStringCount; ++s) {
        // Strings 0 to 2, the three lowest, are drawn twice as thick as the others.
        GdiObject<HPEN> string(CreatePen(PS_SOLID, s < 3 ? 2 : 1, kStringColour));
        Selection usePen(dc, string.get());
        MoveToEx(dc, left, geometry::rowY(s), nullptr);
        LineTo(dc, right, geometry::rowY(s));
    }
    GdiObject<HBRUSH> markBrush(CreateSolidBrush(kMark));
    GdiObject<HBRUSH> rootBrush(CreateSolidBrush(kRootMark));
    GdiObject<HPEN> markEdge(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    Selection usePen(dc, markEdge.get());
    for (int s = 0; s < kStringCount; ++s) {
        const auto position = session_.board().positionOf(s);
        if (!position) continue;
        // Red needs both conditions: the session must be showing a root at all, and this string
        // must sound it. Any other fretted or open mark is blue.
        const bool root = session_.rootShown() && session_.isRootNote(s);
        Selection useBrush(dc, root ? rootBrush.get() : markBrush.get());
        const auto c = geometry::markCentre({s, *position});
        Ellipse(dc, c.x - 7, c.y - 7, c.x + 8, c.y + 8);
    }
}

void ChordscopeWindow::drawResult(const DRAWITEMSTRUCT& item) {
    using common::win::GdiObject;
    using common::win::Selection;
    RECT r = item.rcItem;
    common::win::fillSolid(item.hDC, r, kPanel);
    DrawEdge(item.hDC, &r, EDGE_SUNKEN, BF_RECT);
    // A negative height asks for characters 20 units high; a positive one would count the font's
    // internal leading too.
    GdiObject<HFONT> font(CreateFontW(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial"));
    Selection useFont(item.hDC, font.get());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, RGB(0, 0, 0));
    const std::wstring text = common::win::windowText(item.hwndItem);
    RECT line{r.left, kResultTextTop - kResultRect.top, r.right, r.bottom};
    // DT_NOPREFIX draws an "&" as it is instead of underlining the next character.
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &line,
              DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

// Draws every owner-drawn button from its item state alone, so a real click and the BM_SETSTATE
// sent by filterKey look the same.
void ChordscopeWindow::drawButton(const DRAWITEMSTRUCT& item) {
    using common::win::GdiObject;
    using common::win::Selection;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    RECT r = item.rcItem;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Shifts the picture or text one pixel right and down with the pushed frame.
    const int offset = pressed ? 1 : 0;
    if (item.CtlID == IDC_TRANSPOSE_DOWN || item.CtlID == IDC_TRANSPOSE_UP) {
        // The picture: a triangle pointing down the neck or up it.
        const int cx = (r.left + r.right) / 2 + offset, cy = (r.top + r.bottom) / 2 + offset;
        // Mirrors the triangle: with 1 the tip is 5 pixels right of centre and the base 4 left;
        // with -1 the sides are swapped.
        const int d = item.CtlID == IDC_TRANSPOSE_UP ? 1 : -1;
        POINT tri[3] = {{cx + 5 * d, cy}, {cx - 4 * d, cy - 6}, {cx - 4 * d, cy + 6}};
        GdiObject<HBRUSH> fill(CreateSolidBrush(RGB(0, 0, 128)));
        GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, RGB(0, 0, 128)));
        Selection useBrush(item.hDC, fill.get());
        Selection usePen(item.hDC, edge.get());
        Polygon(item.hDC, tri, 3);
    } else {
        const std::wstring text = common::win::windowText(item.hwndItem);
        RECT t{r.left + offset, r.top + offset, r.right + offset, r.bottom + offset};
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT f{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
        // DrawFocusRect inverts pixels, so drawing it twice would erase it. The frame is redrawn
        // on each call, which gives it a fresh surface.
        DrawFocusRect(item.hDC, &f);
    }
}

// Paints anything pending before the session starts playing, so the screen does not lag behind the
// sound, and then invalidates the board so its marks match the session afterwards.
void ChordscopeWindow::playChord() {
    UpdateWindow(hwnd_);
    session_.play();
    redrawBoard();
}

// Copies the name box into the session before saving, because the session saves its own name text.
// The refused cases return without touching the display, so the user's text stays for another try.
void ChordscopeWindow::save() {
    session_.setNameText(narrow(common::win::windowText(nameBox_)));
    const SaveResult result = session_.save();
    switch (result.status) {
    case SaveStatus::NotAChord:
        MessageBoxW(hwnd_, L"This is not a chord! it should be 3 or more notes...", L"Saving Chords Only",
                    MB_OK | MB_ICONINFORMATION);
        return;
    case SaveStatus::NoName:
        MessageBeep(MB_OK);  // an empty name saves nothing
        return;
    case SaveStatus::Full:
        MessageBoxW(hwnd_, L"The chord library is full: it holds 999 chords. Delete one to make room.",
                    L"Saving Chords Only", MB_OK | MB_ICONINFORMATION);
        return;
    // Only a new record changes the list, so AlreadySaved skips the rebuild but still refreshes
    // the display below.
    case SaveStatus::Saved: rebuildLibraryViews(); break;
    case SaveStatus::AlreadySaved: break;
    }
    showSession();
}

// Loads a saved chord by record index, called from both the name list and the recall menu, and
// shows the result or explains why it cannot be placed.
void ChordscopeWindow::recall(std::size_t index) {
    const RecallStatus status = session_.recall(index);
    if (status == RecallStatus::DoesNotFit) {
        MessageBoxW(hwnd_, L"This chord does not fit on the fretboard in the present tuning.", L"Chordscope",
                    MB_OK | MB_ICONINFORMATION);
        // A choice in the list has already moved the combo box to the new name, though the chord
        // was not placed. Marking the box stale makes showSession put the session's own name or
        // selection back.
        nameBoxStale_ = true;
    }
    showSession();
    if (status == RecallStatus::Recalled) redrawBoard();
}

void ChordscopeWindow::removeSelected() {
    if (!session_.selected()) return;
    if (MessageBoxW(hwnd_, L"Delete this chord?", L"Make sure", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Later records move down by one after a removal, so the indexes in the list and menu have to
    // be rebuilt before the next choice.
    if (session_.removeSelected()) rebuildLibraryViews();
    showSession();
}

// Starts a note and a possible drag. A click off the board does nothing.
void ChordscopeWindow::pressAt(int x, int y) {
    const auto hit = geometry::hitTest(x, y);
    if (!hit) return;
    session_.pressAt(*hit);
    dragging_ = hit;
    // With the capture held, the button's release reaches this window even when the pointer has
    // left it; without it the note could keep sounding.
    SetCapture(hwnd_);
    showSession();
}

// Handles both menu choices, where control is null, and control notifications. The name box comes
// first because its notification codes would be dropped by the BN_CLICKED test.
void ChordscopeWindow::command(int id, int code, HWND control) {
    if (id == IDC_NAME_BOX) {
        if (code == CBN_SELCHANGE) {
            const LRESULT index = SendMessageW(nameBox_, CB_GETCURSEL, 0, 0);
            if (index != CB_ERR) recall(static_cast<std::size_t>(index));
        } else if (code == CBN_EDITCHANGE) {
            session_.setNameText(narrow(common::win::windowText(nameBox_)));
            // Records the typed text as already shown, so the name comparison in showSession finds
            // no difference and does not rewrite the box under the caret.
            shownName_ = session_.nameText();
        }
        return;
    }
    // Buttons send other notifications besides clicks, such as focus changes; those must not run
    // the command.
    if (control && code != BN_CLICKED) return;
    if (id >= IDM_PROGRAM_FIRST && id < IDM_PROGRAM_FIRST + kProgramCount) {
        session_.setProgram(static_cast<std::uint32_t>(id - IDM_PROGRAM_FIRST));
        checkMenus();
        return;
    }
    // The inverse of the ids given in rebuildLibraryViews: IDM_RECALL_FIRST + 4 recalls record 4.
    // The whole range up to kMaxChords is reserved for this.
    if (id >= IDM_RECALL_FIRST && id < IDM_RECALL_FIRST + static_cast<int>(kMaxChords)) {
        recall(static_cast<std::size_t>(id - IDM_RECALL_FIRST));
        return;
    }
    switch (id) {
    case IDC_PLAY: playChord(); break;
    case IDC_CLEAR:
        session_.clear();
        showSession();
        break;
    case IDC_SAVE: save(); break;
    case IDC_DELETE: removeSelected(); break;
    case IDC_TRANSPOSE_DOWN:
    case IDC_TRANSPOSE_UP:
        // Brings the window up to date first, so a released arrow or earlier change is visible
        // before the transposed chord is handled.
        UpdateWindow(hwnd_);
        if (session_.transpose(id == IDC_TRANSPOSE_UP ? 1 : -1)) showSession();
        break;
    case IDC_STANDARD_TUNING:
        session_.standardTuning();
        showTuning();
        showSession();
        break;
    // A new spelling alters the string labels, the result text and the menu ticks, so all three
    // are refreshed, here and for the Italian names.
    case IDM_SHARPS:
    case IDM_FLATS:
        session_.setFlats(id == IDM_FLATS);
        showTuning();
        showSession();
        checkMenus();
        break;
    case IDM_GERMAN_NAMES:
    case IDM_ITALIAN_NAMES:
        session_.setItalianNames(id == IDM_ITALIAN_NAMES);
        showTuning();
        showSession();
        checkMenus();
        break;
    case IDM_HARMONIC:
        session_.setPlayMode(PlayMode::Harmonic);
        checkMenus();
        break;
    case IDM_ARPEGGIO_SLOW:
        session_.setPlayMode(PlayMode::ArpeggioSlow);
        checkMenus();
        break;
    case IDM_ARPEGGIO_MEDIUM:
        session_.setPlayMode(PlayMode::ArpeggioMedium);
        checkMenus();
        break;
    case IDM_ARPEGGIO_FAST:
        session_.setPlayMode(PlayMode::ArpeggioFast);
        checkMenus();
        break;
    case IDM_HELP_CONTENTS: common::win::openHelp(hwnd_, L"chordseek.HLP"); break;
    case IDM_ABOUT:
        MessageBoxW(hwnd_,
                    L"Chordscope\n\nClick anywhere on the virtual guitar\nand this program will tell you the chord's\n"
                    L"name and its root.",
                    L"About Chordscope", MB_OK | MB_ICONINFORMATION);
        break;
    // Goes through WM_CLOSE like the title bar's close button, so Exit also saves the files and
    // can be cancelled.
    case IDM_EXIT: SendMessageW(hwnd_, WM_CLOSE, 0, 0); break;
    default: break;
    }
}

// Writes both files; a library that cannot be written leaves the one on disk as it was, and the
// user decides whether to close anyway.
bool ChordscopeWindow::saveFilesOnClose() {
    common::writeFileAtomically(kOptionsFileName, session_.optionsBytes());
    if (libraryUnreadable_) {
        // With no chords to save there is nothing worth replacing the unreadable file for, so it
        // is left in place without asking.
        if (session_.library().records().empty()) return true;
        const int answer = MessageBoxW(hwnd_,
                                       L"chordsdb.bin could not be read when Chordscope started.\n"
                                       L"Replace it with the chords saved now?",
                                       L"Chordscope", MB_YESNO | MB_ICONQUESTION);
        if (answer != IDYES) return true;
    }
    // Yes falls through both tests and tries again, for as long as writing fails. Pressing Escape
    // counts as Cancel and keeps the window open.
    while (!common::writeFileAtomically(kLibraryFileName, session_.libraryBytes())) {
        const int answer = MessageBoxW(hwnd_,
                                       L"The chord library could not be written to chordsdb.bin; the file there is "
                                       L"unchanged.\nTry again?",
                                       L"Chordscope", MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDNO) return true;       // close without the new chords
        if (answer == IDCANCEL) return false;  // stay open
    }
    return true;
}

// Cases that return have dealt with the message completely; those that break go on to
// DefWindowProcW for the default treatment.
LRESULT ChordscopeWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd_, &r);
        common::win::fillSolid(reinterpret_cast<HDC>(wParam), r, kBackground);
        // The window class has no background brush, so this fill is the only one. Returning
        // nonzero tells Windows that the erasing is done.
        return 1;
    }
    case WM_PAINT: {
        common::win::PaintSession paint(hwnd_);
        paintBoard(paint.get());
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        // The tuning labels sit on the grey background.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, kBackground);
        SetDCBrushColor(dc, kBackground);
        // DC_BRUSH is a stock object that takes its colour from the device context, so no brush
        // has to be created or freed.
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID == IDC_RESULT) drawResult(item);
        else drawButton(item);
        return TRUE;
    }
    case WM_SETCURSOR:
        // Child controls pass this message to their parent first, so the handle is compared to
        // leave their cursors alone. Outside the board the default handling sets the class arrow.
        if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
            POINT p;
            GetCursorPos(&p);
            ScreenToClient(hwnd_, &p);
            if (geometry::isOverBoard(p.x, p.y)) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
        // Takes the focus from the name box, so the next key press plays the chord instead of
        // typing.
        SetFocus(hwnd_);
        pressAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        if (dragging_ && (wParam & MK_LBUTTON)) {
            const auto hit = geometry::hitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // Only a move to a different position counts, so small movements within one do not
            // repeat the note. Off the board the last position is kept.
            if (hit && !(*hit == *dragging_)) {
                session_.dragTo(*hit);
                dragging_ = hit;
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (dragging_) ReleaseCapture();  // WM_CAPTURECHANGED silences the note
        return 0;
    // The single place where a drag ends, whether the button was released or another window took
    // the capture. Emptying dragging_ first means a second message of this kind does not release
    // twice.
    case WM_CAPTURECHANGED:
        if (dragging_) {
            dragging_.reset();
            session_.release();
        }
        return 0;
    // The bars do not move by themselves: the request becomes a target pitch, the session is
    // retuned, and showTuning then sets the thumb from the result.
    case WM_HSCROLL: {
        HWND bar = reinterpret_cast<HWND>(lParam);
        for (int s = 0; s < kStringCount; ++s) {
            if (bar != tuningBars_[s]) continue;
            int target = session_.board().tuning()[s];
            switch (LOWORD(wParam)) {
            case SB_LINELEFT:
            case SB_PAGELEFT: --target; break;
            case SB_LINERIGHT:
            case SB_PAGERIGHT: ++target; break;
            case SB_THUMBPOSITION:
                // The inverse of showTuning: a thumb dropped at kTuningRange asks for the standard
                // pitch, one step further right for a semitone more.
                target = kStandardTuning[s] - kTuningRange + static_cast<short>(HIWORD(wParam));
                break;
            // Tracking messages during a thumb drag end up here, so the string is retuned only
            // when the thumb is dropped.
            default: return 0;
            }
            bool changed = false;
            // Moves one semitone at a time: from 40 to 43 takes three calls with +1. It stops
            // early if the session refuses a step, and the steps already made are kept and shown.
            while (target != session_.board().tuning()[s] &&
                   session_.retune(s, target < session_.board().tuning()[s] ? -1 : 1))
                changed = true;
            if (changed) {
                showTuning();
                showSession();
            }
        }
        return 0;
    }
    case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
    case kShowLoadWarnings:
        if (loadReport_.libraryDamaged) {
            const std::wstring text = L"chordsdb.bin is damaged: the " +
                                      std::to_wstring(session_.library().records().size()) +
                                      L" chords it really holds are listed.";
            MessageBoxW(hwnd_, text.c_str(), L"Chordscope", MB_OK | MB_ICONWARNING);
        }
        if (libraryUnreadable_) {
            MessageBoxW(hwnd_, L"chordsdb.bin could not be read; the chord list starts empty.", L"Chordscope",
                        MB_OK | MB_ICONWARNING);
        }
        if (loadReport_.optionsRepaired) {
            MessageBoxW(hwnd_, L"gcf2.dat holds settings out of range; those settings were reset to their defaults.",
                        L"Chordscope", MB_OK | MB_ICONWARNING);
        }
        return 0;
    case WM_CLOSE:
        // Returning 0 without DestroyWindow leaves the window open, which is how a cancelled save
        // stops the close.
        if (saveFilesOnClose()) DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Sees each message before it is dispatched and returns true for those it has used up. Keys
// pressed with Alt arrive as WM_SYSKEYDOWN, so they pass the first test unhandled and still open
// the menus.
bool ChordscopeWindow::filterKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return false;
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
    // Typing in the name box stays typing.
    if (msg.hwnd == nameBox_ || IsChild(nameBox_, msg.hwnd)) return false;
    if (msg.message == WM_KEYDOWN) {
        // Bit 30 is set when the key was already down, so holding a key plays the chord once. The
        // repeat is still swallowed.
        if (msg.lParam & (1 << 30)) return true;  // auto-repeat
        // BM_SETSTATE changes only the look of the button and sends no click, so the chord has to
        // be played separately.
        SendMessageW(playButton_, BM_SETSTATE, TRUE, 0);
        playChord();
    } else {
        SendMessageW(playButton_, BM_SETSTATE, FALSE, 0);
    }
    return true;
}

}  // namespace

// Runs the program until the window is gone. The window object lives on this stack frame, so it
// outlasts the message loop that calls into it.
int runChordscope(HINSTANCE instance, int show) {
    ChordscopeWindow window;
    if (!window.create(instance, show)) {
        MessageBoxW(nullptr, L"The Chordscope window could not be created.", L"Chordscope", MB_OK | MB_ICONERROR);
        return 1;
    }
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; comparing with 0 ends the loop in both
    // cases.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A key used here is not translated either, so no WM_CHAR follows it.
        if (window.filterKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace chordscope
