/*
 * Keeps the board, options, library, result line and name box in step as user actions arrive.
 * Changing notes by a press runs the analysis, which refills root, result and proposed name;
 * recalling a chord skips that and shows the stored name instead. showsNamedChord_ records which
 * of the two the result line holds, so an option change can rebuild the right text.
 */
#include "chordscope/chordscope_session.h"

namespace chordscope {

Session::LoadReport Session::load(std::optional<std::span<const std::uint8_t>> optionsBytes,
                                  std::optional<std::span<const std::uint8_t>> libraryBytes) {
    LoadReport report;
    if (optionsBytes) {
        OptionsLoad loaded = decodeOptions(*optionsBytes);
        options_ = loaded.options;
        report.optionsRepaired = loaded.repaired;
    } else {
        options_ = Options{};
    }
    // Setting the tuning also empties the board, which is why the texts, selection and flags are
    // reset below.
    board_.setTuning(options_.tuning);
    if (libraryBytes) {
        LibraryLoad loaded = decodeLibrary(*libraryBytes);
        library_.assign(std::move(loaded.records));
        report.libraryDamaged = loaded.damaged;
    } else {
        library_.assign({});
    }
    result_.clear();
    name_.clear();
    selected_.reset();
    rootShown_ = false;
    showsNamedChord_ = false;
    return report;
}

std::vector<std::uint8_t> Session::optionsBytes() const {
    Options current = options_;
    // Retuning changes only the board, so options_.tuning can be out of date until it is copied
    // here.
    current.tuning = board_.tuning();
    return encodeOptions(current);
}

std::vector<std::uint8_t> Session::libraryBytes() const { return encodeLibrary(library_.records()); }

bool Session::isRootNote(int string) const {
    const std::uint32_t p = board_.pitches()[string];
    const std::uint32_t root = board_.rootPitch();
    // Comparing mod 12 marks octave doublings too: with root 16, a note at 28 also matches, both
    // giving 4. The played checks come first so that the not-played marker is never compared as a
    // pitch.
    return isPlayed(p) && isPlayed(root) && p % 12 == root % 12;
}

void Session::analyseBoard() {
    const Analysis a = analyse(board_.pitches(), options_.nameStyle());
    board_.setRootPitch(a.root.pitch);
    result_ = a.text;
    name_ = a.proposedName;
    selected_.reset();
    rootShown_ = false;
    showsNamedChord_ = false;
}

// Rebuilds only the text, leaving root, name box and selection alone, so switching note names does
// not discard a typed name.
void Session::refreshResult() {
    if (showsNamedChord_) {
        result_ = namedChordText(board_.rootPitch(), namedChord_, options_.nameStyle());
    } else {
        result_ = analyse(board_.pitches(), options_.nameStyle()).text;
    }
}

void Session::pressAt(FretPosition p) {
    // The press comes first so the analysis sees the new note. The returned pitch sounds even when
    // the press has just unplayed that string.
    const std::uint32_t touched = board_.press(p);
    analyseBoard();
    player_.touch(touched, options_.program);
}

// Dragging only changes what is heard; the chord on the board stays as the press left it.
void Session::dragTo(FretPosition p) { player_.moveTouch(board_.pitchAt(p)); }

void Session::release() { player_.releaseTouch(); }

void Session::play() {
    player_.play(board_.pitches(), options_.program, options_.playMode);
    rootShown_ = true;
}

void Session::clear() {
    board_.clear();
    result_.clear();
    name_.clear();
    selected_.reset();
    rootShown_ = false;
    showsNamedChord_ = false;
}

bool Session::transpose(int step) {
    if (!board_.transpose(step)) return false;
    const int played = playedCount(board_.pitches());
    if (played >= 3 && isPlayed(board_.rootPitch())) {
        // The chord keeps the name in the name box, under its new root.
        showsNamedChord_ = true;
        namedChord_ = name_;
        refreshResult();
    } else {
        // analyseBoard overwrites the name box, so its text is saved first and put back for chords
        // of three or more notes. Smaller ones take the proposed name.
        const std::string keepName = name_;
        analyseBoard();
        if (played >= 3) name_ = keepName;
    }
    // Must follow the analysis, which switches rootShown_ off; play switches it on again.
    play();
    return true;
}

bool Session::retune(int string, int step) {
    if (!board_.retune(string, step)) return false;
    clear();
    return true;
}

void Session::standardTuning() {
    board_.standardTuning();
    clear();
}

SaveResult Session::save() {
    SaveResult result = library_.save(board_.pitches(), board_.rootPitch(), name_);
    // The library may have added a suffix such as " (2)", so the box takes the name actually
    // stored. On other outcomes the typed name and the selection stay.
    if (result.status == SaveStatus::Saved || result.status == SaveStatus::AlreadySaved) {
        selected_ = result.index;
        name_ = result.name;
    }
    return result;
}

RecallStatus Session::recall(std::size_t index) {
    if (index >= library_.records().size()) return RecallStatus::NoSuchChord;
    const ChordRecord& record = library_.records()[index];
    const auto placed = placeStoredChord(record, board_.tuning());
    // place checks the whole chord before changing the board, so a chord that does not fit leaves
    // board and session untouched.
    if (!placed || !board_.place(placed->pitches, placed->root)) return RecallStatus::DoesNotFit;
    selected_ = index;
    name_ = record.name;
    showsNamedChord_ = true;
    namedChord_ = record.name;
    refreshResult();
    play();
    return RecallStatus::Recalled;
}

bool Session::removeSelected() {
    if (!selected_ || !library_.remove(*selected_)) return false;
    // Removal makes the old index meaningless, so the selection is dropped. The notes stay on the
    // board; only the texts are cleared.
    selected_.reset();
    result_.clear();
    name_.clear();
    showsNamedChord_ = false;
    return true;
}

void Session::setFlats(bool flats) {
    options_.useFlats = flats;
    refreshResult();
}

void Session::setItalianNames(bool italian) {
    options_.italianNames = italian;
    refreshResult();
}

void Session::setProgram(std::uint32_t program) {
    if (program <= 127) options_.program = program;
}

void Session::setPlayMode(PlayMode mode) {
    if (static_cast<std::uint32_t>(mode) <= 3) options_.playMode = mode;
}

}  // namespace chordscope
