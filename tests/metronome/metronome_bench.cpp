// Beat timing of the metronome under Wine (a report, not a test): the engine drives tickdll's clock
// at 40, 120, 133, 240, 360 and 480 beats a minute, periodic (as after start, a release of the dial
// or a settings change) and chained (the dial held), while a plain periodic multimedia timer at the
// clock's whole-millisecond tick period, sounding every sub-ticks-per-beat ticks, runs beside it as
// the reference: what the metronome would play on that timer alone.
//
//     cd dist/Metronome && wine64 path/to/metronome_bench.exe [seconds=60]
//
// Prints one markdown table row per run (the header first). Each beat is timed by the multimedia
// clock when its message was posted (the message's time), so the figures are the clock's own and
// not the window thread's delay in a busy machine.
#include "beatclock/tickdll/beat_clock_record.h"
#include "beatclock/win/metronom_callback.h"
#include "beatclock/win/winmm_ports.h"
#include "metronome/engine.h"
#include "metronome/settings_file.h"
#include "metronome/tempo.h"
#include "tests/bench/beat_timing.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr UINT kReferenceBeat = WM_APP + 1;

beatclock::BeatClockRecord g_record;
HMIDIOUT g_noMidi = nullptr;  // the clock "sends" through a closed handle: silent, and no speaker beeps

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
};
Session g_session;

// The reference: a periodic timer that posts a beat every ticksPerBeat ticks.
struct Reference {
    HWND window = nullptr;
    UINT ticksPerBeat = 1;
    UINT ticks = 0;  // timer thread only
};

void CALLBACK referenceTick(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* reference = reinterpret_cast<Reference*>(user);
    if (reference->ticks++ % reference->ticksPerBeat == 0) PostMessageW(reference->window, kReferenceBeat, 0, 0);
}

LRESULT CALLBACK benchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == beatclock::BEAT_FIRST || message == beatclock::BEAT_OTHER) {
        if (lParam == 0) g_session.clockBeats.push_back(double(GetMessageTime()));
        g_session.engine->onBeatMessage(message, wParam, lParam);
        return 0;
    }
    if (message == kReferenceBeat) {
        g_session.referenceBeats.push_back(double(GetMessageTime()));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void pump(DWORD forMs) {
    const DWORD end = timeGetTime() + forMs;
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        const auto left = static_cast<LONG>(end - timeGetTime());
        if (left <= 0) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;

    WNDCLASSW wc{};
    wc.lpfnWndProc = benchProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MetronomeBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);

    metronome::applyDefaultSettings(g_record);
    g_record.soundMode.store(beatclock::kSoundMidi);
    QuietPorts ports;
    beatclock::win::WinmmTimerService timers(metronom, &g_record);
    metronome::Engine engine(g_record, timers, ports, ports);
    g_session.engine = &engine;
    timeBeginPeriod(1);
    engine.startUp(metronome::MeterList(metronome::defaultMeters()), std::nullopt, beatclock::win::windowField(window),
                   &g_noMidi);
    engine.stop();

    struct Run {
        unsigned bpm, dial, unit;
    };
    const Run runs[] = {{40, 40, 1}, {120, 120, 1}, {133, 133, 1}, {240, 240, 1}, {360, 360, 1}, {480, 240, 2}};
    std::puts(bench::markdownRow({"beats/min", "mode", "tick period", "beats", "mean abs error", "p99", "max",
                                  "drift after 60 s", "reference mean", "reference p99", "reference max",
                                  "reference drift after 60 s", "mean error ratio", "max error ratio"})
                  .c_str());
    std::puts("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|");
    std::fflush(stdout);
    for (const Run& run : runs) {
        for (bool chain : {false, true}) {
            const double idealMs = 60000.0 / run.bpm;
            engine.setBeatUnit(run.unit);
            engine.setDial(run.dial);
            g_session.clockBeats.clear();
            g_session.referenceBeats.clear();
            const unsigned period = metronome::periodFor(g_record.tempo.load());
            Reference reference{window, metronome::subTicksFor(g_record.tempo.load())};
            engine.start();
            if (chain) engine.pressDial(run.dial);  // the dial held: the clock follows the tempo every tick
            const UINT referenceId = timeSetEvent(period, 0, referenceTick, reinterpret_cast<DWORD_PTR>(&reference),
                                                  TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
            pump(static_cast<DWORD>(seconds * 1000.0));
            timeKillEvent(referenceId);
            engine.stop();
            pump(300);
            const bench::BeatFigures c = bench::beatFigures(g_session.clockBeats, idealMs);
            const bench::BeatFigures r = bench::beatFigures(g_session.referenceBeats, idealMs);
            std::puts(bench::markdownRow(
                          {std::to_string(run.bpm), chain ? "chain" : "periodic", std::to_string(period) + " ms",
                           std::to_string(c.beats), bench::ms(c.meanAbsError), bench::ms(c.p99AbsError),
                           bench::ms(c.maxAbsError), bench::ms(c.driftPer60s), bench::ms(r.meanAbsError),
                           bench::ms(r.p99AbsError), bench::ms(r.maxAbsError), bench::ms(r.driftPer60s),
                           bench::ratio(c.meanAbsError, r.meanAbsError), bench::ratio(c.maxAbsError, r.maxAbsError)})
                          .c_str());
            std::fflush(stdout);
        }
    }
    engine.shutDown();
    timeEndPeriod(1);
    DestroyWindow(window);
    return 0;
}
