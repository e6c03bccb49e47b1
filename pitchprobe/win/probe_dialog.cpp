/*
 * Connects the dialog's controls to the pitch test and the sound player. onMessage stores the
 * window handle at WM_INITDIALOG and hands later messages to handle, which routes button presses
 * through onCommand. PitchTest holds the marks and the highlighted level, and the dialog redraws
 * from it after each new trial or accepted answer. Playing and pausing run on the dialog's own
 * thread, so repaints are forced before them. The sound's name is read from cfg.ini at the start
 * and written back in onClose, the common way out.
 */
#include "pitchprobe/win/probe_dialog.h"

#include "common/file_io.h"
#include "common/win/dialog_binding.h"
#include "common/win/file_dialog.h"
#include "common/win/folders.h"
#include "common/win/help_opener.h"
#include "common/win/picture_button.h"
#include "common/win/process_start.h"
#include "common/win/wide_text.h"
#include "common/windows_path.h"
#include "pitchprobe/sound_setting.h"
#include "resources/pitchprobe/pitchprobe_resource.h"

#include <array>

namespace pitchprobe::win {

namespace {

// The time the marks of an answer stay on view before the next pair starts.
constexpr DWORD kPauseMilliseconds = 500;
// Posted by WM_INITDIALOG: the sound is loaded once the dialog shows, so that a "Cannot render
// file" box appears over it rather than before it.
constexpr UINT kLoadSoundAtStart = WM_APP + 1;
constexpr COLORREF kPanel = RGB(32, 38, 48);
constexpr COLORREF kCell = RGB(20, 24, 30);
constexpr COLORREF kText = RGB(210, 215, 225);
constexpr COLORREF kHighlight = RGB(255, 230, 120);
constexpr COLORREF kWrong = RGB(255, 120, 110);

std::wstring settingsPath(const std::wstring& folder) { return common::joinPath(folder, L"cfg.ini"); }

}  // namespace

// Blocks until EndDialog. onClose passes 0 whatever the reason for closing, so the reason travels
// in rythmTest_ instead.
bool ProbeDialog::run() {
    common::win::runModalDialog(instance_, MAKEINTRESOURCEW(IDD_PITCHPROBE), nullptr, *this);
    return rythmTest_;
}

void ProbeDialog::onInit() {
    // LR_SHARED leaves the icon in the system's ownership, so it is kept in a plain handle and
    // must not be destroyed here.
    auto* icon = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_PITCHPROBE), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    panelBrush_.reset(CreateSolidBrush(kPanel));
    cellBrush_.reset(CreateSolidBrush(kCell));
    // The first index is the arrow, the second its state: 0 released, 1 pressed. WM_DRAWITEM reads
    // the loaded pictures by the same state index.
    const int pictures[2][2] = {{IDB_UP1, IDB_UP2}, {IDB_DOWN1, IDB_DOWN2}};
    for (int i = 0; i < 2; ++i) {
        upPictures_[i].reset(
            static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(pictures[0][i]), IMAGE_BITMAP, 0, 0, 0)));
        downPictures_[i].reset(
            static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(pictures[1][i]), IMAGE_BITMAP, 0, 0, 0)));
    }

    // Taken once, so that onClose writes cfg.ini to the folder it was read from even if the
    // current folder has changed since.
    dataFolder_ = common::win::currentFolder();
    // When the read yields nothing, the default sound's name is used, so a first start needs no
    // cfg.ini.
    const auto settings = common::readFileBytes(std::filesystem::path(settingsPath(dataFolder_)), 4096);
    soundFile_ = common::win::widenAnsi(settings ? readSoundSetting(*settings) : std::string(kDefaultSound));
    showCells();
    showLevels();
    showSoundName();
    PostMessageW(dialog_, kLoadSoundAtStart, 0, 0);
}

// The name is shown before the load is tried and stays after a failure. soundFile_ keeps it too,
// so onClose still tries to save the name of a sound that could not be rendered.
void ProbeDialog::renderSound() {
    showSoundName();
    if (!player_.load(soundFile_)) MessageBoxW(dialog_, L"Cannot render file", L"", MB_OK);
}

void ProbeDialog::showSoundName() { SetDlgItemTextW(dialog_, IDC_SOUND_NAME, common::fileNameOf(soundFile_).c_str()); }

void ProbeDialog::showCells() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Mark mark = test_.mark(cell);
        SetDlgItemTextW(dialog_, IDC_CELL_FIRST + cell,
                        mark == Mark::True    ? L"true"
                        : mark == Mark::False ? L"false"
                                              : L"");
    }
}

// Sets no text: invalidating a label makes it repaint, which sends WM_CTLCOLORSTATIC, and
// colourStatic then picks the colour from the test's current level.
void ProbeDialog::showLevels() {
    for (int level = 0; level < kLevelCount; ++level)
        InvalidateRect(GetDlgItem(dialog_, IDC_LEVEL_FIRST + level), nullptr, TRUE);
}

void ProbeDialog::nextTrial() {
    // Covers a trial asked for before startTest has made a generator, since the next line
    // dereferences it.
    if (!random_) random_ = std::make_unique<common::SeededRandom>(GetTickCount());
    const Trial& trial = test_.newTrial(*random_);
    showCells();
    showLevels();
    UpdateWindow(dialog_);  // the cleared cells and the highlight show before the sounds
    player_.play(trial);
}

void ProbeDialog::startTest() {
    // Each new test takes a fresh seed from the clock, as its first trial clears the ladder.
    if (test_.idle()) random_ = std::make_unique<common::SeededRandom>(GetTickCount());
    // When the test is not idle, the press draws another trial from the generator already in use.
    nextTrial();
}

// The outcome decides what follows: an ignored answer changes nothing on screen, nextTrial leads
// to a pause and a new pair, and finalLevel brings up the result. With neither of the last two,
// only the marks are refreshed.
void ProbeDialog::answer(Direction direction) {
    const AnswerOutcome outcome = test_.answer(direction);
    if (outcome.ignored) return;
    showCells();
    showLevels();
    // Sleep and the playing handle no messages, so without this the new marks would not be painted
    // until the pair had finished.
    UpdateWindow(dialog_);
    if (outcome.nextTrial) {
        Sleep(kPauseMilliseconds);
        nextTrial();
    } else if (outcome.finalLevel) {
        const std::wstring text = common::win::widenUtf8(resultText(*outcome.finalLevel));
        MessageBoxW(dialog_, text.c_str(), L"Pitchprobe Result", MB_OK);
    }
}

void ProbeDialog::loadSound() {
    // The buffer starts as zeros and copy adds no terminator, so taking at most 259 of the 260
    // characters keeps a null at the end. The file dialog then opens with the current name filled
    // in.
    std::array<wchar_t, 260> file{};
    soundFile_.copy(file.data(), file.size() - 1);
    // The filter is pairs of null-ended strings closed by an extra null: the last \0 written ends
    // the pattern, and the literal's own null ends the list. OFN_NOCHANGEDIR keeps browsing from
    // moving the program's current folder.
    OPENFILENAMEW dialog =
        common::win::fileDialogRecord(dialog_, L"WAV format (*.WAV)\0*.WAV\0", file, dataFolder_,
                                      OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    // Cancelling or a failure of the file dialog leaves the present sound loaded and named.
    if (!GetOpenFileNameW(&dialog)) return;
    soundFile_ = file.data();
    renderSound();
}

void ProbeDialog::rythmTest() {
    // The steadiness trainer is looked for beside this program, never in whatever folder the
    // program was started from.
    const std::wstring folder = common::win::programFolder();
    const std::wstring trainer = common::joinPath(folder, L"tempotrue.exe");
    if (!common::win::fileExists(trainer)) {
        const std::wstring text = L"The rhythm test, tempotrue.exe, is not in the folder " + folder + L".";
        MessageBoxW(dialog_, text.c_str(), L"Pitchprobe", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Set before closing, because run returns this flag as soon as the modal loop ends.
    rythmTest_ = true;
    onClose();
}

void ProbeDialog::onClose() {
    player_.release();
    // cfg.ini keeps the name as ANSI text; a name with no ANSI form leaves the file as it was.
    if (const auto name = common::win::narrowAnsi(soundFile_)) {
        common::writeFileAtomically(std::filesystem::path(settingsPath(dataFolder_)), writeSoundSetting(*name));
    }
    EndDialog(dialog_, 0);
}

void ProbeDialog::onCommand(int id) {
    switch (id) {
    case IDC_START_TEST: startTest(); break;
    // Plays the test's current trial again without asking for a new one, so the marks and the
    // level stay as they are.
    case IDC_REPEAT: player_.play(test_.trial()); break;
    case IDC_UP_ARROW: answer(Direction::Higher); break;
    case IDC_DOWN_ARROW: answer(Direction::Lower); break;
    case IDC_LOAD_SOUND: loadSound(); break;
    case IDC_RYTHM_TEST: rythmTest(); break;
    case IDC_HELP_PAGE: common::win::openHelp(dialog_, L"pitchprobe2.hlp"); break;
    case IDCANCEL: onClose(); break;
    default: break;
    }
}

// Chooses text colour, background and brush for a static control. The brushes stay owned by the
// members, as Windows uses the returned handle after this call; a brush made here would have to
// outlive it.
HBRUSH ProbeDialog::colourStatic(HDC dc, HWND control) {
    const int id = GetDlgCtrlID(control);
    SetBkMode(dc, TRANSPARENT);
    if (id >= IDC_CELL_FIRST && id < IDC_CELL_FIRST + kCellCount) {
        SetTextColor(dc, test_.mark(id - IDC_CELL_FIRST) == Mark::False ? kWrong : kText);
        SetBkColor(dc, kCell);
        return cellBrush_.get();
    }
    // Labels outside the ladder come through here too. The sound name, 1008, gives 1008 - 1100 =
    // -92, which is no level's number, so it gets the plain colour.
    const bool current = id - IDC_LEVEL_FIRST == test_.highlighted();
    SetTextColor(dc, current ? kHighlight : kText);
    SetBkColor(dc, kPanel);
    return panelBrush_.get();
}

INT_PTR ProbeDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: onCommand(LOWORD(wParam)); return TRUE;
    case WM_CLOSE: onClose(); return TRUE;
    case kLoadSoundAtStart: renderSound(); return TRUE;
    case WM_HELP: common::win::openHelp(dialog_, L"pitchprobe2.hlp"); return TRUE;
    // The colour messages are an exception among dialog messages: the brush is returned directly
    // as the procedure's result instead of a TRUE for handled.
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(panelBrush_.get());
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(colourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Any owner-drawn control other than the up arrow gets the down pictures, so a third one
        // would need its own case.
        const auto& pictures = item.CtlID == IDC_UP_ARROW ? upPictures_ : downPictures_;
        common::win::PictureButtonLook look;
        look.released = pictures[0].get();
        look.pressed = pictures[1].get();
        common::win::drawPictureButton(item, look);
        return TRUE;
    }
    default: return FALSE;
    }
}

INT_PTR ProbeDialog::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Must come before onInit, whose calls all work on dialog_.
        dialog_ = dialog;
        onInit();
        return TRUE;
    }
    return handle(message, wParam, lParam);
}

}  // namespace pitchprobe::win
