/*
 * Runs the metronome from start-up to exit and carries out the engine's sound and display
 * requests. run reads the two data files into the meter list and the shared record, creates the
 * window, opens the wave device and loads the sounds before it starts the engine and pumps
 * messages. Sound calls go on to MIDI, the speaker or the wave player, while display calls store a
 * value in view_ and invalidate the area showing it, so the drawing happens later. shutDown stops
 * the engine first, then gives back the devices and writes the files.
 */
#include "metronome/win/metronome_app.h"

#include "beatclock/win/metronom_callback.h"
#include "common/file_io.h"
#include "metronome/meter_file.h"
#include "metronome/settings_file.h"
#include "metronome/tempo.h"
#include "metronome/wave_files.h"
#include "resources/metronome/metronome_resource.h"

#include <algorithm>

namespace metronome::win {

namespace {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatMs = 100;

// Widens byte by byte without a code page, which is exact for ASCII, the range rescanWaveFiles
// admits.
std::wstring widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

void showProblem(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), kWindowTitle, MB_OK | MB_ICONWARNING);
}

// Clears the whole field first so that no tail of a longer old name remains, and copies at most N
// - 1 characters so that a terminator is left. With N = 8, a name of 10 characters keeps its first
// 7.
template <std::size_t N>
void storeName(char (&field)[N], const std::string& name) {
    std::fill(field, field + N, '\0');
    std::copy_n(name.begin(), std::min(name.size(), N - 1), field);
}

}  // namespace

MetronomeApp::MetronomeApp(HINSTANCE instance)
    : instance_(instance), timers_(metronom, &record_), engine_(record_, timers_, *this, *this) {}

// Members are destroyed in reverse order of declaration, waves_ before engine_, so everything is
// stopped here while all of them still exist.
MetronomeApp::~MetronomeApp() { shutDown(); }

int MetronomeApp::run(const wchar_t* commandLine, int show) {
    // The meters: created with the two defaults when the file cannot be read.
    MeterList meters;
    if (auto bytes = common::readFileBytes(kMetersFile)) {
        auto contents = decodeMeterFile(*bytes);
        meters = MeterList(std::move(contents.meters));
        if (contents.damaged)
            showProblem(nullptr, L"The irregular meters file cm.dat is damaged. The meters that could be read "
                                 L"are kept, and the file is written again when the metronome closes.");
    } else {
        meters = MeterList(defaultMeters());
        common::writeFileAtomically(kMetersFile, encodeMeterFile(meters.meters()));
    }

    // The settings record; a missing file leaves the shipped defaults.
    auto settings = common::readFileBytes(kSettingsFile, 1u << 20);
    // Keeps a missing file (no value) apart from an empty one (a span of length 0). The span
    // points into settings, which must outlive it.
    std::optional<std::span<const std::uint8_t>> image;
    if (settings) image = std::span<const std::uint8_t>(*settings);
    if (readSettings(image, record_) == SettingsSource::Damaged)
        showProblem(nullptr, L"The settings file m.dat is damaged. The metronome starts with its default "
                             L"settings.");

    if (!createWindow(show)) return 1;

    const MMRESULT waveResult = waves_.open(window_);
    // A failed open does not stop the program: the text is kept for the settings dialog, for
    // example "error 4" for result 4.
    if (waveResult != MMSYSERR_NOERROR) waveOutError_ = L"error " + std::to_wstring(waveResult);
    loadSounds();
    // Asks Windows for 1 ms timer resolution; shutDown must end it with the same value, and
    // resolutionSet_ records that it is owed.
    timeBeginPeriod(1);
    resolutionSet_ = true;

    // The meter list moves into the engine, so read it through engine_.meters() from here on. The
    // address of midiOut_ is passed because the handle changes as MIDI opens and closes.
    engine_.startUp(std::move(meters), commandLineTempo(commandLine ? commandLine : L""),
                    beatclock::win::windowField(window_), &midiOut_);
    ShowWindow(window_, show);
    UpdateWindow(window_);

    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so testing for more than 0 ends the
    // loop in both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void MetronomeApp::rescanWaveFiles() {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"*.wav", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // In a do-while, continue jumps to the condition, so the search still moves on to the
            // next file.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            std::wstring name = found.cFileName;
            // The record keeps 8-bit names: only names that read back exactly are offered.
            if (std::all_of(name.begin(), name.end(), [](wchar_t c) { return c > 31 && c < 127; }))
                names.emplace_back(name.begin(), name.end());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    waveFiles_ = waveFileList(std::move(names));
}

void MetronomeApp::loadSounds() {
    rescanWaveFiles();
    // The positions are looked up again because the rescan may have changed the list; the loads
    // below go by name, not by position.
    record_.waveDown = waveIndexFor(waveFiles_, record_.waveNameDown, record_.waveDown, 0);
    record_.waveUp = waveIndexFor(waveFiles_, record_.waveNameUp, record_.waveUp, 1);
    record_.waveGroup = waveIndexFor(waveFiles_, record_.waveNameGroup, record_.waveGroup, 2);
    waves_.load(WaveSlot::FirstBeat, widen(record_.waveNameDown));
    waves_.load(WaveSlot::OtherBeat, widen(record_.waveNameUp));
    waves_.load(WaveSlot::GroupStart, widen(record_.waveNameGroup));
    // Saved once, while the device is open: a later call would otherwise record a volume the
    // metronome had set itself, and shutDown would restore that one.
    if (waves_.isOpen() && !waveVolumeSaved_) {
        savedWaveVolume_ = waves_.volume();
        waveVolumeSaved_ = true;
    }
    waves_.load(WaveSlot::Count1, L"1.wav");
    waves_.load(WaveSlot::Count2, L"2.wav");
    waves_.load(WaveSlot::Count3, L"3.wav");
    waves_.load(WaveSlot::Count4, L"4.wav");
}

bool MetronomeApp::chooseWave(BeatKind kind, std::size_t listIndex) {
    // Nothing has changed when this returns false. A false at the end means the load failed, yet
    // the choice is in the record.
    if (listIndex >= waveFiles_.size()) return false;
    const std::string& name = waveFiles_[listIndex];
    const WaveSlot slot = kind == BeatKind::Down ? WaveSlot::FirstBeat
                          : kind == BeatKind::Up ? WaveSlot::OtherBeat
                                                 : WaveSlot::GroupStart;
    // The earlier state is put back rather than plain false, so a caller that had already
    // suspended the waves does not find them resumed.
    const bool wasSuspended = engine_.wavesSuspended();
    engine_.suspendWaves(true);
    const bool usable = waves_.load(slot, widen(name));
    engine_.suspendWaves(wasSuspended);
    const auto index = static_cast<std::uint16_t>(listIndex);
    switch (kind) {
    case BeatKind::Down:
        record_.waveDown = index;
        storeName(record_.waveNameDown, name);
        break;
    case BeatKind::Up:
        record_.waveUp = index;
        storeName(record_.waveNameUp, name);
        break;
    case BeatKind::Group:
        record_.waveGroup = index;
        storeName(record_.waveNameGroup, name);
        break;
    }
    return usable;
}

void MetronomeApp::shutDown() {
    // Makes a second call harmless, and leaves both files alone when there was never a window.
    if (shutDownDone_ || !window_) return;
    shutDownDone_ = true;
    engine_.shutDown();  // kills the clock's timer and closes MIDI; stores the tempo
    if (resolutionSet_) timeEndPeriod(1);
    resolutionSet_ = false;
    closeMidi();
    // Must come before waves_.close(), since setting the volume needs the open device.
    if (waveVolumeSaved_) waves_.setVolume(savedWaveVolume_);
    for (unsigned s = 0; s < kWaveSlotCount; ++s) waves_.unload(static_cast<WaveSlot>(s));
    waves_.close();
    common::writeFileAtomically(kMetersFile, encodeMeterFile(engine_.meters().meters()));
    // The metronome never creates its settings file: without one, nothing is saved.
    if (auto previous = common::readFileBytes(kSettingsFile, 1u << 20))
        common::writeFileAtomically(kSettingsFile, settingsFileBytes(record_, *previous));
    KillTimer(window_, kRepeatTimer);
}

// ---------------------------------------------------------------- sound

bool MetronomeApp::openMidi() {
    if (midiOut_) return true;
    if (midiOutGetNumDevs() == 0) return false;
    // The local handle keeps midiOut_, which the clock reads, null until the open has succeeded.
    HMIDIOUT handle = nullptr;
    if (midiOutOpen(&handle, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    midiOut_ = handle;
    return true;
}

void MetronomeApp::closeMidi() {
    if (!midiOut_) return;
    // The clock reads the handle through the record: it sees none before the device goes.
    HMIDIOUT handle = midiOut_;
    midiOut_ = nullptr;
    // Turns off sounding notes before the device is closed.
    midiOutReset(handle);
    midiOutClose(handle);
}

void MetronomeApp::sendMidi(std::uint32_t shortMessage) {
    if (midiOut_) midiOutShortMsg(midiOut_, shortMessage);
}

// The low word is the left channel and the high word the right: 0x0000FFFF is full left and silent
// right.
void MetronomeApp::setMidiVolume(std::uint32_t stereoPair) {
    if (midiOut_) midiOutSetVolume(midiOut_, stereoPair);
}

// Beep returns only when the tone has ended, so the caller waits for durationMs.
void MetronomeApp::beep(unsigned frequencyHz, unsigned durationMs) { Beep(frequencyHz, durationMs); }

void MetronomeApp::playWave(WaveSlot slot, std::uint32_t stereoPair) { waves_.play(slot, stereoPair); }

void MetronomeApp::stopWave(WaveSlot slot) { waves_.stop(slot); }

// ---------------------------------------------------------------- display

void MetronomeApp::invalidate(const Rect& area) {
    // Before the window exists the show calls still update view_, and the first paint picks that
    // up.
    if (!window_) return;
    RECT r{area.x, area.y, area.right(), area.bottom()};
    InvalidateRect(window_, &r, FALSE);
}

void MetronomeApp::showLight(Light light, bool lit) {
    (light == Light::Left ? view_.leftLit : view_.rightLit) = lit;
    invalidate(light == Light::Left ? leftLight() : rightLight());
}

void MetronomeApp::showCounters(unsigned bars, unsigned beat) {
    view_.bars = bars;
    view_.beat = beat;
    invalidate(barCounter());
    invalidate(beatCounter());
}

void MetronomeApp::showTempo(unsigned dial) {
    view_.dial = dial;
    invalidate(tempoLine());
    invalidate(dialArea());
}

void MetronomeApp::showSignature(unsigned pressed, const std::string& irregularLabel) {
    view_.signature = pressed;
    view_.irregularLabel = widen(irregularLabel);
    // The button pressed before has to change as well as the new one, so all five are redrawn.
    for (unsigned i = 0; i < 5; ++i) invalidate(signatureButton(i));
}

void MetronomeApp::showBeatUnit(unsigned pressed) {
    view_.unit = pressed;
    for (unsigned i = 0; i < 5; ++i) invalidate(beatUnitButton(i));
}

void MetronomeApp::showRunning(bool running) {
    view_.running = running;
    invalidate(startStopButton());
}

void MetronomeApp::showSongPlaying(bool playing) {
    view_.songPlaying = playing;
    if (HWND button = window_ ? GetDlgItem(window_, IDC_SONG_BUTTON) : nullptr) InvalidateRect(button, nullptr, FALSE);
}

void MetronomeApp::startRepeatTimer() {
    // With no callback, the ticks reach the window as WM_TIMER, about ten a second. Setting the
    // same id again restarts the timer instead of adding another.
    if (window_) SetTimer(window_, kRepeatTimer, kRepeatMs, nullptr);
}

void MetronomeApp::stopRepeatTimer() {
    if (window_) KillTimer(window_, kRepeatTimer);
}

}  // namespace metronome::win
