// Beat timing of the two clock DLLs against a plain periodic multimedia timer (a report, not a test).
//
//   beatclock_bench.exe [seconds=60] [filter]        (run with dist/ as the current folder)
//
// For each configuration the clock runs side by side with a reference: a periodic timer of the
// period the program would arm, posting a message every beat (every 24 ticks for the drill clock).
// The window thread stamps every beat message as it arrives (QueryPerformanceCounter) and reports,
// against the ideal beat period 60000 / tempo ms: the mean, standard deviation and worst error of
// the intervals between successive beats, and the drift of the last beat after `seconds`.
//
// Metronome clock (tickdll): 40, 120, 240 and 480 beats a minute in quarters (tempo = bpm) and in
// sixteenths (tempo = 4 x bpm), sub-ticks per beat as the metronome chooses them, periodic and
// chained. Beats are the sounding BEAT_FIRST / BEAT_OTHER messages.
// Drill clock (AUDLL): the trainer's period 5000 / tempo ms; a one-beat bar with a one-note pattern
// that the window thread hands back after every end, so a note starts every second beat.
#include <windows.h>
#include <mmsystem.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beatclock/audll/drill_clock_control.h"
#include "beatclock/tickdll/metronome_clock_control.h"
#include "beatclock/win/winmm_ports.h"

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

double nowMs() {
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Stats {
    std::size_t beats = 0;
    double mean = 0, sd = 0, worst = 0, drift = 0;
};

Stats analyse(const std::vector<double>& times, double idealMs) {
    Stats s;
    s.beats = times.size();
    if (times.size() < 3) return s;
    std::vector<double> errors;
    for (std::size_t i = 1; i < times.size(); ++i) errors.push_back(times[i] - times[i - 1] - idealMs);
    for (double e : errors) s.mean += e;
    s.mean /= static_cast<double>(errors.size());
    for (double e : errors) {
        s.sd += (e - s.mean) * (e - s.mean);
        s.worst = std::fmax(s.worst, std::fabs(e));
    }
    s.sd = std::sqrt(s.sd / static_cast<double>(errors.size()));
    s.drift = times.back() - times.front() - static_cast<double>(times.size() - 1) * idealMs;
    return s;
}

struct Config {
    std::string name;
    bool drill = false;
    bool chain = false;
    std::uint16_t tempo = 0;   // the clock's tempo field (beats a minute of the beat unit)
    std::uint16_t subTicks = 0;
    double beatMs = 0;         // ideal interval between the beat messages measured
    std::uint32_t periodMs = 0;
    UINT ticksPerBeat = 0;     // ticks between measured messages
};

std::uint16_t metronomeSubTicks(std::uint32_t tempo) {
    return tempo < 60 ? 8 : tempo < 120 ? 6 : tempo < 240 ? 4 : 2;
}

std::vector<Config> configs() {
    std::vector<Config> all;
    for (bool chain : {false, true})
        for (int unit : {1, 4})
            for (int bpm : {40, 120, 240, 480}) {
                Config c;
                c.chain = chain;
                c.tempo = static_cast<std::uint16_t>(bpm * unit);
                c.subTicks = metronomeSubTicks(c.tempo);
                c.beatMs = 60000.0 / c.tempo;
                c.periodMs = 60000u / (c.subTicks * c.tempo);
                c.ticksPerBeat = c.subTicks;
                c.name = std::string("tickdll ") + (chain ? "chain   " : "periodic") + (unit == 1 ? " q   " : " 16th") +
                         " bpm " + std::to_string(bpm);
                all.push_back(c);
            }
    for (int tempo : {40, 70, 120, 200}) {
        Config c;
        c.drill = true;
        c.tempo = static_cast<std::uint16_t>(tempo);
        c.beatMs = 2 * 60000.0 / tempo;  // a note every second beat
        c.periodMs = drillTickPeriodMs(c.tempo);
        c.ticksPerBeat = 2 * kTicksPerBeat;
        c.name = "AUDLL   periodic q    bpm " + std::to_string(tempo);
        all.push_back(c);
    }
    return all;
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

void printRow(const char* who, const Stats& s) {
    std::printf("    %-9s beats %5zu  interval error mean %+7.3f sd %6.3f worst %7.3f ms  drift %+9.2f ms\n", who,
                s.beats, s.mean, s.sd, s.worst, s.drift);
}

void run(const Config& c, DWORD seconds, HWND window, LPTIMECALLBACK drillClock, LPTIMECALLBACK metronomeClock) {
    BeatBlock block{};
    BeatClockRecord record{};
    HMIDIOUT noDevice = nullptr;
    Reference reference;
    reference.ticksPerBeat = c.ticksPerBeat;
    reference.window = window;

    win::WinmmTimerService drillTimers(drillClock, &block);
    win::WinmmTimerService metronomeTimers(metronomeClock, &record);
    if (c.drill) {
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
    } else {
        record.midiOutRef.store(&noDevice);
        record.soundMode.store(kSoundWave);
        record.noteOnStatus.store(153);
        record.beatsPerBar.store(4);
        record.tempo.store(c.tempo);
        record.subTicksPerBeat.store(c.subTicks);
        record.notifyWindow.store(win::windowField(window));
    }

    std::vector<double> clockTimes, referenceTimes;
    const UINT referenceId = timeSetEvent(c.periodMs, 0, referenceTick, reinterpret_cast<DWORD_PTR>(&reference),
                                          TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    const bool started = c.drill ? startDrillClock(block, drillTimers, c.periodMs)
                                 : startMetronomeClock(record, metronomeTimers, c.chain);
    if (!started || referenceId == 0) {
        std::printf("%s: could not arm the timers\n", c.name.c_str());
        return;
    }
    const double end = nowMs() + seconds * 1000.0;
    for (double now = nowMs(); now < end; now = nowMs()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now) + 1, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            const double at = nowMs();
            if (at >= end) break;
            if (msg.message == kReferenceBeat) {
                referenceTimes.push_back(at);
            } else if (msg.message == kMsgPatternNoteStarted) {
                clockTimes.push_back(at);
            } else if (msg.message == kMsgPatternEnded) {  // hand the pattern back for the next bar
                block.step.store(0);
                block.eventIndex.store(0);
                block.mode.store(kModePlayPattern);
            } else if ((msg.message == BEAT_FIRST || msg.message == BEAT_OTHER) && msg.lParam == 0) {
                clockTimes.push_back(at);
            } else {
                DispatchMessageW(&msg);
            }
        }
    }
    timeKillEvent(referenceId);
    if (c.drill)
        stopDrillClock(block, drillTimers);
    else
        stopMetronomeClock(record, metronomeTimers);
    Sleep(50);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}

    const double armedBeat = static_cast<double>(c.periodMs) * c.ticksPerBeat;
    std::printf("%s  tempo %u  ticks/beat %u  period %u ms  ideal interval %.3f ms (whole-ms period: %.0f ms, %+.3f)\n",
                c.name.c_str(), c.tempo, c.drill ? kTicksPerBeat : c.subTicks, c.periodMs, c.beatMs, armedBeat,
                armedBeat - c.beatMs);
    printRow("clock", analyse(clockTimes, c.beatMs));
    printRow("reference", analyse(referenceTimes, c.beatMs));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 60;
    const std::string filter = argc > 2 ? argv[2] : "";

    LPTIMECALLBACK drillClock = loadMetronom(nullptr, L"AUDLL.dll");
    LPTIMECALLBACK metronomeClock = loadMetronom(L"Metronome", L"tickdll.dll");
    if (drillClock == nullptr || metronomeClock == nullptr) {
        std::printf("run from dist/: AUDLL.dll and Metronome\\tickdll.dll are needed\n");
        return 1;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BeatClockBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"beat clock bench", 0, 0, 0, 0, 0,
                                  HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    timeBeginPeriod(1);
    std::printf("beat timing over %lu s; errors are measured against the ideal beat 60000 / tempo ms\n",
                static_cast<unsigned long>(seconds));
    for (const Config& c : configs())
        if (filter.empty() || c.name.find(filter) != std::string::npos) run(c, seconds, window, drillClock, metronomeClock);
    timeEndPeriod(1);
    DestroyWindow(window);
    return 0;
}
