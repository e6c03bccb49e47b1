// Everything chordscope does in answer to the user, without the window: the fretboard, the options,
// the library, the result line and the name box's text and selection. The window turns clicks,
// keys and menu commands into these calls and draws what they leave behind.
#pragma once

#include "chordscope/chord_library.h"
#include "chordscope/chord_player.h"
#include "chordscope/fretboard.h"
#include "chordscope/options_file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace chordscope {

enum class RecallStatus { Recalled, NoSuchChord, DoesNotFit };

class Session {
public:
    explicit Session(ChordPlayer& player) : player_(player) {}

    // Start-up: the options file's bytes and the library file's bytes, or nothing for a missing
    // file. Returns what the load had to repair so the window can say so.
    struct LoadReport {
        bool optionsRepaired = false;
        bool libraryDamaged = false;
    };
    LoadReport load(std::optional<std::span<const std::uint8_t>> optionsBytes,
                    std::optional<std::span<const std::uint8_t>> libraryBytes);
    std::vector<std::uint8_t> optionsBytes() const;
    std::vector<std::uint8_t> libraryBytes() const;

    const Options& options() const { return options_; }
    const Fretboard& board() const { return board_; }
    const ChordLibrary& library() const { return library_; }
    const std::string& resultText() const { return result_; }
    const std::string& nameText() const { return name_; }
    std::optional<std::size_t> selected() const { return selected_; }
    // After "Play" the root's notes are drawn in their own colour until the chord changes.
    bool rootShown() const { return rootShown_; }
    bool isRootNote(int string) const;

    // The mouse: a press on a position, a move while pressed, the release.
    void pressAt(FretPosition p);
    void dragTo(FretPosition p);
    void release();

    void play();
    void clear();
    bool transpose(int step);
    bool retune(int string, int step);
    void standardTuning();

    // The user typed in the name box.
    void setNameText(std::string text) { name_ = std::move(text); }
    SaveResult save();
    RecallStatus recall(std::size_t index);
    bool removeSelected();

    void setFlats(bool flats);
    void setItalianNames(bool italian);
    void setProgram(std::uint32_t program);
    void setPlayMode(PlayMode mode);

private:
    void analyseBoard();
    void refreshResult();

    ChordPlayer& player_;
    Options options_;
    Fretboard board_;
    ChordLibrary library_;
    std::string result_;
    std::string name_;
    std::optional<std::size_t> selected_;
    bool rootShown_ = false;
    // The result line shows the analysis, or a named chord's root and name (recalled, transposed).
    bool showsNamedChord_ = false;
    std::string namedChord_;
};

}  // namespace chordscope
