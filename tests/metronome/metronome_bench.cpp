// Beat timing of the metronome under Wine (a report, not a test): the engine drives tickdll's
// clock at 40, 120, 240 and 480 beats a minute, periodic and chained, for a minute each, while a
// plain periodic multimedia timer at the exact beat period runs beside it as the reference. Each
// beat is timed when its message reaches the window, as the program sees it.
//
//     cd dist/Metronome && wine64 path/to/metronome_bench.exe [seconds]
//
// For every run: beats counted, mean and largest beat-interval error against the nominal beat
// (60000 / bpm ms), and the drift: how far the last beat lies from the schedule the first beat
// set, scaled to 60 seconds.
#include "beatclock/metronom_callback.h"
#include "beatclock/tickdll/beat_clock_record.h"
#include "beatclock/win/winmm_ports.h"
#include "metronome/engine.h"
#include "metronome/settings_file.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr UINT kReferenceBeat = WM_APP + 1;

beatclock::BeatClockRecord gRecord;
HMIDIOUT gNoMidi = nullptr;  // the clock "sends" through a closed handle: silent, and no speaker beeps

class QuietPorts final : public metronome::EngineSound, public metronome::EngineDisplay {
public:
    bool openMidi() override { return true; }
    void closeMidi() override {}
    void sendMidi(std::uint32_t) override {}
    void setMidiVolume(std::uint32_t) override {}
    void beep(unsigned, unsigned) override {}
    void playWave(metronome::WaveSlot, std::uint32_t) override {}
    void stopWave(metronome::WaveSlot) override {}
    void showLight(metronome::Light, bool) override {}
    void showCounters(unsigned, unsigned) override {}
    void showTempo(unsigned) override {}
    void showSignature(unsigned, const std::string&) override {}
    void showBeatUnit(unsigned) override {}
    void showRunning(bool) override {}
    void showSongPlaying(bool) override {}
    void startRepeatTimer() override {}
    void stopRepeatTimer() override {}
};

struct Session {
    metronome::Engine* engine = nullptr;
    std::vector<double> clockBeats;
    std::vector<double> referenceBeats;
    LARGE_INTEGER frequency{};
};
Session gSession;

double nowMs() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(gSession.frequency.QuadPart);
}

LRESULT CALLBACK benchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == beatclock::BEAT_FIRST || message == beatclock::BEAT_OTHER) {
        if (lParam == 0) gSession.clockBeats.push_back(nowMs());
        gSession.engine->onBeatMessage(message, wParam, lParam);
        return 0;
    }
    if (message == kReferenceBeat) {
        gSession.referenceBeats.push_back(nowMs());
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CALLBACK referenceTick(UINT, UINT, DWORD_PTR window, DWORD_PTR, DWORD_PTR) {
    PostMessageW(reinterpret_cast<HWND>(window), kReferenceBeat, 0, 0);
}

struct Figures {
    std::size_t beats = 0;
    double meanError = 0, maxError = 0, driftPerMinute = 0;
};

Figures measure(const std::vector<double>& beats, double nominal) {
    Figures f;
    f.beats = beats.size();
    if (beats.size() < 3) return f;
    double sum = 0;
    for (std::size_t i = 1; i < beats.size(); ++i) {
        const double error = std::fabs(beats[i] - beats[i - 1] - nominal);
        sum += error;
        f.maxError = std::max(f.maxError, error);
    }
    f.meanError = sum / double(beats.size() - 1);
    const double span = beats.back() - beats.front();
    const double drift = span - double(beats.size() - 1) * nominal;
    f.driftPerMinute = drift * 60000.0 / span;
    return f;
}

void pump(double untilMs) {
    MSG message;
    while (nowMs() < untilMs) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    QueryPerformanceFrequency(&gSession.frequency);

    WNDCLASSW wc{};
    wc.lpfnWndProc = benchProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MetronomeBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);

    metronome::applyDefaultSettings(gRecord);
    gRecord.soundMode.store(beatclock::kSoundMidi);
    QuietPorts ports;
    beatclock::win::WinmmTimerService timers(metronom, &gRecord);
    metronome::Engine engine(gRecord, timers, ports, ports);
    gSession.engine = &engine;
    timeBeginPeriod(1);
    engine.startUp(metronome::MeterList(metronome::defaultMeters()), std::nullopt,
                   beatclock::win::windowField(window), &gNoMidi);
    engine.stop();

    struct Run {
        unsigned bpm, dial, unit;
    };
    const Run runs[] = {{40, 40, 1}, {120, 120, 1}, {240, 240, 1}, {480, 240, 2}};
    std::printf("%-5s %-9s %-9s %6s %12s %12s %14s\n", "bpm", "clock", "timer", "beats", "mean |err|", "max |err|",
                "drift/60 s");
    for (const Run& run : runs) {
        for (bool chain : {false, true}) {
            const double nominal = 60000.0 / run.bpm;
            engine.setBeatUnit(run.unit);
            engine.setDial(run.dial);
            gSession.clockBeats.clear();
            gSession.referenceBeats.clear();
            engine.start();
            if (chain) engine.pressDial(run.dial);  // the dial held: the clock re-arms itself every tick
            const UINT reference = timeSetEvent(static_cast<UINT>(nominal), 0, referenceTick,
                                                reinterpret_cast<DWORD_PTR>(window), TIME_PERIODIC);
            pump(nowMs() + seconds * 1000.0);
            timeKillEvent(reference);
            engine.stop();
            pump(nowMs() + 300);
            const unsigned period = 60000u / (gRecord.subTicksPerBeat.load() * gRecord.tempo.load());
            const Figures c = measure(gSession.clockBeats, nominal);
            const Figures r = measure(gSession.referenceBeats, nominal);
            std::printf("%-5u %-9s tick %-4u %6zu %9.3f ms %9.3f ms %11.2f ms\n", run.bpm, chain ? "chain" : "periodic",
                        period, c.beats, c.meanError, c.maxError, c.driftPerMinute);
            std::printf("%-5u %-9s reference %6zu %9.3f ms %9.3f ms %11.2f ms\n", run.bpm, "", r.beats, r.meanError,
                        r.maxError, r.driftPerMinute);
            std::fflush(stdout);
        }
    }
    engine.shutDown();
    timeEndPeriod(1);
    DestroyWindow(window);
    return 0;
}
