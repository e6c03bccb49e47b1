/*
 * Runs the player window: it turns clicks, keys and timer ticks into actions on the player and on
 * the session's working files. onMessage is the entry point; buttons go through onCommand, painted
 * areas and sliders through onLeftDown, and onTimer keeps the display in step with the sound.
 * Loading, vocal removal, key changes and saving each hand a job working on session_ to
 * runProgress, then bring the player and the flags up to date from its result. While a take is
 * being recorded, the handlers that would load, remove, change the key, save or pause return
 * early.
 */
#include "voxstrip/win/main_window.h"

#include "common/file_io.h"
#include "common/win/file_dialog.h"
#include "common/win/help_opener.h"
#include "common/win/window_binding.h"
#include "resources/voxstrip/voxstrip_resource.h"
#include "voxstrip/lyrics_copy.h"
#include "voxstrip/win/dialogs.h"
#include "voxstrip/win/system_decoder.h"

#include <windowsx.h>

#include <algorithm>
#include <cwctype>
#include <fstream>

namespace voxstrip::win {

namespace {

constexpr UINT_PTR kUiTimer = 1;
// The tick counts in onTimer are multiples of this period, so changing it also changes the repeat
// rate of the step buttons and the pace of the captions.
constexpr UINT kUiTimerMs = 30;

// Gives the extension in lower case without its dot: "Song.MP3" gives "mp3". A dot before the last
// slash belongs to a folder, so "C:\my.songs\take" gives an empty string.
std::wstring lowerExtension(const std::wstring& path) {
    const auto dot = path.find_last_of(L'.');
    const auto slash = path.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return {};
    std::wstring extension = path.substr(dot + 1);
    for (auto& c : extension) c = static_cast<wchar_t>(std::towlower(c));
    return extension;
}

// Works only while the three mute button ids follow one another in the order of Section, starting
// at kMuteSong.
Section sectionOf(int button) { return static_cast<Section>(button - kMuteSong); }

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, std::wstring programFolder, WorkFolder& folder)
    : instance_(instance), programFolder_(std::move(programFolder)), folder_(folder) {
    session_.files.tempFolder = folder_.path();
}

// Loads the skin, registers the class, then creates the window, its buttons and the timer. False
// means that the window could not be set up, and the caller then ends the program.
bool MainWindow::create(const std::wstring& songToLoad) {
    std::wstring missing;
    if (!skin_.load(programFolder_, missing)) {
        MessageBoxW(nullptr, (L"Failed to read bitmap\n" + programFolder_ + L"\\images\\" + missing).c_str(),
                    kWindowTitle, MB_OK | MB_ICONSTOP);
        return false;
    }
    addresses_ = readWebAddresses(programFolder_);
    handCursor_ = LoadCursorW(instance_, MAKEINTRESOURCEW(IDC_HAND_CURSOR));
    moveCursor_ = LoadCursorW(instance_, MAKEINTRESOURCEW(IDC_MOVE_CURSOR));

    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = common::win::boundWindowProc<MainWindow>;
    type.hInstance = instance_;
    type.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_VOXSTRIP));
    type.hIconSm = type.hIcon;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&type)) return false;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2;
    // The last argument hands this object to the window procedure through the creation data.
    // WS_CLIPCHILDREN keeps the parent's painting off the buttons.
    window_ = CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, kWindowTitle,
                              WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, x, y, kWindowWidth,
                              kWindowHeight, nullptr, nullptr, instance_, this);
    if (!window_) {
        MessageBoxW(nullptr, L"Not enough memory!", kWindowTitle, MB_OK | MB_ICONSTOP);
        return false;
    }
    // A button's id is its index in kButtons, and WM_COMMAND brings that id back to onCommand. The
    // boxes, the names below and the button constants must therefore keep the same order, and a
    // new box needs a name at the same index.
    for (int id = 0; id < static_cast<int>(kButtons.size()); ++id) {
        const Box& b = kButtons[static_cast<std::size_t>(id)];
        static const wchar_t* names[] = {L"Close",        L"Minimise",       L"Play",         L"Mute song",
                                         L"Mute backing", L"Mute recording", L"Record",       L"Help",
                                         L"Load song",    L"Remove voice",   L"Key and tempo"};
        CreateWindowExW(0, L"BUTTON", names[id], WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, b.x, b.y, b.width, b.height,
                        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    }
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    SetTimer(window_, kUiTimer, kUiTimerMs, nullptr);
    if (!songToLoad.empty()) {
        songPath_ = songToLoad;
        // Posted rather than called, so that create returns first and the song loads from the
        // running message loop.
        PostMessageW(window_, kLoadNamedSong, 0, 0);
    }
    return true;
}

void MainWindow::message(const std::wstring& text, const std::wstring& caption, UINT icon) {
    MessageBoxW(window_, text.c_str(), caption.c_str(), MB_OK | icon);
}

SessionFlags MainWindow::flags() const {
    return {songLoaded_, session_.vocalsRemoved, session_.recordingExists, pitchTempoChanged_};
}

LRESULT MainWindow::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST: {
        // Hit tests come in screen coordinates. The window has no system title bar, so its top
        // strip is reported as a caption, which lets Windows move the window when that strip is
        // dragged.
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &p);
        return p.y < kCaptionHeight ? HTCAPTION : HTCLIENT;
    }
    case WM_PAINT: {
        common::win::PaintSession paintSession(window);
        paint(paintSession.get());
        return 0;
    }
    // Nonzero tells Windows that the background is dealt with, so it is not cleared before each
    // WM_PAINT; with a repaint on every timer tick, clearing would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_DRAWITEM: drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_COMMAND: onCommand(LOWORD(wParam)); return 0;
    case WM_LBUTTONDOWN: onLeftDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_MOUSEMOVE: onMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_LBUTTON) != 0); return 0;
    case WM_LBUTTONUP: onLeftUp(); return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && onSetCursor()) return TRUE;
        break;
    case WM_KEYDOWN: onKey(wParam); return 0;
    case WM_TIMER:
        if (wParam == kUiTimer) onTimer();
        return 0;
    case kLoadNamedSong: loadSong(songPath_); return 0;
    case WM_DESTROY:
        // The timer goes first so that no tick reaches a player being shut down, and a running
        // take is ended before playback stops.
        KillTimer(window, kUiTimer);
        if (player_.recording()) player_.stopRecording();
        player_.stop();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void MainWindow::onCommand(int id) {
    switch (id) {
    case kClose: DestroyWindow(window_); return;
    case kMinimise: ShowWindow(window_, SW_MINIMIZE); return;
    case kPlay: togglePlay(); return;
    case kMuteSong:
    case kMuteBacking:
    case kMuteRecording: toggleMute(sectionOf(id), id); return;
    case kRecord: toggleRecording(); return;
    case kHelp: common::win::openHelp(window_, L"Voxtrainer.HLP"); return;
    case kLoad: loadSongAsked(); return;
    case kRemove: removeVocalsAsked(); return;
    case kPitchTempo: changeKeyTempoAsked(); return;
    case IDM_SAVE_RECORDING: saveChosen(SaveItem::RecordingOnly); return;
    case IDM_SAVE_BACKING: saveChosen(SaveItem::BackingOnly); return;
    case IDM_SAVE_BOTH: saveChosen(SaveItem::RecordingAndBacking); return;
    case IDM_SAVE_NEW_KEY: saveChosen(SaveItem::SongNewKeyTempo); return;
    }
}

// Offers to save unsaved work before another song replaces it. Yes starts the save and gives up
// this load, whatever becomes of the save; No goes on to the file dialog.
void MainWindow::loadSongAsked() {
    if (player_.recording()) return;
    if (const auto offer = offerBeforeLoad(flags(), savedSinceLoad_, title_)) {
        const int answer = MessageBoxW(window_, offer->text.c_str(), title_.c_str(), MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) {
            saveChosen(offer->item);
            return;  // the user loads again once the work is saved
        }
    }
    wchar_t file[260] = {};
    // The filter is a list of strings separated by nulls and ended by a double null: the written
    // \0 plus the literal's own terminator. Its entries count from 1 in nFilterIndex.
    const wchar_t filter[] = L"MP3 format (*.MP3; *.WMA)\0*.mp3;*.wma\0WAV format (*.WAV)\0*.wav\0";
    OPENFILENAMEW record = common::win::fileDialogRecord(window_, filter, file, {},
                                                         OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
    if (!GetOpenFileNameW(&record)) return;
    loadSong(file);
}

// Resets tags and lyrics first, so a song without them, a WAV or an unreadable file cannot keep
// those of the song before. lyricsFound_ then decides how the lyrics areas, the arrow keys and the
// lyrics dialog behave.
void MainWindow::readLyrics(const std::wstring& path) {
    tags_ = {};
    lyrics_ = LyricsLines();
    lyricsFound_ = false;
    const std::wstring extension = lowerExtension(path);
    if (extension != L"mp3" && extension != L"wma") return;
    const auto bytes = common::readFileBytes(std::filesystem::path(path), 512u << 20);
    if (!bytes) return;
    tags_ = readSongTags(*bytes);
    lyrics_ = LyricsLines(tags_.lyrics);
    lyricsFound_ = !lyrics_.empty();
    songInfoPath_ = programFolder_ + L"\\songinfo.txt";
    if (!lyricsFound_) {
        // Without lyrics, a songinfo.txt left by an earlier song is deleted so that it cannot pass
        // for this one's.
        DeleteFileW(songInfoPath_.c_str());
        return;
    }
    const std::vector<std::uint8_t> text(tags_.lyrics.begin(), tags_.lyrics.end());
    // A program folder that cannot be written (an installed copy) keeps it with the working files.
    if (!common::writeFileAtomically(std::filesystem::path(songInfoPath_), text)) {
        // No separator is added here, so the path of the working folder has to end with one;
        // programFolder_ has none and gets its own.
        songInfoPath_ = folder_.path() + L"songinfo.txt";
        common::writeFileAtomically(std::filesystem::path(songInfoPath_), text);
    }
}

// Replaces the whole session. The player is stopped and its sections cleared before the working
// files are deleted. songLoaded_ is false from then until the very end, so after a failed load the
// handlers that need a song return without acting.
void MainWindow::loadSong(const std::wstring& path) {
    player_.stop();
    for (Section s : {Section::Song, Section::Backing, Section::Recording}) player_.clear(s);
    folder_.removeWorkFiles();
    songLoaded_ = false;
    pitchTempoChanged_ = false;
    session_ = SessionAudio{};
    session_.files = WorkFiles{folder_.path(), songTitle(path)};
    songPath_ = path;
    title_ = session_.files.title;
    muted_ = {false, false, false};
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);

    const std::wstring extension = lowerExtension(path);
    if (extension == L"wma") {
        const auto head = common::readFileBytes(std::filesystem::path(path), 512u << 20);
        if (head && head->size() > 24 && (*head)[24] == 11) {
            message(L"Cannot play this WMA fileformat!", L"sorry");
            return;
        }
    }
    readLyrics(path);

    ProgressJob job;
    job.text = L"Loading the Audio, please wait...";
    // Runs on the worker thread and fills session_. The reference to this object stays valid
    // because runProgress returns only when the job has ended. If loadSongFile fails and sets
    // foreign, the system decoder gets a try and finishLoad completes the session from its audio;
    // other failures go straight back.
    job.work = [this, path](const JobControl& control) {
        bool foreign = false;
        JobResult result = loadSongFile(std::filesystem::path(path), session_, foreign, control);
        if (result.end == JobEnd::Failed && foreign) {
            media::DecodeResult system = decodeWithSystem(path);
            if (!system.ok) return JobResult::failed(L"Decoder filter not found!");
            result = finishLoad(system.audio, session_, control);
        }
        return result;
    };
    const JobResult result = runProgress(instance_, window_, job);
    if (result.end == JobEnd::Cancelled) {
        DestroyWindow(window_);  // Escape while loading ends the program
        return;
    }
    // The player is asked to load only if the job did not fail. The message below tells the two
    // cases apart: the job's own text, or a fixed one when the player refused the file.
    if (result.end == JobEnd::Failed || !player_.load(Section::Song, session_.files.song())) {
        MessageBoxW(window_, (result.end == JobEnd::Failed ? result.message : L"Cannot render this file!").c_str(),
                    path.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    songLoaded_ = true;
    savedSinceLoad_ = false;
    // The saved path belongs to the song before, so mailing is refused until something of this
    // song has been saved.
    lastSaved_.clear();
    sliders_[0] = 0;
    applyVolumes();
    player_.play();
    InvalidateRect(window_, nullptr, FALSE);
}

// Hands the player the session's current files after a job has changed them. Backing and recording
// are loaded only when their flags say that they exist. Volumes, mutes and balances are then
// applied again from the window's own state.
void MainWindow::reloadSections() {
    player_.load(Section::Song, session_.files.song());
    if (session_.vocalsRemoved) player_.load(Section::Backing, session_.files.backing());
    if (session_.recordingExists) player_.load(Section::Recording, session_.files.recording());
    applyVolumes();
}

// Pushes all sound settings from the window's state into the player, so it can be called after any
// change. Slider 0 is the song position and slider 1 the master volume, which leaves sliders 2 to
// 4 for the sections: section 1, the backing, reads slider 3.
void MainWindow::applyVolumes() {
    for (int i = 0; i < 3; ++i) {
        const auto section = static_cast<Section>(i);
        player_.mixer().setGain(section,
                                gainOf(sectionVolume(sliders_[static_cast<std::size_t>(i + 2)], kSliderRange)));
        player_.mixer().setMuted(section, muted_[static_cast<std::size_t>(i)]);
        player_.mixer().setBalance(section, balance_[static_cast<std::size_t>(i)]);
    }
    player_.setMasterVolume(masterWaveVolume(sliders_[1], kSliderRange));
}

void MainWindow::removeVocalsAsked() {
    if (!songLoaded_ || session_.vocalsRemoved || player_.recording()) return;
    player_.stop();
    ProgressJob job;
    job.text = L"Removing Vocal, please wait...";
    job.hint =
        L"Advise: this may not always work well. It differs from song to song. Still useful for practicing though.";
    job.work = [this](const JobControl& control) { return removeVocals(session_, control); };
    const JobResult result = runProgress(instance_, window_, job);
    if (result.end == JobEnd::Failed) message(result.message, L"removing");
    // After a failure or a stop the song stays as it was, but playback is left stopped.
    if (result.end != JobEnd::Done) return;
    savedSinceLoad_ = false;
    muted_[0] = true;  // the song itself is silenced: the backing plays in its place
    reloadSections();
    player_.play();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainWindow::changeKeyTempoAsked() {
    if (player_.recording()) return;
    RECT button{};
    GetWindowRect(GetDlgItem(window_, kPitchTempo), &button);
    // The dialog opens at the button's top right corner, in screen coordinates. It can be opened
    // without a song, but the choice is then dropped.
    const auto chosen =
        askKeyTempo(instance_, window_, {button.right, button.top}, session_.keyTempo, session_.songBpm);
    if (!chosen || !songLoaded_) return;
    player_.stop();
    // applyKeyTempo is given only the session, so the chosen setting has to be stored there before
    // the job starts.
    session_.keyTempo = *chosen;
    ProgressJob job;
    job.text = L"Changing the pitch-tempo, please wait...";
    job.work = [this](const JobControl& control) { return applyKeyTempo(session_, control); };
    const JobResult result = runProgress(instance_, window_, job);
    if (result.end == JobEnd::Failed) message(result.message);
    pitchTempoChanged_ = keyTempoChanged(session_.keyTempo);
    savedSinceLoad_ = false;
    reloadSections();
    player_.play();
    InvalidateRect(window_, nullptr, FALSE);
}

// Starts a take, or ends the running one and makes it the session's recording. onTimer also calls
// it when the song runs out during a take.
void MainWindow::toggleRecording() {
    if (!songLoaded_) return;
    if (player_.recording()) {
        const bool whole = player_.stopRecording();
        session_.recordingExists = true;
        // The take is stored with the key and tempo it was sung at, since session_.keyTempo can
        // change later.
        session_.recordedAt = session_.keyTempo;
        session_.pristineRecordingMade = false;  // a new take renews its pristine copy
        DeleteFileW(session_.files.pristineRecording().c_str());
        savedSinceLoad_ = false;
        player_.load(Section::Recording, session_.files.recording());
        applyVolumes();
        // A take that was not written whole is still kept and loaded; the message only reports it.
        if (!whole) message(L"Cannot write file!\n" + session_.files.recording());
    } else {
        // The old take leaves the player before the new one is written to the same path.
        player_.clear(Section::Recording);
        if (!player_.startRecording(session_.files.recording())) message(L"Capture out pin not found!");
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::togglePlay() {
    if (!songLoaded_ || player_.recording()) return;
    if (player_.playing()) player_.pause();
    else player_.play();
    InvalidateRect(GetDlgItem(window_, kPlay), nullptr, FALSE);
}

// The state is kept in muted_ as well as in the mixer, so that applyVolumes can set it again after
// sections are reloaded.
void MainWindow::toggleMute(Section section, int button) {
    auto& m = muted_[static_cast<std::size_t>(section)];
    m = !m;
    player_.mixer().setMuted(section, m);
    InvalidateRect(GetDlgItem(window_, button), nullptr, FALSE);
}

void MainWindow::openSaveMenu() {
    if (!somethingToSave(flags())) {
        message(L"There is nothing to save!\nRemove Vocals and/or Record yourself...", L"No Save", MB_ICONINFORMATION);
        return;
    }
    HMENU bar = LoadMenuW(instance_, MAKEINTRESOURCEW(IDM_SAVE_RECORD));
    if (!bar) return;
    HMENU menu = GetSubMenu(bar, 0);
    const SaveMenuState state = saveMenuState(flags());
    auto enable = [&](UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(IDM_SAVE_RECORDING, state.recordingOnly);
    enable(IDM_SAVE_BACKING, state.backingOnly);
    enable(IDM_SAVE_BOTH, state.recordingAndBacking);
    enable(IDM_SAVE_NEW_KEY, state.songNewKeyTempo);
    POINT at{kSaveArea.x, kSaveArea.y + kSaveArea.height};
    ClientToScreen(window_, &at);
    // The choice arrives later as WM_COMMAND and reaches saveChosen through onCommand. Destroying
    // the bar also destroys its submenu, so menu needs no call of its own.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, window_, nullptr);
    DestroyMenu(bar);
}

void MainWindow::saveChosen(SaveItem item) {
    // Checked again here because loadSongAsked calls this directly, without the greyed menu in
    // between.
    const SaveMenuState state = saveMenuState(flags());
    const bool allowed = (item == SaveItem::RecordingOnly && state.recordingOnly) ||
                         (item == SaveItem::BackingOnly && state.backingOnly) ||
                         (item == SaveItem::RecordingAndBacking && state.recordingAndBacking) ||
                         (item == SaveItem::SongNewKeyTempo && state.songNewKeyTempo);
    if (!allowed || player_.recording()) return;
    player_.stop();
    wchar_t file[260] = {};
    const wchar_t filter[] = L"MP3 format (*.MP3)\0*.mp3\0WAV format (*.WAV)\0*.wav\0";
    OPENFILENAMEW record = common::win::fileDialogRecord(window_, filter, file, programFolder_,
                                                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST);
    if (!GetSaveFileNameW(&record)) return;
    // A name that says its kind is saved as that kind; otherwise the chosen filter decides.
    const std::wstring typed = file;
    const std::wstring extension = lowerExtension(typed);
    // "take.wav" is saved as WAV even under the MP3 filter. "take" follows the filter, where 2
    // means WAV. Another extension, as in "take.ogg", follows the filter too.
    const bool asMp3 = extension == L"mp3" || (extension != L"wav" && record.nFilterIndex != 2);
    const std::wstring path = withSaveExtension(typed, asMp3);
    const SaveKind kind = saveKindOf(item);
    ProgressJob job;
    job.text = asMp3                                   ? L"Compressing Wave to MP3, please wait..."
               : kind == SaveKind::RecordingAndBacking ? L"Combining Vocal and Backing Tracks, please wait..."
                                                       : L"Copying the temporary wave, please wait...";
    // Only joining recording and backing into a WAV cannot be stopped with Escape; the same pair
    // saved as MP3 can.
    job.cancellable = kind != SaveKind::RecordingAndBacking || asMp3;
    // Counts attempts, not successes, so each job started from this window gets a different number
    // until the counter wraps.
    const unsigned number = ++saveCount_;
    job.work = [this, kind, path, asMp3, number](const JobControl& control) {
        return saveAs(session_, kind, std::filesystem::path(path), asMp3, number, control);
    };
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const JobResult result = runProgress(instance_, window_, job);
    if (result.end == JobEnd::Failed) message(result.message + L"\n" + path);
    if (result.end != JobEnd::Done) return;
    lastSaved_ = path;
    savedSinceLoad_ = true;
}

void MainWindow::mailAsked() {
    if (lastSaved_.empty()) {
        message(L"There is no file to email!\nSave your Recording or Voice removed track...", L"No email",
                MB_ICONINFORMATION);
        return;
    }
    mailFile(window_, lastSaved_, title_);
}

// With lyrics, the back and forward areas move one line and return. Without lyrics they act like
// the lyrics area itself and open the dialog, where words can be pasted. Only a result with insert
// set goes on to write songinfo.txt and the copy of the song.
void MainWindow::lyricsClicked(HotArea area) {
    if (area == HotArea::LyricsBack || area == HotArea::LyricsOn) {
        if (!lyricsFound_) {
            area = HotArea::Lyrics;
        } else {
            area == HotArea::LyricsBack ? lyrics_.previous() : lyrics_.next();
            // During a take, stepping also gives the line now current the song position in whole
            // seconds: 7.9 counts as 7. onTimer does not move the lines by itself in that time.
            if (player_.recording()) lyrics_.markCurrent(static_cast<int>(player_.positionSeconds()));
            InvalidateRect(window_, nullptr, FALSE);
            return;
        }
    }
    if (!songLoaded_) return;
    const LyricsDialogResult result =
        showLyricsDialog(instance_, window_, lyricsFound_, title_, songInfoPath_, addresses_.lyrics);
    if (!result.insert) return;
    songInfoPath_ = programFolder_ + L"\\songinfo.txt";
    const std::vector<std::uint8_t> text(result.lyricsUtf8.begin(), result.lyricsUtf8.end());
    if (!common::writeFileAtomically(std::filesystem::path(songInfoPath_), text)) {
        songInfoPath_ = folder_.path() + L"songinfo.txt";
        common::writeFileAtomically(std::filesystem::path(songInfoPath_), text);
    }
    const std::wstring copy = lyricsCopyPath(songPath_);
    if (!writeLyricsCopy(std::filesystem::path(songPath_), std::filesystem::path(copy), result.lyricsUtf8)) {
        message(L"no temp file");
        return;
    }
    // The pasted words take over the display only after the copy has been written.
    lyrics_ = LyricsLines(result.lyricsUtf8);
    lyricsFound_ = !lyrics_.empty();
    InvalidateRect(window_, nullptr, FALSE);
}

// Sliders are tested before the hot areas, so where the two overlap the slider takes the click.
// Taking the focus brings the arrow keys back to this window from a button.
void MainWindow::onLeftDown(int x, int y) {
    SetFocus(window_);
    for (int i = 0; i < static_cast<int>(kSliders.size()); ++i) {
        const Box& track = kSliders[static_cast<std::size_t>(i)].track;
        const Box thumb = thumbBox(static_cast<Slider>(i), sliders_[static_cast<std::size_t>(i)]);
        if (track.contains(x, y) || thumb.contains(x, y)) {
            // Without a song there is nothing to seek in, so the position slider swallows the
            // click.
            if (i == 0 && !songLoaded_) return;
            dragging_ = i;
            // Capture keeps the mouse messages coming when the pointer leaves the window, so the
            // release is still seen. The call below moves the thumb to the pointer at once,
            // without waiting for a move.
            SetCapture(window_);
            onMouseMove(x, y, true);
            return;
        }
    }
    const HotArea area = hotAreaAt(x, y);
    switch (area) {
    case HotArea::Save: openSaveMenu(); return;
    case HotArea::Mail: mailAsked(); return;
    case HotArea::Link: openWebAddress(window_, addresses_.maker); return;
    case HotArea::LyricsBack:
    case HotArea::LyricsOn:
    case HotArea::Lyrics: lyricsClicked(area); return;
    case HotArea::StepBack:
    case HotArea::StepForward:
        heldStep_ = area == HotArea::StepBack ? -1 : 1;
        heldTicks_ = 0;
        // The first step of 5 seconds is made at once; onTimer repeats it for as long as heldStep_
        // stays nonzero.
        player_.stepSeconds(heldStep_ * 5.0);
        SetCapture(window_);
        return;
    case HotArea::Balance0:
    case HotArea::Balance1:
    case HotArea::Balance2: {
        const auto i = static_cast<std::size_t>(static_cast<int>(area) - static_cast<int>(HotArea::Balance0));
        const Box& knob = kBalanceKnobs[i];
        // Balance is the distance from the knob's centre in sixths of a pixel step: 3 pixels to
        // the right give 0.5, and 6 or more give 1. Clicks to the left give negative values down
        // to -1.
        balance_[i] = std::clamp(static_cast<float>(x - (knob.x + knob.width / 2)) / 6.0f, -1.0f, 1.0f);
        applyVolumes();
        InvalidateRect(window_, nullptr, FALSE);
        return;
    }
    case HotArea::None: return;
    }
}

void MainWindow::onMouseMove(int x, int y, bool leftHeld) {
    if (dragging_ < 0 || !leftHeld) return;
    const int position = positionAt(static_cast<Slider>(dragging_), x, y);
    sliders_[static_cast<std::size_t>(dragging_)] = position;
    // Slider 0 seeks to a fraction of the song: half of kSliderRange gives 0.5. The other sliders
    // only change volumes.
    if (dragging_ == 0) player_.seekFraction(static_cast<double>(position) / kSliderRange);
    else applyVolumes();
    InvalidateRect(window_, nullptr, FALSE);
}

// Ends a slider drag and a held step alike, since both take the capture in onLeftDown. -1 means no
// slider, because 0 is the position slider.
void MainWindow::onLeftUp() {
    dragging_ = -1;
    heldStep_ = 0;
    ReleaseCapture();
}

bool MainWindow::onSetCursor() {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window_, &p);
    const HotArea area = hotAreaAt(p.x, p.y);
    if (area == HotArea::None) return false;
    const bool overLyrics = area == HotArea::Lyrics || area == HotArea::LyricsBack || area == HotArea::LyricsOn;
    SetCursor(overLyrics && lyricsFound_ ? moveCursor_ : handCursor_);
    return true;
}

// Arrow keys get here even when a button has the focus, since the message loop redirects them to
// this window. Stepping during a take marks the line's time, as in lyricsClicked.
void MainWindow::onKey(WPARAM key) {
    if (!lyricsFound_) return;
    if (key == VK_LEFT || key == VK_UP) lyrics_.previous();
    else if (key == VK_RIGHT || key == VK_DOWN) lyrics_.next();
    else return;
    if (player_.recording()) lyrics_.markCurrent(static_cast<int>(player_.positionSeconds()));
    InvalidateRect(window_, nullptr, FALSE);
}

// Does all periodic work, one tick about every 30 ms. The end of the song is handled before the
// slider and the lyrics are updated, so these already see the stopped player.
void MainWindow::onTimer() {
    ++ticks_;
    // Every 20th tick repeats the step, about every 0.6 seconds. The captions below change every
    // 100 ticks, about 3 seconds, and the strip every 600, about 18 seconds.
    if (heldStep_ != 0 && ++heldTicks_ % 20 == 0) player_.stepSeconds(heldStep_ * 5.0);
    if (ticks_ % 100 == 0) linkCaption_ = (linkCaption_ + 1) % 3;
    if (ticks_ % 600 == 0) stripShowsTitle_ = !stripShowsTitle_;
    if (player_.playing() && player_.atEnd()) {
        // The take is closed through the same path as the record button, so it is stored and
        // loaded before playback is stopped.
        if (player_.recording()) toggleRecording();
        player_.stop();
        InvalidateRect(GetDlgItem(window_, kPlay), nullptr, FALSE);
    }
    // While the user drags the position slider, the timer leaves it alone; otherwise it would pull
    // the thumb back to the playing position.
    if (dragging_ != 0 && songLoaded_) {
        const double duration = player_.durationSeconds();
        // At 30 of 120 seconds the thumb stands at a quarter of the range. A duration of zero
        // gives 0 and avoids the division.
        sliders_[0] = duration > 0 ? static_cast<int>(player_.positionSeconds() / duration * kSliderRange) : 0;
    }
    if (player_.playing() && lyricsFound_ && !player_.recording())
        lyrics_.follow(static_cast<int>(player_.positionSeconds()));
    // The play and record buttons show whether sound plays and whether a take is being recorded.
    if (player_.playing() != shownPlaying_ || player_.recording() != shownRecording_) {
        shownPlaying_ = player_.playing();
        shownRecording_ = player_.recording();
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace voxstrip::win
