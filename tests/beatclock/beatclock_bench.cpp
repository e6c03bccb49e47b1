// Beat timing of the drill clock AUDLL under Wine (a report, not a test), against a plain periodic
// multimedia timer of the same period beside it as the reference. (The metronome's clock, tickdll,
// is measured as the metronome drives it: tests/metronome/metronome_bench.cpp.)
//
//   cd dist && wine64 path/to/beatclock_bench.exe [seconds=60]
//
// The trainer arms the clock at 5000 / tempo ms, a beat being 12 ticks. The pattern is a one-beat
// bar with one note, which the window thread hands back after every end, so a note starts every
// second beat; its message (1471) is the beat timed. The reference posts every 24 ticks. Beats are
// timed by the multimedia clock when their message was posted (the message's time). Prints one
// markdown table row per tempo (the header first).
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beatclock/audll/drill_clock_control.h"
#include "beatclock/win/winmm_ports.h"
#include "tests/bench/beat_timing.h"

namespace {

using namespace beatclock;

constexpr UINT kReferenceBeat = WM_APP + 1;

struct Reference {
    UINT ticksPerBeat = 1;
    UINT ticks = 0;  // timer thread only
    HWND window = nullptr;
};

void CALLBACK referenceTick(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* ref = reinterpret_cast<Reference*>(user);
    if (ref->ticks++ % ref->ticksPerBeat == 0) PostMessageW(ref->window, kReferenceBeat, 0, 0);
}

LPTIMECALLBACK loadMetronom(const wchar_t* folder, const wchar_t* dll) {
    if (folder != nullptr) {
        wchar_t full[MAX_PATH];
        GetFullPathNameW(folder, MAX_PATH, full, nullptr);
        SetDllDirectoryW(full);
    }
    HMODULE module = LoadLibraryW(dll);
    SetDllDirectoryW(nullptr);
    return module ? reinterpret_cast<LPTIMECALLBACK>(reinterpret_cast<void*>(GetProcAddress(module, "metronom")))
                  : nullptr;
}

void run(std::uint16_t tempo, DWORD seconds, HWND window, LPTIMECALLBACK drillClock) {
    BeatBlock block{};
    HMIDIOUT noDevice = nullptr;
    const std::uint32_t period = drillTickPeriodMs(tempo);
    const double idealMs = 2 * 60000.0 / tempo;  // a note every second beat
    Reference reference;
    reference.ticksPerBeat = 2 * kTicksPerBeat;
    reference.window = window;

    win::WinmmTimerService drillTimers(drillClock, &block);
    storeSteps(block, "looooooooooo");
    block.patternLength.store(12);
    block.midiOut.store(&noDevice);
    block.useMidi.store(1);
    block.mode.store(kModePlayPattern);
    block.metronomeOn.store(1);
    block.beatsPerBar.store(1);
    block.notesFixed.store(1);
    block.patternStatus.store(153);
    block.clickStatus.store(153);
    block.notifyWindow.store(win::windowField(window));

    std::vector<double> clockTimes, referenceTimes;
    const UINT referenceId = timeSetEvent(period, 0, referenceTick, reinterpret_cast<DWORD_PTR>(&reference),
                                          TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    if (!startDrillClock(block, drillTimers, period) || referenceId == 0) {
        std::printf("| %u | could not arm the timers |\n", static_cast<unsigned>(tempo));
        return;
    }
    const DWORD end = timeGetTime() + seconds * 1000;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == kReferenceBeat) {
                referenceTimes.push_back(double(msg.time));
            } else if (msg.message == kMsgPatternNoteStarted) {
                clockTimes.push_back(double(msg.time));
            } else if (msg.message == kMsgPatternEnded) {  // hand the pattern back for the next bar
                block.step.store(0);
                block.eventIndex.store(0);
                block.mode.store(kModePlayPattern);
            } else {
                DispatchMessageW(&msg);
            }
        }
        const auto left = static_cast<LONG>(end - timeGetTime());
        if (left <= 0) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
    }
    timeKillEvent(referenceId);
    stopDrillClock(block, drillTimers);
    Sleep(50);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }

    const bench::BeatFigures c = bench::beatFigures(clockTimes, idealMs);
    const bench::BeatFigures r = bench::beatFigures(referenceTimes, idealMs);
    std::puts(
        bench::markdownRow({std::to_string(tempo), std::to_string(period) + " ms", std::to_string(c.beats),
                            bench::ms(c.meanAbsError), bench::ms(c.p99AbsError), bench::ms(c.maxAbsError),
                            bench::ms(c.driftPer60s), bench::ms(r.meanAbsError), bench::ms(r.p99AbsError),
                            bench::ms(r.maxAbsError), bench::ms(r.driftPer60s),
                            bench::ratio(c.meanAbsError, r.meanAbsError), bench::ratio(c.maxAbsError, r.maxAbsError)})
            .c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 60;

    LPTIMECALLBACK drillClock = loadMetronom(nullptr, L"AUDLL.dll");
    if (drillClock == nullptr) {
        std::printf("run from dist/: AUDLL.dll is needed\n");
        return 1;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BeatClockBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"beat clock bench", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  wc.hInstance, nullptr);
    timeBeginPeriod(1);
    std::puts(bench::markdownRow({"beats/min", "tick period", "notes", "mean abs error", "p99", "max",
                                  "drift after 60 s", "reference mean", "reference p99", "reference max",
                                  "reference drift after 60 s", "mean error ratio", "max error ratio"})
                  .c_str());
    std::puts("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|");
    std::fflush(stdout);
    for (unsigned tempo : {40u, 120u, 133u, 240u, 360u, 480u})
        run(static_cast<std::uint16_t>(tempo), seconds, window, drillClock);
    timeEndPeriod(1);
    DestroyWindow(window);
    return 0;
}
