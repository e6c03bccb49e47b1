// Drives a running tempotrue the way a steady hand would: key hits posted to its window at exact
// times (the performance counter, not a shell's sleep), a drag of the tempo slider, and the
// benchmark of how finely the program times a hit.
//
//   tempotrue_hits hits <interval>...     one hit per interval (ms after the previous hit; the first
//                                         is ms after the start). Each hit is a key-down, a repeat of
//                                         it 30 ms later (the key held) and the key-up at 60 ms.
//                                         Exit code 3 when the machine held the poster up so that a
//                                         key-down went out more than 30 ms after its time (the hits
//                                         are all posted; their timing is not what was asked).
//   tempotrue_hits drag <x0> <y> <x1>     press at (x0, y), move to (x1, y), release
//   tempotrue_hits bench <passes>         the hit-resolution benchmark (tempotrue_bench.sh reads it)
//
// The window is found by its class and title, "Tempotrue". Exit code 0 done, 1 no window or no
// answer from it, 2 bad arguments, 3 hits posted late (above).
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <thread>
#include <vector>

#include "tempotrue/hit_timing.h"
#include "tempotrue/window_layout.h"

namespace {

constexpr WPARAM kHitKey = 'A';

HWND trainer() { return FindWindowW(L"Tempotrue", L"Tempotrue"); }

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Waits until the counter reaches due: sleeps while far from it, spins for the last milliseconds.
void waitUntil(double due) {
    for (;;) {
        const double left = due - nowMs();
        if (left <= 0) return;
        if (left > 3) Sleep(static_cast<DWORD>(left - 2));
    }
}

LPARAM keyParam(bool up, bool repeat) {
    LPARAM p = 1 | (0x1E << 16);  // one key, the scan code of A
    if (repeat || up) p |= 1 << 30;
    if (up) p |= static_cast<LPARAM>(1u << 31);
    return p;
}

constexpr double kLatePostMs = 30;

int postHits(HWND window, const std::vector<double>& intervals) {
    double due = nowMs();
    double latest = 0;
    for (const double interval : intervals) {
        due += interval;
        waitUntil(due);
        PostMessageW(window, WM_KEYDOWN, kHitKey, keyParam(false, false));
        latest = std::max(latest, nowMs() - due);
        waitUntil(due + 30);
        PostMessageW(window, WM_KEYDOWN, kHitKey, keyParam(false, true));
        waitUntil(due + 60);
        PostMessageW(window, WM_KEYUP, kHitKey, keyParam(true, false));
    }
    // Returns once the window has handled them all.
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result)) return 1;
    if (latest > kLatePostMs) {
        std::fprintf(stderr, "tempotrue_hits: a hit went out %.0f ms late\n", latest);
        return 3;
    }
    return 0;
}

int drag(HWND window, int x0, int y, int x1) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y));
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x1, y));
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) ? 0 : 1;
}

// ---------------------------------------------------------------- benchmark

// The reference: a window of this process that takes the same posted keys and times them the plain
// way (timeGetTime when the key-down is handled), on a thread of its own; it also keeps each
// message's own time.
std::atomic<DWORD> g_referenceTime{0};
std::atomic<DWORD> g_referencePostTime{0};  // the message's own time: when it was posted
std::atomic<int> g_referenceHits{0};

LRESULT CALLBACK referenceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && !(lParam & (1 << 30))) {
        g_referenceTime.store(timeGetTime());
        g_referencePostTime.store(static_cast<DWORD>(GetMessageTime()));
        g_referenceHits.fetch_add(1);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND startReference() {
    std::atomic<HWND> made{nullptr};
    std::thread([&made] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = referenceProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TempotrueBenchReference";
        RegisterClassW(&wc);
        HWND window =
            CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        made.store(window);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    }).detach();
    while (!made.load()) Sleep(1);
    return made.load();
}

// The lamp lit in the program's window, or -1 (none yet).
int litLamp(HWND window) {
    HDC dc = GetDC(window);
    int lit = -1;
    for (unsigned lamp = 0; lamp < tempotrue::kLampCount && lit < 0; ++lamp) {
        const COLORREF c = GetPixel(dc, tempotrue::lampCentreX(lamp), tempotrue::kLampCentreY);
        if (c != CLR_INVALID && std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) >= 200)
            lit = static_cast<int>(lamp);
    }
    ReleaseDC(window, dc);
    return lit;
}

// A post whose two brackets together span more than this is left out of the figures.
constexpr double kMaxUncertaintyMs = 1.0;

struct Trial {
    double actual;      // interval between the two posts, by the performance counter
    int programLamp;    // the lamp the program lit
    int referenceLamp;  // the lamp the reference's timing gives
    double referenceMeasured;
    int postTimeLamp;  // the lamp the messages' own times give
};

int bench(HWND window, int passes) {
    timeBeginPeriod(1);
    HWND reference = startReference();
    const unsigned tempo = tempotrue::kStartTempo;  // the program's tempo at start
    const std::uint32_t period = tempotrue::beatPeriodMs(tempo);
    // The early edge of the target: the shortest whole interval that lands on lamp 8.
    std::uint32_t edge = 0;
    while (!tempotrue::placeHit(edge, tempo, false).onTarget) ++edge;

    // Intended intervals from 4 ms below to 4 ms above the edge, a quarter millisecond apart, in a
    // fixed shuffled order so that a drift of the machine's load does not follow the sweep.
    std::vector<double> intervals;
    for (int p = 0; p < passes; ++p)
        for (int q = -16; q <= 16; ++q) intervals.push_back(edge - 0.5 + q * 0.25);
    std::uint32_t seed = 12345;
    for (std::size_t i = intervals.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(intervals[i - 1], intervals[seed % i]);
    }

    // The intro's lamps go dark before anything is measured.
    for (int tries = 0; litLamp(window) >= 0 && tries < 1000; ++tries) Sleep(10);

    // A first hit starts the measuring; every later one is timed from the one before. Each post to
    // the program is bracketed by two readings of the counter: a poster held up between them (a busy
    // machine) does not know when its key went, and that hit is left out of the figures.
    struct Post {
        double before, after;
    };
    const auto post = [&](Post& at) {
        at.before = nowMs();
        PostMessageW(window, WM_KEYDOWN, kHitKey, keyParam(false, false));
        at.after = nowMs();
        PostMessageW(reference, WM_KEYDOWN, kHitKey, keyParam(false, false));
    };
    std::vector<Trial> trials;
    std::vector<double> uncertainties;
    std::size_t leftOut = 0;
    Post previous{};
    waitUntil(nowMs() + 100);
    post(previous);
    Sleep(60);
    PostMessageW(window, WM_KEYUP, kHitKey, keyParam(true, false));
    for (int tries = 0; g_referenceHits.load() < 1 && tries < 1000; ++tries) Sleep(1);
    DWORD referencePrevious = g_referenceTime.load();
    DWORD postTimePrevious = g_referencePostTime.load();

    for (std::size_t i = 0; i < intervals.size(); ++i) {
        // Wait for the lamp of the key-up to go dark before the next hit.
        for (int tries = 0; litLamp(window) >= 0 && tries < 500; ++tries) Sleep(1);
        const int referenceBefore = g_referenceHits.load();
        waitUntil(previous.before + intervals[i]);
        Post current{};
        post(current);
        int lamp = -1;
        for (int tries = 0; (lamp = litLamp(window)) < 0 && tries < 1000; ++tries) Sleep(1);
        for (int tries = 0; g_referenceHits.load() == referenceBefore && tries < 1000; ++tries) Sleep(1);
        if (lamp < 0) {
            std::fprintf(stderr, "tempotrue lit no lamp for hit %zu\n", i);
            return 1;
        }
        const DWORD referenceNow = g_referenceTime.load();
        const std::uint32_t measured = referenceNow - referencePrevious;
        referencePrevious = referenceNow;
        const DWORD postTimeNow = g_referencePostTime.load();
        const std::uint32_t postInterval = postTimeNow - postTimePrevious;
        postTimePrevious = postTimeNow;
        const double uncertainty = (current.after - current.before) + (previous.after - previous.before);
        const double actual = (current.before + current.after - previous.before - previous.after) / 2;
        uncertainties.push_back(uncertainty);
        if (uncertainty <= kMaxUncertaintyMs) {
            trials.push_back({actual, lamp, static_cast<int>(tempotrue::placeHit(measured, tempo, false).lamp),
                              double(measured),
                              static_cast<int>(tempotrue::placeHit(postInterval, tempo, false).lamp)});
        } else {
            ++leftOut;
        }
        previous = current;
        waitUntil(current.after + 60);
        PostMessageW(window, WM_KEYUP, kHitKey, keyParam(true, false));
    }
    if (trials.empty()) {
        std::fprintf(stderr, "every hit was left out: the poster was held up at each one\n");
        return 1;
    }

    // The zone where a timer's verdict is mixed: from the shortest interval it put on target to the
    // longest it called early. A perfect 1 ms clock mixes only intervals within 1 ms of the edge.
    // A verdict off by more than the clock's millisecond is one on the wrong side outside that band.
    enum class Timer { Program, Reference, PostTime };
    struct Figures {
        double shortestOn = 1e9, longestEarly = -1e9;
        int wrong = 0;
    };
    const auto figures = [&](Timer timer) {
        Figures f;
        for (const auto& t : trials) {
            const int lamp = timer == Timer::Program     ? t.programLamp
                             : timer == Timer::Reference ? t.referenceLamp
                                                         : t.postTimeLamp;
            const bool on = lamp == static_cast<int>(tempotrue::kCentreLamp);
            if (on) f.shortestOn = std::min(f.shortestOn, t.actual);
            else f.longestEarly = std::max(f.longestEarly, t.actual);
            if ((on && t.actual <= edge - 1.0) || (!on && t.actual >= edge)) ++f.wrong;
        }
        return f;
    };
    const Figures program = figures(Timer::Program);
    const Figures referenceFigures = figures(Timer::Reference);
    const Figures postTime = figures(Timer::PostTime);
    int agree = 0, otherLamps = 0;
    double errorSum = 0, errorMax = 0;
    for (const auto& t : trials) {
        agree += t.programLamp == t.referenceLamp;
        otherLamps += t.programLamp != 7 && t.programLamp != 8;
        const double error = std::fabs(t.referenceMeasured - t.actual);
        errorSum += error;
        errorMax = std::max(errorMax, error);
    }
    std::sort(uncertainties.begin(), uncertainties.end());
    std::printf("uncertainty %.3f %.3f\n", uncertainties[uncertainties.size() / 2], uncertainties.back());
    std::printf("tempo %u\nperiod %u\nedge %u\ntrials %zu\nleft_out %zu\n", tempo, period, edge, trials.size(),
                leftOut);
    std::printf("program_zone %.3f %.3f %d\n", program.shortestOn, program.longestEarly, program.wrong);
    std::printf("reference_zone %.3f %.3f %d\n", referenceFigures.shortestOn, referenceFigures.longestEarly,
                referenceFigures.wrong);
    std::printf("post_time_zone %.3f %.3f %d\n", postTime.shortestOn, postTime.longestEarly, postTime.wrong);
    std::printf("agree %d\nother_lamps %d\nreference_error %.3f %.3f\n", agree, otherLamps,
                errorSum / static_cast<double>(trials.size()), errorMax);
    timeEndPeriod(1);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring command = argv[1];
    HWND window = trainer();
    if (!window) {
        std::fprintf(stderr, "no Tempotrue window\n");
        return 1;
    }
    if (command == L"hits" && argc >= 3) {
        std::vector<double> intervals;
        for (int i = 2; i < argc; ++i) intervals.push_back(std::wcstod(argv[i], nullptr));
        return postHits(window, intervals);
    }
    if (command == L"drag" && argc == 5) return drag(window, _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]));
    if (command == L"bench" && argc == 3) return bench(window, std::max(1, _wtoi(argv[2])));
    return 2;
}
