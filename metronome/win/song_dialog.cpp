// "Tempo Programming": edits the song held in memory part by part, opens and saves it as a song
// file (*.sto), and plays it.
#include "common/file_io.h"
#include "common/win/dialog_binding.h"
#include "common/win/file_dialog.h"
#include "common/win/folders.h"
#include "common/win/help_opener.h"
#include "common/win/window_text.h"
#include "common/windows_path.h"
#include "metronome/song_file.h"
#include "metronome/tempo.h"
#include "metronome/win/dialogs.h"
#include "metronome/win/metronome_app.h"
#include "resources/metronome/metronome_resource.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace metronome::win {

namespace {

// Each label and its pattern end in a NUL, and the literal's own terminator supplies the second
// NUL that closes the list. It has to stay a raw array: a string built from a pointer to it would
// stop at the first NUL and lose the pattern.
constexpr wchar_t kFilter[] = L"Song Tempo Outline (*.sto)\0*.sto\0";
constexpr wchar_t kHelpTopic[] = L"Programming the Metronome";
constexpr std::array<const wchar_t*, 5> kDenominators = {L"2", L"4", L"8", L"16", L"32"};

// Runs the dialog directly on the engine's own song. song_ is a reference, so adding, replacing or
// deleting a part, New and Open all change the engine's data at once, and this class keeps no
// earlier copy to go back to. The list box mirrors song_.parts row by row, and each change ends in
// fillParts(), which rebuilds the list and reloads the fields. The object outlives the window, so
// runSongDialog() can still ask it for resumeClock().
class SongDialog {
public:
    explicit SongDialog(MetronomeApp& app) : app_(app), engine_(app.engine()), song_(app.engine().song()) {}

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // The answer beginSongEditing() gave in init(), or false if the dialog never got that far. It
    // is handed back to cancelSongEditing() when no song is going to play.
    bool resumeClock() const { return resumeClock_; }

private:
    void init();
    void showSong();
    void fillParts(int select);
    void showPart(int index);
    void setCaptions(const std::wstring& name);
    void addOrSavePart();
    void deleteSelectedPart();
    void openSong();
    void saveSong();
    void help();
    // LB_GETCURSEL gives LB_ERR, which is -1, when no row is selected, so callers must check for a
    // negative index. The row number doubles as the index into song_.parts, which holds only while
    // the list box keeps insertion order and does not sort.
    int selectedPart() const { return static_cast<int>(SendDlgItemMessageW(dialog_, IDC_PARTS, LB_GETCURSEL, 0, 0)); }
    bool ask(const std::wstring& text, const wchar_t* caption) {
        return MessageBoxW(dialog_, text.c_str(), caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    void selectText(int listId, const std::wstring& text);

    MetronomeApp& app_;
    Engine& engine_;
    Song& song_;
    HWND dialog_ = nullptr;
    bool resumeClock_ = false;
};

void SongDialog::init() {
    // Editing begins before any control is filled. The result is kept because it is needed only
    // after the dialog has closed.
    resumeClock_ = engine_.beginSongEditing();
    // EM_LIMITTEXT restrains typing only, not text set by the program, so addOrSavePart() cuts the
    // name to the same limit again.
    SendDlgItemMessageW(dialog_, IDC_PART_NAME, EM_LIMITTEXT, kMaxPartNameChars, 0);
    SendDlgItemMessageW(dialog_, IDC_BARS, EM_LIMITTEXT, 4, 0);
    for (int id : {IDC_TEMPO, IDC_FROM, IDC_TO}) SendDlgItemMessageW(dialog_, id, EM_LIMITTEXT, 4, 0);
    // The plain numerators come first, followed by the totals of the engine's meters. The rows are
    // later matched by their text, not by position, so the order here can change without affecting
    // stored parts.
    for (const wchar_t* n : {L"2", L"3", L"4"})
        SendDlgItemMessageW(dialog_, IDC_NUMERATOR, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
    for (unsigned total : engine_.meters().totals()) {
        const std::wstring text = std::to_wstring(total);
        SendDlgItemMessageW(dialog_, IDC_NUMERATOR, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    for (const wchar_t* d : kDenominators)
        SendDlgItemMessageW(dialog_, IDC_DENOMINATOR, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
    CheckDlgButton(dialog_, IDC_LOOP, app_.loopSong() ? BST_CHECKED : BST_UNCHECKED);
    showSong();
}

// Shows song_ afresh, at start and whenever New or Open has replaced it. An empty song passes -1,
// for which fillParts() selects no row and shows the captions without a name.
void SongDialog::showSong() {
    SetDlgItemTextW(dialog_, IDC_SONG_NAME, fromAnsi(song_.name).c_str());
    fillParts(song_.parts.empty() ? -1 : 0);
}

// Rebuilds the whole list from song_.parts, then selects one row and shows its part. Any index
// outside the parts, -1 included, means no selection, so callers can pass the result of their
// arithmetic unchecked.
void SongDialog::fillParts(int select) {
    SendDlgItemMessageW(dialog_, IDC_PARTS, LB_RESETCONTENT, 0, 0);
    for (const SongPart& part : song_.parts) {
        const std::wstring name = fromAnsi(part.name);
        SendDlgItemMessageW(dialog_, IDC_PARTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    if (select >= 0 && static_cast<std::size_t>(select) < song_.parts.size()) {
        // LB_SETCURSEL sends no LBN_SELCHANGE, so onMessage() will not react to this selection and
        // showPart() has to be called directly.
        SendDlgItemMessageW(dialog_, IDC_PARTS, LB_SETCURSEL, static_cast<WPARAM>(select), 0);
        showPart(select);
    } else {
        setCaptions(L"");
    }
}

void SongDialog::setCaptions(const std::wstring& name) {
    SetDlgItemTextW(dialog_, IDC_BARS_BOX, (L"Number of Bars for " + name).c_str());
    SetDlgItemTextW(dialog_, IDC_TEMPO_BOX, (L"Tempo for " + name).c_str());
    SetDlgItemTextW(dialog_, IDC_SIGNATURE_BOX, (L"Signature for " + name).c_str());
}

void SongDialog::selectText(int listId, const std::wstring& text) {
    // The -1 makes the search cover the list from its first row. The match must be exact: a prefix
    // search for "1" among the denominators would stop at "16".
    LRESULT found = SendDlgItemMessageW(dialog_, listId, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(text.c_str()));
    // A total that no meter has any more is still the part's: it is listed for the part.
    if (found == LB_ERR)
        found = SendDlgItemMessageW(dialog_, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // After a failed search, found holds the row number returned by LB_ADDSTRING, so both cases
    // select the right row.
    SendDlgItemMessageW(dialog_, listId, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

// Copies one part into the controls and changes nothing in the song. The range check also covers
// the -1 that selectedPart() gives when no row is selected.
void SongDialog::showPart(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= song_.parts.size()) return;
    const SongPart& part = song_.parts[static_cast<std::size_t>(index)];
    const std::wstring name = fromAnsi(part.name);
    setCaptions(name);
    SetDlgItemTextW(dialog_, IDC_PART_NAME, name.c_str());
    SetDlgItemInt(dialog_, IDC_BARS, part.bars, FALSE);
    CheckRadioButton(dialog_, IDC_FIXED, IDC_CHANGING, part.changing ? IDC_CHANGING : IDC_FIXED);
    // A part has either one fixed tempo or a start and an end tempo. The fields of the other kind
    // are blanked, or they would still show the numbers of the part viewed before.
    if (part.changing) {
        SetDlgItemTextW(dialog_, IDC_TEMPO, L"");
        SetDlgItemInt(dialog_, IDC_FROM, part.fromTempo, FALSE);
        SetDlgItemInt(dialog_, IDC_TO, part.toTempo, FALSE);
    } else {
        SetDlgItemInt(dialog_, IDC_TEMPO, part.fixedTempo, FALSE);
        SetDlgItemTextW(dialog_, IDC_FROM, L"");
        SetDlgItemTextW(dialog_, IDC_TO, L"");
    }
    selectText(IDC_NUMERATOR, std::to_wstring(part.numerator));
    selectText(IDC_DENOMINATOR, std::to_wstring(part.denominator));
}

// Stores the fields as a part, with the typed name as its key: a name already in the song replaces
// that part after a question, and a new name adds one. An empty name, a "No" or a full song leaves
// the song as it was.
void SongDialog::addOrSavePart() {
    const std::string name =
        toAnsi(common::win::windowText(GetDlgItem(dialog_, IDC_PART_NAME))).substr(0, kMaxPartNameChars);
    if (name.empty()) {
        MessageBoxW(dialog_, L"Please type in a name for this part...", L"No Name", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The lookup goes by the typed name, not by the selected row. Typing an unused name over that
    // of a shown part therefore adds another part and leaves the shown one in place.
    std::optional<std::size_t> at = findPart(song_, name);
    if (at) {
        // The kMaxParts check sits in the other branch because replacing does not lengthen the
        // song; a full song can still have its parts edited.
        if (!ask(L"There is a part with the same name already. Replace?", L"Replace?")) return;
    } else if (song_.parts.size() >= kMaxParts) {
        return;
    }
    // The fields are gathered as raw text, those of the unused tempo kind included. Turning them
    // into numbers is left to partFromFields().
    PartFields fields;
    fields.name = name;
    fields.bars = toAnsi(common::win::windowText(GetDlgItem(dialog_, IDC_BARS)));
    fields.changing = IsDlgButtonChecked(dialog_, IDC_CHANGING) == BST_CHECKED;
    fields.fixedTempo = toAnsi(common::win::windowText(GetDlgItem(dialog_, IDC_TEMPO)));
    fields.fromTempo = toAnsi(common::win::windowText(GetDlgItem(dialog_, IDC_FROM)));
    fields.toTempo = toAnsi(common::win::windowText(GetDlgItem(dialog_, IDC_TO)));
    fields.numerator = toAnsi(selectedText(dialog_, IDC_NUMERATOR));
    fields.denominator = toAnsi(selectedText(dialog_, IDC_DENOMINATOR));
    storePart(song_, at, partFromFields(fields));
    // A replaced part keeps its row, and an added one is the last: with four parts now in the
    // song, row 3 is selected. The refill also reloads the fields from the stored part, so the
    // user sees what was really kept.
    fillParts(at ? static_cast<int>(*at) : static_cast<int>(song_.parts.size()) - 1);
}

void SongDialog::deleteSelectedPart() {
    const int index = selectedPart();
    if (index < 0 || static_cast<std::size_t>(index) >= song_.parts.size()) return;
    const std::wstring name = fromAnsi(song_.parts[static_cast<std::size_t>(index)].name);
    if (!ask(L"Do you want to delete " + name + L" for sure?", L"Delete?")) return;
    deletePart(song_, static_cast<std::size_t>(index));
    // The part after the deleted one moves into its row and gets selected. Deleting row 2 of three
    // parts gives min(2, 1) = 1, the new last row; deleting the only part gives min(0, -1) = -1,
    // which selects nothing.
    fillParts(std::min(index, static_cast<int>(song_.parts.size()) - 1));
}

// Replaces the song only after the chosen file has been read and decoded in full. Both kinds of
// failure just fill in problem and share the message at the end, with song_ untouched.
void SongDialog::openSong() {
    // The zeroed buffer matters: the file dialog reads it as the initial file name, and an empty
    // one means no suggestion. path and folder are locals of this function because OPENFILENAMEW
    // holds only pointers, which must stay valid until the call returns.
    std::array<wchar_t, MAX_PATH> path{};
    const std::wstring folder = common::win::programFolder();
    OPENFILENAMEW ofn = common::win::fileDialogRecord(
        dialog_, kFilter, path, folder, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    if (!GetOpenFileNameW(&ofn)) return;  // cancelled: nothing changes

    const std::wstring file = path.data();
    // The limit passed is 1 MiB (1,048,576 bytes).
    auto bytes = common::readFileBytes(file, 1u << 20);
    std::wstring problem;
    if (!bytes) {
        problem = L"it could not be read";
    } else {
        auto decoded = decodeSongFile(*bytes);
        if (auto* song = std::get_if<Song>(&decoded)) {
            // This assigns into the engine's Song object, so references to that object stay valid
            // while its contents change.
            song_ = std::move(*song);
            showSong();
            return;
        }
        problem = fromAnsi(std::get<SongFileProblem>(decoded).reason);
    }
    const std::wstring text = L"The file " + common::fileNameOf(file) +
                              L" is not a song tempo outline that can be "
                              L"opened: " +
                              problem + L".\nThe current song is kept.";
    MessageBoxW(dialog_, text.c_str(), L"Open Song", MB_OK | MB_ICONWARNING);
}

// Writes the song under a chosen file name and then names the song after that file. An empty song
// is turned away before the file dialog appears.
void SongDialog::saveSong() {
    if (song_.parts.empty()) {
        MessageBoxW(dialog_, L"This song has no parts yet. Add a part before saving the song.", L"Save Song",
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::array<wchar_t, MAX_PATH> path{};
    const std::wstring folder = common::win::programFolder();
    OPENFILENAMEW ofn = common::win::fileDialogRecord(
        dialog_, kFilter, path, folder, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT);
    if (!GetSaveFileNameW(&ofn)) return;

    const std::wstring file = withSongExtension(path.data());
    // The new name goes into a copy, because the encoded file must already contain it while song_
    // has to keep its old name if the write fails.
    Song saved = song_;
    saved.name = toAnsi(common::fileNameOf(file)).substr(0, kMaxSongNameChars);
    // The file is replaced only once the new one is complete.
    if (!common::writeFileAtomically(file, encodeSongFile(saved))) {
        const std::wstring text = L"The song could not be saved as " + file +
                                  L". The file there, if any, is "
                                  L"unchanged.";
        MessageBoxW(dialog_, text.c_str(), L"Save Song", MB_OK | MB_ICONWARNING);
        return;
    }
    // Reached only after a successful write, so the name on screen always changes together with
    // the song's.
    song_.name = saved.name;
    SetDlgItemTextW(dialog_, IDC_SONG_NAME, fromAnsi(song_.name).c_str());
}

void SongDialog::help() {
    // The topic is reached by keyword in the WinHelp file; the page form opens at its start.
    const std::wstring hlp = common::joinPath(common::win::programFolder(), kHelpFile);
    // WinHelp is tried only when the file exists. If it is missing or WinHelpW() reports failure,
    // control falls through to openHelp().
    if (common::win::fileExists(hlp) &&
        WinHelpW(dialog_, hlp.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(kHelpTopic)))
        return;
    common::win::openHelp(dialog_, kHelpFile);
}

INT_PTR SongDialog::onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // dialog_ must be set before init(), since every helper addresses its controls through it.
        dialog_ = dialog;
        init();
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_PARTS:
            // The list box sends other notifications under the same id, such as focus changes;
            // only a change of selection reloads the fields.
            if (HIWORD(wParam) == LBN_SELCHANGE) showPart(selectedPart());
            return TRUE;
        case IDC_ADD_PART: addOrSavePart(); return TRUE;
        case IDC_DELETE_PART: deleteSelectedPart(); return TRUE;
        case IDC_NEW_SONG:
            song_ = newSong();
            showSong();
            return TRUE;
        case IDC_OPEN_SONG: openSong(); return TRUE;
        case IDC_SAVE_SONG: saveSong(); return TRUE;
        case IDC_SONG_HELP: help(); return TRUE;
        case IDC_PLAY:
            // The check box is read while the dialog still exists, and runSongDialog() then takes
            // the setting from the app. Cancel stores it as well, so the loop choice survives
            // either way of closing.
            app_.setLoopSong(IsDlgButtonChecked(dialog_, IDC_LOOP) == BST_CHECKED);
            EndDialog(dialog_, IDC_PLAY);
            return TRUE;
        case IDCANCEL:
            app_.setLoopSong(IsDlgButtonChecked(dialog_, IDC_LOOP) == BST_CHECKED);
            EndDialog(dialog_, IDCANCEL);
            return TRUE;
        default: break;
        }
        break;
    default: break;
    }
    return FALSE;
}

}  // namespace

// Shows the dialog and then settles what the engine does next. playSong() is called only when the
// dialog ended with IDC_PLAY; if it returns false, the same cancelSongEditing() call follows as
// after Cancel.
void runSongDialog(HWND owner, MetronomeApp& app) {
    SongDialog dialog(app);
    const INT_PTR result = common::win::runModalDialog(app.instance(), MAKEINTRESOURCEW(IDD_SONG), owner, dialog);
    // Cancel (or a song without parts to play) puts the metronome back as the dialog found it.
    if (result != IDC_PLAY || !app.engine().playSong(app.loopSong()))
        app.engine().cancelSongEditing(dialog.resumeClock());
}

}  // namespace metronome::win
