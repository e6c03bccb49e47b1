// The drill engine's ports on Win32 (drill_context.h).
#include "trainer/drills/win/drill_context.h"

#include <string>

#include "common/win/wide_text.h"
#include "trainer/drills/win/rhythm_entries.h"
#include "trainer/sound/note_output.h"

#include "trainer/display/win/main_screen_paint.h"
#include "trainer/display/win/staff_paint.h"
#include "trainer/display/win/surface_input.h"
#include "trainer/drills/answer_grading.h"
#include "trainer/drills/answer_slots.h"

namespace trainer::drills {

void NoteOutputSound::noteOn(std::uint8_t s, std::uint8_t n, std::uint8_t v) {
    // Without a note output the message is dropped and the drill goes on silently.
    if (out_) out_->noteOn(s, n, v);
}
void NoteOutputSound::noteOff(std::uint8_t s, std::uint8_t n, std::uint8_t v) {
    if (out_) out_->noteOff(s, n, v);
}
// The wait is kept even without an output, so that delays such as the 700 ms between test parts
// still pass.
void NoteOutputSound::pause(std::uint32_t ms) {
    if (out_) out_->pause(ms);
    else Sleep(ms);
}
// evaluateAnswer later reads this value as the note that Enter answers.
void NoteOutputSound::setCurrentNote(std::uint16_t note) {
    if (out_) out_->currentNote = note;
}

void WindowScreen::drawQuestionMark(bool white) {
    // In the background colour the marks simply leave the line empty.
    drawOnWindow(s_, [&](HDC dc, display::DisplayState& d) {
        display::drawAnswerLine(dc, d, white ? "?   ?   ?" : "", display::kWhite);
    });
}

void WindowScreen::clearWrittenAnswer() {
    if (s_.display) s_.display->notation.reset();
}

void WindowScreen::notice(std::string_view text) {
    // The message box is modal: the caller does not continue until it has been dismissed.
    MessageBoxW(window(), common::win::widenUtf8(std::string(text)).c_str(), L"Aurelon", MB_OK | MB_ICONINFORMATION);
}

void WindowScreen::forgetAnswer() {
    if (!s_.display) return;
    auto& d = *s_.display;
    // The mask is copied from the engine, so the engine must already hold the one for the new
    // question.
    d.melodyNameMask = drillEngine(s_).melodyNameMask;
    d.enteredNames.clear();
    d.answeredPitches.clear();
    d.writtenUnits.clear();
    d.givenPitches.clear();
    if (d.markers.empty()) return;
    // The markers are erased while the list still holds them; clearing it first would leave
    // eraseMarkers nothing to go by.
    drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) { display::eraseMarkers(dc, ds, s_.currentMode()); });
    d.markers.clear();
}

void WindowScreen::questionReady(DrillType drill) {
    if (s_.display) {
        // A question of another length than the one before: the boxes and their slots are drawn anew.
        const AnswerSlots slots = answerSlots(drillEngine(s_), s_);
        const display::DisplayState::QuestionSlots now{drill, slots.names, slots.staff};
        // Only a change of drill or slot count triggers the repaint. Two questions in a row with
        // the same drill and slots leave the window alone. The repaint is merely queued, and FALSE
        // keeps the background from being erased first.
        if (s_.display->questionSlots != now) {
            s_.display->questionSlots = now;
            InvalidateRect(window(), nullptr, FALSE);
        }
    }
    // Rhythm goes to its own hook and skips the staff handling below.
    if (drill == DrillType::Rhythm) {
        rhythmQuestionAsked(s_);
        return;
    }
    if (!s_.display || s_.currentMode() != InputMode::Notation) return;
    auto& d = *s_.display;
    // The staff takes notes for this question from now on, beside the note the question gave.
    d.notation.notationAnswerOpen = true;
    d.givenPitches.clear();
    const DrillEngine& e = drillEngine(s_);
    // Only an arpeggiated chord gives a note away, and a negative result from givenChordNote means
    // there is none. Among intervals only the melodic kind does, with its first note; a harmonic
    // one leaves the list empty and nothing is drawn.
    const bool chordGiven = drill == DrillType::Chords && s_.chordArpeggio;
    if (drill == DrillType::Intervals && s_.intervalKind == IntervalKind::Melodic && e.melodic.valid)
        d.givenPitches.push_back(e.melodic.first);
    else if (chordGiven && e.chord.valid)
        if (const int given = givenChordNote(e.chord.notes, s_.config.chordMelodyVoice != 0); given >= 0)
            d.givenPitches.push_back(given);
    if (d.givenPitches.empty()) return;
    drawOnWindow(s_, [&](HDC dc, display::DisplayState& ds) {
        display::drawGivenNote(display::Painter(dc, ds.colours), ds.givenPitches.front(), accidentalsOf(s_), 0,
                               chordGiven);
    });
}

void WindowScreen::showPrompt(const std::string& text, bool melodicKind) {
    if (!s_.display) return;
    // Kept, so that a repaint writes it again.
    s_.display->title = text;
    drawOnWindow(s_, [&](HDC dc, display::DisplayState& d) { display::drawTitleLine(dc, d, text, melodicKind); });
}

void ProgramDevices::closeMicrophone() {
    if (s_.actions) s_.actions->closeMicrophone();
}
void ProgramDevices::openMicrophone() {
    // The buffer is queued only after the microphone has actually opened.
    if (s_.actions && s_.actions->openMicrophone()) s_.actions->requeueMicBuffer();
}
void ProgramDevices::killTapTimeout() {
    KillTimer(reinterpret_cast<HWND>(s_.window), kTapTimeoutTimer);
    // The recorded timer id is cleared only if it is this timer's, so another timer's id is not
    // lost.
    if (s_.uiTimerId == kTapTimeoutTimer) s_.uiTimerId = 0;
}

}  // namespace trainer::drills
