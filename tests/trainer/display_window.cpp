// A window that shows the ear trainer's main screen through the display's own entry points, for the
// whole-program tests of the display: it paints with paintMainScreen, answers the mouse on the
// surfaces with surfacePress / surfaceMove / surfaceRelease, and switches drills, input modes and
// levels with the notebook tabs, the input icons and the level strip as the trainer does.
//
//     display_window.exe [melody|rhythm|intervals|chords] [piano|guitar|mic|notation|name|drum]
//                        [flats] [nowavein] [test] [score] [level=N] [midi] [pattern] [read] [greeting]
//     display_window.exe splash
//
// "splash" shows the trainer's splash box and keeps it, with no other window, so it can be looked
// at; "splash" is written to the log once it is drawn.
//
// Notes it is asked to sound and the answers it is given are written, one per line, to
// display_window.log in the current folder ("on 60", "off 60", "answer 60"), so a test script can
// read what a click did; so are the rhythm panel's events ("tempo 120", "tempo 120 released",
// "velocity 90", "metronome on", "beats 5", "tap"). The palette comes from pal.bin in the current
// folder.
//
// The rhythm drill's panel: "midi" lets the "Metronome" button switch (as with MIDI output),
// "pattern" puts pattern markers and marks on the tap line once, "read" shows the READ box with
// them. Keys stand in for the beat clock and for a drag the driver cannot make: H down and up is
// a drum hit and its release; D posts a left press on the tempo thumb, a move 20 pixels up with
// the button held, and the release.
#include "trainer/display/note_names.h"
#include "trainer/display/win/greeting_paint.h"
#include "trainer/display/win/main_screen_paint.h"
#include "trainer/display/win/name_buttons_paint.h"
#include "trainer/display/win/rhythm_panel_input.h"
#include "trainer/display/win/rhythm_panel_paint.h"
#include "trainer/display/win/rhythm_writer_paint.h"
#include "trainer/display/win/splash.h"
#include "trainer/display/win/staff_paint.h"
#include "trainer/display/win/surface_input.h"

#include "common/win/gdi_guard.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace td = trainer::display;

namespace {

constexpr wchar_t kTitle[] = L"Aurelon display test";

class LogSounder : public td::NoteSounder {
public:
    void startNote(int midi) override { write("on " + std::to_string(midi)); }
    void stopNote(int midi) override { write("off " + std::to_string(midi)); }
    void write(const std::string& line) {
        std::ofstream out("display_window.log", std::ios::app);
        out << line << "\n";
    }
};

struct App {
    td::DisplayState display;
    td::DrillAreaView area;
    std::array<td::InputMode, 5> modes{td::InputMode::Piano, td::InputMode::Piano, td::kDrum, td::InputMode::Piano,
                                       td::InputMode::Piano};
    bool testRunning = false;
    bool scorePanel = false;
    std::uint32_t intervalMask = 0x0FFF;
    std::uint32_t chordMask = 0x0000000F;
    std::uint32_t melodyMask = 0x0AB5;  // C major
    LogSounder sounder;
    std::vector<std::string> answers;
    // The rhythm panel's clock, as far as this window keeps one.
    bool useMidi = false;
    bool metronomeOn = false;
    int beatsPerBar = 4;
    bool pattern = false;
    bool patternDrawn = false;
    bool readBox = false;
    bool greeting = false;  // the first paint's greeting over the instruction strip
    int drumNote = 0;
} app;

td::InputMode parseMode(const std::wstring& w) {
    if (w == L"guitar") return td::InputMode::Guitar;
    if (w == L"mic") return td::InputMode::Microphone;
    if (w == L"notation") return td::InputMode::Notation;
    if (w == L"name") return td::InputMode::Name;
    return td::InputMode::Piano;  // piano, drum
}

// What each drill and mode shows: fixed contents, so the tests know where to look.
void fillArea() {
    auto& a = app.area;
    a.mode = app.modes[static_cast<std::size_t>(a.drill)];
    a.testRunning = app.testRunning;
    a.createTask = a.drill == td::Drill::Intervals;  // melodic intervals
    a.title = a.drill == td::Drill::Intervals ? "Sing or play the second note of a Perfect fourth"
              : a.drill == td::Drill::Chords  ? "Which chord was it?"
                                              : "";
    a.expectedNotes = a.drill == td::Drill::Melody ? 4 : a.drill == td::Drill::Intervals ? 2 : 3;
    a.markers =
        a.mode == td::InputMode::Piano || a.mode == td::InputMode::Guitar ? std::vector<int>{60} : std::vector<int>{};
    a.hints = a.drill == td::Drill::Melody && a.level >= 4 ? std::vector<int>{48, 50, 52, 53, 55, 57, 59}
                                                           : std::vector<int>{};
    a.placeholders = td::notationPlaceholderCount(a.drill, 4, 3);
    a.givenPitches = a.drill == td::Drill::Intervals ? std::vector<int>{55} : std::vector<int>{};
    a.names.melodyKey = 1;
    a.names.accidentals = a.accidentals;
    a.names.selection = a.drill == td::Drill::Melody      ? app.melodyMask
                        : a.drill == td::Drill::Intervals ? app.intervalMask
                                                          : app.chordMask;
    static const char* kChords[td::kChordNameCount] = {
        "Major", "Minor",  "Dim",  "Aug",  "Sus4",    "Sus2", "7",
        "Maj7",  "m7",     "m7b5", "Dim7", "6",       "m6",   "9",
        "Maj9",  "m9",     "11",   "13",   "7sus4",   "Add9", "mAdd9",
        "7#5",   "7b5",    "7b9",  "7#9",  "m(Maj7)", "6/9",  "Dominant seventh flat nine",
        "Power", "Octaves"};
    for (int i = 0; i < td::kChordNameCount; ++i) a.names.chordNames[static_cast<std::size_t>(i)] = kChords[i];
    a.beatsPerBar = app.beatsPerBar;
    a.rhythm.metronomeOn = app.metronomeOn;
    a.rhythm.readBox = app.readBox;
    a.writtenUnits = a.drill == td::Drill::Rhythm ? std::vector<int>{0, 1, 16} : std::vector<int>{};
    if (a.drill == td::Drill::Rhythm) app.display.unitMarks = 0x00030007;
    td::followInputSurface(app.display, a.drill, a.mode);
    app.display.notation.notationAnswerOpen = a.mode == td::InputMode::Notation;
}

td::RhythmPanelContext panelContext() {
    td::RhythmPanelContext c;
    c.mode = app.area.mode;
    c.midiOutput = app.useMidi;
    c.metronomeOn = app.metronomeOn;
    c.beatsPerBar = app.beatsPerBar;
    return c;
}

// What the trainer would hand to the beat clock; here it is written to the log.
void applyPanelEvent(const td::RhythmPanelEvent& e) {
    switch (e.kind) {
    case td::RhythmPanelEvent::Kind::Tempo:
        app.sounder.write("tempo " + std::to_string(e.value) + (e.released ? " released" : ""));
        break;
    case td::RhythmPanelEvent::Kind::ClickVelocity:
        app.sounder.write("velocity " + std::to_string(e.value) + (e.released ? " released" : ""));
        break;
    case td::RhythmPanelEvent::Kind::Metronome:
        app.metronomeOn = e.on;
        app.sounder.write(e.on ? "metronome on" : "metronome off");
        break;
    case td::RhythmPanelEvent::Kind::Beats:
        app.beatsPerBar = e.value;
        app.sounder.write("beats " + std::to_string(e.value));
        break;
    case td::RhythmPanelEvent::Kind::None: break;
    }
}

td::SurfaceContext context() {
    td::SurfaceContext c;
    c.drill = app.area.drill;
    c.mode = app.area.mode;
    c.accidentals = app.area.accidentals;
    c.notation = {app.area.drill, app.area.drill == td::Drill::Intervals, 0, app.area.accidentals, true};
    return c;
}

void paint(HDC dc) {
    fillArea();
    td::MainScreenView view;
    view.area = app.area;
    view.testLabelRed = app.testRunning;
    view.slideInstruction = false;
    td::paintMainScreen(dc, app.display, view);
    if (app.pattern && !app.patternDrawn && app.area.drill == td::Drill::Rhythm &&
        app.area.mode != td::InputMode::Notation) {
        // four beats of 12 ticks, 9 pixels a tick: a quarter, two eighths, a quarter, four sixteenths
        std::string steps(48, 'o');
        for (const int s : {0, 12, 18, 24, 36, 39, 42, 45}) steps[static_cast<std::size_t>(s)] = 'l';
        td::drawPatternMarkers(dc, app.display, steps, 48, 432 / 48);
        if (app.readBox) {
            const int units[] = {0, 1, 0, 2};
            td::drawReadBox(dc, app.display, app.beatsPerBar, units);
        }
        td::drawTapMark(dc, app.display, 200);
        td::drawTapMark(dc, app.display, 700);  // past the end: drawn at 578
        const int evaluation[] = {150, 330};
        td::drawEvaluationMarks(dc, app.display, evaluation);
        app.patternDrawn = true;
    }
    for (std::size_t k = 0; k < app.answers.size(); ++k)
        td::drawAnswerName(dc, app.display, static_cast<int>(k), app.answers[k]);
    if (app.greeting) td::drawGreeting(td::Painter(dc, app.display.colours), true);
    if (app.scorePanel) {
        td::ScorePanelView score;
        score.correct = {2, 5, 0, 7, 1};
        score.wrong = {1, 0, 3, 2, 0};
        score.lastTestLevels = {3, 2, 4, 3, 5};
        score.melodyNames = {"C", "E", "G", "C"};
        td::drawScorePanel(dc, app.display, score);
    }
}

void redraw(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

void press(HWND window, int x, int y, td::MouseButton button) {
    common::win::ClientDC dc(window);
    if (app.scorePanel) {
        if (td::scorePanelLayout().continueButton.contains(x, y)) {
            app.scorePanel = false;
            redraw(window);
        }
        return;
    }
    if (button == td::MouseButton::Left) {
        if (auto b = td::leftButtonAt(x, y)) {
            td::drawLeftButton(dc.get(), app.display, *b, true, app.testRunning);
            app.display.pressedButton = *b;
            return;
        }
        if (auto drill = td::drillTabAt(x, y)) {
            app.area.drill = *drill;
            app.answers.clear();
            redraw(window);
            return;
        }
        if (auto level = td::levelAt(x, y)) {
            app.area.level = *level;
            redraw(window);
            return;
        }
        if (auto mode = td::inputIconAt(app.area.drill, x, y)) {
            if (*mode == td::InputMode::Microphone && !app.area.waveInPresent) return;
            app.modes[static_cast<std::size_t>(app.area.drill)] = *mode;
            app.answers.clear();
            redraw(window);
            return;
        }
        if (app.area.mode == td::InputMode::Name) {
            if (auto control = td::selectionControlAt(app.area.drill, x, y)) {
                auto& mask = app.area.drill == td::Drill::Melody      ? app.melodyMask
                             : app.area.drill == td::Drill::Intervals ? app.intervalMask
                                                                      : app.chordMask;
                mask = td::applySelectionPress(mask, td::nameItemCount(app.area.drill), *control, app.testRunning);
                fillArea();
                const td::Painter p(dc.get(), app.display.colours);
                td::drawNameSelection(p, app.area.drill, app.area.names);
                return;
            }
        }
        if (app.area.drill == td::Drill::Rhythm) {
            const auto e = td::rhythmPanelPress(dc.get(), app.display, panelContext(), x, y);
            applyPanelEvent(e);
            if (e.handled) return;
            if (app.area.mode == td::kDrum && td::kDrumPicture.contains(x, y)) {
                app.sounder.write("tap");  // the trainer takes a click on the drum as a tap
                return;
            }
        }
        if (app.area.drill == td::Drill::Rhythm && app.area.mode == td::InputMode::Notation) {
            if (auto unit = td::rhythmUnitCheckBoxAt(x, y)) {
                app.display.unitMarks = td::toggleUnitMark(app.display.unitMarks, *unit, app.testRunning);
                const td::Painter p(dc.get(), app.display.colours);
                td::drawRhythmUnitButton(p, *unit, td::unitMarked(app.display.unitMarks, *unit));
                return;
            }
        }
    }
    const auto result = td::surfacePress(dc.get(), app.display, context(), x, y, button, app.sounder);
    if (result.submitPitch) {
        app.sounder.write("answer " + std::to_string(*result.submitPitch));
        app.answers.push_back(td::pitchClassName(*result.submitPitch, app.area.accidentals));
        td::drawAnswerName(dc.get(), app.display, static_cast<int>(app.answers.size()) - 1, app.answers.back());
    }
}

void release(HWND window, int x, int y, td::MouseButton button) {
    common::win::ClientDC dc(window);
    if (app.display.pressedButton && button == td::MouseButton::Left) {
        const auto b = *app.display.pressedButton;
        app.display.pressedButton.reset();
        td::drawLeftButton(dc.get(), app.display, b, false, app.testRunning);
        if (td::leftButtonAt(x, y) == b) {
            if (b == td::LeftButton::Show) {
                app.scorePanel = true;
                redraw(window);
            } else if (b == td::LeftButton::Test) {
                app.testRunning = !app.testRunning;
                redraw(window);
            }
        }
        return;
    }
    if (app.area.drill == td::Drill::Rhythm && button == td::MouseButton::Left) {
        const auto e = td::rhythmPanelRelease(dc.get(), app.display, panelContext(), x, y);
        applyPanelEvent(e);
        if (e.handled) return;
    }
    td::surfaceRelease(dc.get(), app.display, context(), x, y, button, app.sounder);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    switch (message) {
    case WM_PAINT: {
        common::win::PaintSession session(window);
        paint(session.get());
        return 0;
    }
    case WM_LBUTTONDOWN: press(window, x, y, td::MouseButton::Left); return 0;
    case WM_RBUTTONDOWN: press(window, x, y, td::MouseButton::Right); return 0;
    case WM_LBUTTONUP: release(window, x, y, td::MouseButton::Left); return 0;
    case WM_RBUTTONUP: release(window, x, y, td::MouseButton::Right); return 0;
    case WM_MOUSEMOVE: {
        if (app.scorePanel) return 0;
        common::win::ClientDC dc(window);
        if ((wParam & MK_LBUTTON) && td::pointerAtEdge(td::kClientRect, x, y)) {
            release(window, x, y, td::MouseButton::Left);
            return 0;
        }
        if ((wParam & MK_LBUTTON) && app.area.drill == td::Drill::Rhythm) {
            const auto e = td::rhythmPanelDrag(dc.get(), app.display, panelContext(), x, y);
            applyPanelEvent(e);
            if (e.handled) return 0;
        }
        td::setCursor(td::surfaceMove(dc.get(), app.display, context(), x, y, app.sounder));
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == 'H' && app.area.drill == td::Drill::Rhythm && app.area.mode == td::kDrum) {
            common::win::ClientDC dc(window);
            td::drawDrumHit(dc.get(), app.display, app.drumNote++);
        } else if (wParam == 'D') {
            const td::Rect thumb = app.display.rhythmPanel.tempo.thumb();
            const int grabX = thumb.left + 4, grabY = thumb.top + 10;
            PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grabX, grabY));
            PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grabX, grabY - 20));
            PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(grabX, grabY - 20));
        }
        return 0;
    case WM_KEYUP:
        if (wParam == 'H' && app.area.drill == td::Drill::Rhythm && app.area.mode == td::kDrum) {
            common::win::ClientDC dc(window);
            td::drawDrumRelease(dc.get(), app.display);
        }
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) return TRUE;  // the mouse move sets it
        break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<std::uint8_t> readPalBin() {
    std::ifstream in("pal.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    app.area.drill = td::Drill::Melody;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"melody") app.area.drill = td::Drill::Melody;
        else if (arg == L"rhythm") app.area.drill = td::Drill::Rhythm;
        else if (arg == L"intervals") app.area.drill = td::Drill::Intervals;
        else if (arg == L"chords") app.area.drill = td::Drill::Chords;
        else if (arg == L"flats") app.area.accidentals = td::Accidentals::Flats;
        else if (arg == L"nowavein") app.area.waveInPresent = false;
        else if (arg == L"test") app.testRunning = true;
        else if (arg == L"score") app.scorePanel = true;
        else if (arg == L"midi") app.useMidi = true;
        else if (arg == L"pattern") app.pattern = true;
        else if (arg == L"read") app.readBox = true;
        else if (arg == L"greeting") app.greeting = true;
        else if (arg.rfind(L"level=", 0) == 0) app.area.level = _wtoi(arg.c_str() + 6);
        else app.modes[static_cast<std::size_t>(app.area.drill)] = parseMode(arg);
    }
    const bool splash = argc == 2 && std::wstring(argv[1]) == L"splash";
    LocalFree(argv);
    if (splash) {
        std::remove("display_window.log");
        const td::SplashBox box;
        if (FILE* log = std::fopen("display_window.log", "a")) {
            std::fputs("splash\n", log);
            std::fclose(log);
        }
        MSG message;  // the box stays until the test ends the program
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        return 0;
    }
    app.display.loadPalette(readPalBin());
    td::startRhythmPanel(app.display.rhythmPanel, 90);
    std::remove("display_window.log");

    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kTitle;
    wc.hCursor = nullptr;
    RegisterClassW(&wc);
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, td::kClientWidth, td::kClientHeight};
    AdjustWindowRect(&outer, style, FALSE);
    HWND window = CreateWindowW(kTitle, kTitle, style, 20, 20, outer.right - outer.left, outer.bottom - outer.top,
                                nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
