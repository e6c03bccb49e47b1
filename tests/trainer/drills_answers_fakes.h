// A drill engine with its answer side on recording ports: every pause, verdict, mark, comment and
// test-screen call goes into one log in order, and the trainer's NoteOutput runs on fakes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/trainer/drills_fakes.h"
#include "tests/trainer/shell_test_fakes.h"
#include "trainer/drills/answer_flow.h"
#include "trainer/drills/test_run.h"

namespace answers_test {

using Log = std::vector<std::string>;

// A colour outside the three known ones becomes "other", so it shows up as a mismatch in the log
// instead of passing unnoticed.
inline std::string colourName(trainer::drills::VerdictColour c) {
    using namespace trainer::drills;
    if (c == kVerdictWhite) return "white";
    if (c == kVerdictTeal) return "teal";
    if (c == kVerdictDarkRed) return "darkred";
    return "other";
}

class LoggingSound final : public trainer::drills::QuestionSound {
public:
    explicit LoggingSound(Log& log) : log_(log) {}
    // The mask drops the low four bits, so a note-on counts on any channel: 0x95 & 0xF0 is 0x90.
    // The log gets only the word "note", which keeps expected logs independent of the pitches;
    // those are kept in notes.
    void noteOn(std::uint8_t s, std::uint8_t n, std::uint8_t) override {
        if ((s & 0xF0) != 0x90) return;
        notes.push_back(n);
        log_.push_back("note");
    }
    void noteOff(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    // Returns at once, so tests check the timing from the log without waiting for it.
    void pause(std::uint32_t ms) override { log_.push_back("pause " + std::to_string(ms)); }
    void setCurrentNote(std::uint16_t) override {}
    std::vector<int> notes;

private:
    Log& log_;
};

// Each question's flash of the question mark (three marks) is logged once, as "ask".
class LoggingQuestionScreen final : public trainer::drills::QuestionScreen {
public:
    explicit LoggingQuestionScreen(Log& log) : log_(log) {}
    void showPrompt(const std::string&, bool) override {}
    void drawQuestionMark(bool) override {
        // Marks 0, 3, 6 and so on write the entry. The counter runs on across questions, so a
        // flash of fewer than three marks would shift the entry for the flashes after it.
        if (marks++ % 3 == 0) log_.push_back("ask");
    }
    void clearWrittenAnswer() override {}
    void notice(std::string_view text) override { log_.push_back("notice " + std::string(text)); }
    int marks = 0;

private:
    Log& log_;
};

class LoggingAnswerScreen final : public trainer::drills::AnswerScreen {
public:
    explicit LoggingAnswerScreen(Log& log) : log_(log) {}
    void clearAnswerLine() override { log_.push_back("clear"); }
    // Text and colour share one entry, such as "Correct! teal", which is the form the expected
    // flashes below are written in.
    void drawVerdict(std::string_view text, trainer::drills::VerdictColour c) override {
        log_.push_back(std::string(text) + " " + colourName(c));
    }
    void markNote(trainer::drills::NoteMark where, int slot, int midi) override {
        // Indexed by the value of NoteMark, so the names must stay in the order of its
        // enumerators, with one for each.
        static const char* names[] = {"staff", "line", "surface"};
        log_.push_back(std::string("mark ") + names[static_cast<int>(where)] + " " + std::to_string(slot) + " " +
                       std::to_string(midi));
    }
    void markRhythmUnit(int beat, int unit) override {
        log_.push_back("unit " + std::to_string(beat) + " " + std::to_string(unit));
    }

private:
    Log& log_;
};

class LoggingVoice final : public trainer::drills::AnswerVoice {
public:
    explicit LoggingVoice(Log& log) : log_(log) {}
    void praise() override { log_.push_back("praise"); }
    void reproach() override { log_.push_back("reproach"); }

private:
    Log& log_;
};

class LoggingTestScreen final : public trainer::drills::TestScreen {
public:
    explicit LoggingTestScreen(Log& log) : log_(log) {}
    void setTestMenus(bool running) override { log_.push_back(running ? "menus grey" : "menus on"); }
    void setTestBlink(bool on) override { log_.push_back(on ? "blink on" : "blink off"); }
    void redrawForDrill() override { log_.push_back("redraw"); }
    void setArrowCursor() override { log_.push_back("arrow"); }
    void showScorePanel() override { log_.push_back("score panel"); }

private:
    Log& log_;
};

// Members are initialised in the order they are declared, so log must come before the fakes that
// keep a reference to it, and drill before the context built on it. Don't copy a rig: the copied
// fakes would go on writing to the first rig's log.
struct AnswerRig {
    Log log;
    trainer::TrainerState state;
    trainer::drills::DrillEngine engine;
    LoggingSound sound{log};
    LoggingQuestionScreen questionScreen{log};
    drills_test::RecordingDevices devices;
    drills_test::RecordingTimers timers;
    // The seed is fixed so that a failing test meets the same random choices when it is run again.
    common::SeededRandom random{20240611};
    trainer::testing::SoundRig rig;
    trainer::drills::DrillContext drill{state, engine, sound, questionScreen, devices, timers, random};
    LoggingAnswerScreen answerScreen{log};
    LoggingVoice voice{log};
    LoggingTestScreen testScreen{log};
    trainer::drills::AnswerContext context{drill, answerScreen, voice, testScreen};

    explicit AnswerRig(trainer::DrillType drillType = trainer::DrillType::Melody) {
        state.drillType = drillType;
        state.scales = trainer::defaultScales();
        state.window = 0x4242;
        // Points into this rig's own SoundRig, another reason why a rig has to stay where it was
        // built.
        state.noteOutput = &rig.output;
        state.beatBlock.beatsPerBar.store(4);
    }
    // Returned by reference and not const, so a test can set up the progress of a question
    // directly; today() is read-only.
    trainer::drills::AnswerProgress& progress() { return engine.answers.question; }
    const trainer::drills::TodayScore& today() const { return engine.answers.today; }
    std::uint32_t questionId() const { return engine.answers.question.id; }
    // Asks a question of the current drill and forgets what asking it logged.
    bool ask() {
        const bool asked = trainer::drills::newQuestion(drill);
        // Clears the log even when no question could be asked, along with anything logged earlier.
        // sound.notes and questionScreen.marks are not reset and keep growing over several
        // questions.
        log.clear();
        return asked;
    }
    // Counts whole entries only: "note" does not match "notice ...", and a pause must be given
    // with its length, as in "pause 100".
    std::size_t count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }
};

// The log up to the next question's first note or question mark.
inline Log untilQuestion(const Log& log) {
    Log out;
    for (const std::string& e : log) {
        if (e == "note" || e == "ask") break;
        out.push_back(e);
    }
    return out;
}

// White then teal, twice, with 100 ms after each white, ending on teal. Praise is not part of it,
// so a test that expects praise has to add it.
inline const Log kCorrectFlash = {"clear",          "Correct! white", "pause 100",    "Correct! teal",
                                  "Correct! white", "pause 100",      "Correct! teal"};
// A wrong answer flashes once and stays dark red. The spoken reproach is included here, after the
// last colour.
inline const Log kWrongFlash = {"clear", "WRONG! white", "pause 100", "WRONG! darkred", "reproach"};

// Joins the parts in the order given, so a longer expected log can be built from the flashes:
// concat({kCorrectFlash, {"praise"}}) has 7 + 1 = 8 entries.
inline Log concat(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace answers_test
