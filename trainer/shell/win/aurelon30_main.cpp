// aurelon30: the ear trainer's entry. Start-up runs in this order: random seed, state allocation,
// the initialiser (files and settings, MIDI-out devices, scale library, device messages), window
// class, window, show; the first paint finishes the device set-up. The trainer reads and writes
// its files in its working folder.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <filesystem>
#include <memory>
#include <new>

#include "common/win/wide_text.h"
#include "common/win/window_binding.h"
#include "trainer/display/win/display_hooks.h"
#include "trainer/shell/menu_ids.h"
#include "trainer/shell/win/trainer_program.h"

#include "trainer/display/display_state.h"

namespace trainer {

// `waves` takes the folder in the initialiser list, before the body moves it into the state. The
// state then holds pointers to members of this same object, so the object must stay at one address
// for its whole life.
TrainerProgram::TrainerProgram(std::uint32_t seed, std::filesystem::path folder)
    : random(seed),
      waves(folder),
      noteOutput(sound::SoundDevices{midiOut, speaker, sleeper, waves, notifier, random}, noteContext),
      codec(ansiPathCodec()) {
    state.folder = std::move(folder);
    state.noteOutput = &noteOutput;
    state.actions = &actions;
    state.random = &random;
    state.drillSession = &drillSession;
    for (std::size_t i = 0; i < speakerFrequencies.size(); ++i)
        speakerFrequencies[i] = static_cast<float>(sound::kSpeakerFrequencies[i]);
    // The beat block receives a bare pointer to the member array filled just above, so the array
    // has to outlive any use by the clock.
    state.beatBlock.speakerFrequencies.store(speakerFrequencies.data());
    state.beatBlock.beatsPerBar.store(4);
    state.beatBlock.patternStatus.store(kDrumNoteOn);
    state.beatBlock.clickStatus.store(kDrumNoteOn);
}

namespace {

void fail(const char* text) {
    MessageBoxW(nullptr, common::win::widenUtf8(text).c_str(), L"Aurelon", MB_OK | MB_ICONERROR);
}

// Files, settings and sound devices, before the window exists. False ends the program.
bool initialise(TrainerProgram& p) {
    TrainerState& s = p.state;
    s.waveInPresent = sound::MicrophoneDevice::deviceExists();
    // A fatal report ends start-up before any sound device is started; notices are merely shown,
    // and start-up goes on.
    StartupReport report = loadStartupFiles(s, p.codec);
    if (report.fatal) {
        fail(report.fatalText.c_str());
        return false;
    }
    for (const std::string& notice : report.notices)
        MessageBoxW(nullptr, common::win::widenUtf8(notice).c_str(), L"Aurelon", MB_OK | MB_ICONINFORMATION);
    p.noteOutput.level = s.currentLevel();  // the sounds follow the levels the configuration set
    // The result is held back so that the missing-device notice comes after any notice about the
    // scale library.
    const bool noMidiDevice = p.noteOutput.startUp();
    if (auto notice = loadScaleLibrary(s))
        MessageBoxW(nullptr, common::win::widenUtf8(*notice).c_str(), L"Aurelon", MB_OK | MB_ICONINFORMATION);
    if (noMidiDevice) p.noteOutput.noDeviceNotice();
    p.noteOutput.midiInEnabled = midiInGetNumDevs() > 0 ? 1 : 0;
    // Owned by the state through a bare pointer and freed in release().
    s.display = new display::DisplayState{};
    s.display->loadPalette(s.tables.palette);
    return true;
}

// The display record goes first, because the pointer to it lives inside the program object.
void release(TrainerProgram* p) {
    delete p->state.display;
    delete p;
}

}  // namespace

}  // namespace trainer

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR, int show) {
    using namespace trainer;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const std::uint32_t seed = timeGetTime();

    std::error_code ec;
    // The error_code overload reports failure without throwing; the folder is then an empty path.
    std::filesystem::path folder = std::filesystem::current_path(ec);
    TrainerProgram* program = nullptr;
    try {
        program = new TrainerProgram(seed, folder);
        if (!initialise(*program)) {
            release(program);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        MessageBoxW(nullptr, L"Not enough memory!", L"Aurelon", MB_OK | MB_ICONERROR);
        // If the constructor itself ran out of memory, `program` is still null and there is
        // nothing to release. If initialise did, the object exists and must be freed.
        if (program) release(program);
        return 0;
    }
    program->state.instance = reinterpret_cast<std::uintptr_t>(instance);

    // Win32 always passes null here, so the class is registered at every start.
    if (!previous) {
        WNDCLASSW wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = common::win::boundWindowProc<TrainerProgram>;
        wc.hInstance = instance;
        wc.hIcon = LoadIconW(instance, L"ICON_1");
        wc.lpszMenuName = L"MENU_1";
        wc.lpszClassName = kProductTitle;
        if (!RegisterClassW(&wc)) {
            release(program);
            return 0;
        }
    }

    // A fixed client area under a caption and a menu bar: not resizable, no maximise box.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kClientWidth, kClientHeight};
    // Grows the wanted client area to the outer window size; TRUE counts the menu bar. Left and
    // top can turn negative, hence the subtractions below.
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // The last argument hands the program object to the window procedure with the creation
    // messages, which arrive before this call returns.
    HWND window = CreateWindowExW(0, kProductTitle, kProductTitle, style, x, y, width, height, nullptr, nullptr,
                                  instance, program);
    if (!window) {
        release(program);
        return 0;
    }
    program->state.window = reinterpret_cast<std::uintptr_t>(window);
    // The beat block can be given the handle only now, once the window exists.
    program->state.beatBlock.notifyWindow.store(reinterpret_cast<std::uintptr_t>(window));
    RECT client;
    GetClientRect(window, &client);
    program->state.clientRect = {client.left, client.top, client.right, client.bottom};
    // The menu is brought into line with the loaded state before the window is first shown.
    applyMenuState(window, program->state);
    showSplash();
    ShowWindow(window, show);
    // Sends the pending WM_PAINT straight to the window procedure, so the first paint need not
    // wait for the message loop.
    UpdateWindow(window);

    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with > 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The window procedure works on this object, so it is freed only after dispatching has ended.
    // The exit code was carried by WM_QUIT in wParam.
    release(program);
    return static_cast<int>(msg.wParam);
}
