/*
 * Paints the trainer's main screen in layers: the frame with its left buttons, level strip and
 * empty instruction strip, then the drill area, then the instruction text. paintMainScreen runs
 * these in that order, and the smaller functions repaint single parts between full paints.
 * redrawDrillArea and showInstruction also write to DisplayState, which records the picker, hints,
 * markers and instruction on screen. The keyboard and fretboard are drawn from DisplayState as it
 * stands, so it has to match the drill and input mode beforehand. The score panel and its Continue
 * button are painted separately from that path.
 */
#include "trainer/display/win/main_screen_paint.h"

#include "trainer/display/win/fretboard_paint.h"
#include "trainer/display/win/keyboard_paint.h"
#include "trainer/display/win/rhythm_panel_paint.h"
#include "trainer/display/win/rhythm_writer_paint.h"
#include "trainer/display/win/staff_paint.h"

#include <array>

namespace trainer::display {
namespace {

// The text is drawn twice to give it an edge, and the flag chooses which pair of colours the two
// copies get.
struct LeftLabel {
    LeftButton button;
    const char* text;
    Point at;    // the upper copy; the lower one is one pixel right and down
    bool light;  // light grey under black (the metal plates) instead of black under yellow
};
// drawButton finds its entry by the button field, but drawTestLabel takes entry 2 by position, so
// the Test label has to stay third.
constexpr std::array<LeftLabel, 4> kLeftLabels{{
    {LeftButton::New, "N E W", {52, 100}, false},
    {LeftButton::Repeat, "REPEAT", {52, 139}, true},
    {LeftButton::Test, "T E S T", {52, 246}, false},
    {LeftButton::Show, "SHOW", {52, 285}, true},
}};

// The lower copy is drawn first so that the upper one lies over it. Both move by shift, which
// keeps the label in place on the picture of a pressed button. testLabelRed has an effect on the
// Test label only.
void drawLabel(const Painter& p, const LeftLabel& l, bool testLabelRed, int shift) {
    const int x = l.at.x + shift, y = l.at.y + shift;
    const UINT align = TA_CENTER | TA_BASELINE;
    if (l.light) {
        p.text(x + 1, y + 1, l.text, kLabelFont, kLightGrey, align);
        p.text(x, y, l.text, kLabelFont, kBlack, align);
    } else {
        const Rgb top = l.button == LeftButton::Test && testLabelRed ? Rgb{255, 0, 0} : p.fixed(9);
        p.text(x + 1, y + 1, l.text, kLabelFont, kBlack, align);
        p.text(x, y, l.text, kLabelFont, top, align);
    }
}

void drawButton(const Painter& p, const LeftButtonLayout& b, bool pressed, bool testLabelRed) {
    const int shift = pressed ? 1 : 0;
    // The background is filled first because the picture moves by one pixel between the two states
    // and would otherwise leave a strip of its old position.
    p.fill(b.rect, p.fixed(1));
    p.blit(MAKEINTRESOURCEW(b.picture.resourceId), b.picture.dest.offset(shift, shift));
    if (pressed) {
        p.sunken(b.rect);
        // The black outline takes the place of the raised edge, one pixel outside the button.
        // Releasing the button draws the raised edge there again.
        p.outline(b.rect.inset(-1, -1), kBlack);
    } else {
        p.raised(b.rect.inset(-1, -1));
    }
    for (const auto& l : kLeftLabels)
        if (l.button == b.button) drawLabel(p, l, testLabelRed, shift);
}

// The current level's cell is a shade darker, so that its white name stands out.
Rgb currentLevelShade(const Painter& p) {
    const Rgb base = p.fixed(8);
    // Three quarters of each part, with 20 added to blue: a blue of 200 becomes 170. The largest
    // result is 191 + 20 = 211, so the cast to a byte cannot overflow. Below a blue of 80 the
    // added 20 outweighs the darkening: 40 becomes 50.
    return {static_cast<std::uint8_t>(base.r * 3 / 4), static_cast<std::uint8_t>(base.g * 3 / 4),
            static_cast<std::uint8_t>(base.b * 3 / 4 + 20)};
}

// A level outside 0 to kLevelCount - 1 matches no cell, so the strip then shows no current level.
void levelStrip(const Painter& p, int level) {
    p.fill(kLevelStrip, p.fixed(8));
    p.raised(kLevelStrip.inset(-1, -1));
    for (int k = 0; k < kLevelCount; ++k) {
        const Rect cell = levelCell(k);
        // The shade goes on before the raised edge and the name, and stays one pixel inside the
        // cell.
        if (k == level) p.fill(cell.inset(1, 1), currentLevelShade(p));
        p.raised(cell);
        const Point at = levelNamePosition(k);
        p.text(at.x, at.y, levelName(k), kLevelFont, k == level ? kWhite : kOlive, TA_CENTER | TA_BASELINE);
    }
}

}  // namespace

void paintScreenFrame(HDC dc, const DisplayState& state, int level, bool testLabelRed,
                      std::optional<LeftButton> pressedButton) {
    const Painter p(dc, state.colours);
    p.fill(kClientRect, p.fixed(1));
    p.bevel(kClientRect, BevelVariant::TwoPixel, 6);
    // An empty pressedButton compares unequal to each button, so all of them are drawn released.
    for (const auto& b : leftButtons()) drawButton(p, b, pressedButton == b.button, testLabelRed);
    levelStrip(p, level);
    const Rect strip = instructionStrip();
    // The strip is left black here. Its text comes from showInstruction, so a caller that paints
    // only the frame loses the instruction.
    p.fill(strip, kBlack);
    p.bevel(strip.inset(-4, -4), BevelVariant::OnePixel, 6);
}

void drawLeftButton(HDC dc, const DisplayState& state, LeftButton button, bool pressed, bool testLabelRed) {
    const Painter p(dc, state.colours);
    // The label and picture are repainted together with the button's background, so this can
    // switch between pressed and released in either direction.
    for (const auto& b : leftButtons())
        if (b.button == button) drawButton(p, b, pressed, testLabelRed);
}

// Only the two copies of the text are drawn, with no background and at the released position. The
// new colour covers the old because the letters fall on the same pixels; on a pressed button,
// whose label is shifted by one pixel, they would not.
void drawTestLabel(HDC dc, const DisplayState& state, Rgb colour) {
    const Painter p(dc, state.colours);
    const auto& l = kLeftLabels[2];
    p.text(l.at.x + 1, l.at.y + 1, l.text, kLabelFont, kBlack, TA_CENTER | TA_BASELINE);
    p.text(l.at.x, l.at.y, l.text, kLabelFont, colour, TA_CENTER | TA_BASELINE);
}

void drawLevelStrip(HDC dc, const DisplayState& state, int level) {
    const Painter p(dc, state.colours);
    levelStrip(p, level);
}

namespace {

void notebook(const Painter& p, Drill current) {
    static constexpr const char* kTabLabels[4] = {"MELODY", "RHYTHM", "INTERVALS", "CHORDS"};
    const Rect page = notebookPage();
    // the area of the tabs first, so a tab drawn smaller leaves no trace
    p.fill({kNotebook.left, kNotebook.top - 4, kNotebook.right, page.top}, p.fixed(1));
    // The page and its edges come before the tabs, because the current tab is filled one row past
    // its bottom to open the page's top edge.
    p.fill(page, p.fixed(1));
    // the page: white on its lit edges, black and grey on the shaded ones
    p.hline(page.left, page.right - 1, page.top, kWhite);
    p.vline(page.left, page.top, page.bottom - 1, kWhite);
    p.hline(page.left, page.right - 1, page.bottom - 1, kBlack);
    p.vline(page.right - 1, page.top, page.bottom - 1, kBlack);
    p.hline(page.left + 1, page.right - 2, page.bottom - 2, kGrey);
    p.vline(page.right - 2, page.top + 1, page.bottom - 2, kGrey);
    for (int i = 1; i <= 4; ++i) {
        // The four drills have the values 1 to 4, in the order of the labels, so label i - 1
        // belongs to drill i. A new drill needs a label and a wider loop.
        const auto drill = static_cast<Drill>(i);
        const bool isCurrent = drill == current;
        const Rect tab = drillTab(drill, isCurrent);
        if (isCurrent) {
            p.fill({tab.left, tab.top, tab.right, tab.bottom + 1}, p.fixed(1));  // joined to the page
            p.hline(tab.left + 2, tab.right - 3, tab.top, kWhite);
            p.vline(tab.left, tab.top + 2, tab.bottom, kWhite);
            p.line(tab.left, tab.top + 2, tab.left + 2, tab.top, kWhite);
            p.vline(tab.right - 1, tab.top + 2, tab.bottom - 1, kBlack);
            p.vline(tab.right - 2, tab.top + 2, tab.bottom - 1, kGrey);
            p.line(tab.right - 3, tab.top, tab.right - 1, tab.top + 2, kBlack);
        } else {
            p.fill(tab.inset(1, 1), p.fixed(8));
            p.hline(tab.left + 1, tab.right - 2, tab.top, kWhite);
            p.vline(tab.left, tab.top + 1, tab.bottom - 1, kWhite);
            p.vline(tab.right - 1, tab.top + 1, tab.bottom - 1, kGrey);
        }
        const int cx = tab.left + tab.width() / 2;
        // The current tab's text sits two pixels lower within its tab than the others' text does.
        const int cy = tab.top + (isCurrent ? 7 : 5);
        p.text(cx + 1, cy + 1, kTabLabels[i - 1], kTabFont, p.fixed(3), TA_CENTER | TA_TOP);
        p.text(cx, cy, kTabLabels[i - 1], kTabFont, kBlack, TA_CENTER | TA_TOP);
    }
}

// The cleared row spans x 404 to 592: five steps of 37 pixels from 406, with two pixels more on
// each side. The margin takes away the outline of the mode that was current before, which lies
// just outside its icon.
void icons(const Painter& p, Drill drill, InputMode current, bool waveInPresent) {
    // the row of the other drill's icons may be longer: clear the whole row
    p.fill({406 - 2, 314 - 2, 406 + 5 * 37 + 2, 314 + 39}, p.fixed(1));
    for (const auto& icon : inputIcons(drill)) {
        p.paletteButton(icon.rect, 6, 2);
        p.blit(icon.bitmap, Rect::xywh(icon.rect.left + 4, icon.rect.top + 5, 26, 24));
        if (icon.mode == InputMode::Microphone && !waveInPresent) {
            // no microphone: a grid of five by five lines over the icon
            for (int k = 0; k < 5; ++k) {
                // The lines are 7 pixels apart, at offsets 4, 11, 18, 25 and 32 from the icon's
                // left; the horizontal ones use the same offsets from its top.
                p.vline(icon.rect.left + 4 + 7 * k, icon.rect.top + 3, icon.rect.top + 33, p.fixed(2));
                p.hline(icon.rect.left + 3, icon.rect.left + 33, icon.rect.top + 4 + 7 * k, p.fixed(2));
            }
        }
        // The outline goes on last and does not depend on the microphone being present, so a
        // crossed-out icon can still be the current one.
        if (icon.mode == current)
            p.outline({icon.rect.left - 1, icon.rect.top - 1, icon.rect.right + 2, icon.rect.bottom + 2}, p.fixed(9));
    }
}

// Draws the surface on which the answer is given. For the piano and guitar it also stores in state
// what is now on screen. The keyboard and fretboard themselves are taken from state, not from v,
// so first_paint_show.cpp calls followInputSurface before it redraws the area.
void inputSurface(const Painter& p, HDC dc, DisplayState& state, const DrillAreaView& v) {
    const bool nameMode = v.mode == InputMode::Name;
    if (v.drill == Drill::Rhythm) {
        if (v.mode == InputMode::Notation) drawRhythmWriter(p, state.unitMarks, v.beatsPerBar, v.writtenUnits);
        // The panel view is copied so that its mode and bar length can be taken from the drill
        // area. The values already in v.rhythm for these two are ignored.
        RhythmPanelView panel = v.rhythm;
        panel.mode = v.mode;
        panel.beatsPerBar = v.beatsPerBar;
        drawRhythmPanel(dc, state, panel);
        if (v.drawOtherSurfaces) v.drawOtherSurfaces(dc);
        // The rhythm drill ends here, so the piano, guitar and other surfaces below serve the
        // remaining drills only.
        return;
    }
    switch (v.mode) {
    case InputMode::Piano: {
        state.picker = pickerBox(v.drill, v.mode);
        drawPitchPicker(p, state.picker);
        // The whole keyboard is repainted, so the dots and markers have to follow it. Markers come
        // after hint dots and lie on top where both fall on one key.
        drawKeyboard(p, state.keyboard);
        state.hints = v.hints;
        state.markers = v.markers;
        for (const int pitch : v.hints) drawKeyHintDot(p, state.keyboard, pitch);
        for (const int pitch : v.markers) drawKeyMarker(p, state.keyboard, pitch);
        break;
    }
    case InputMode::Guitar: {
        state.picker = pickerBox(v.drill, v.mode);
        drawPitchPicker(p, state.picker);
        // v.hints is not used for the guitar: drawFretboard draws the hints from the marker flags
        // in the fretboard's cells. The markers below go on each cell found for a pitch, since no
        // string is given.
        drawFretboard(p, state.fretboard);
        state.markers = v.markers;
        for (const int pitch : v.markers) drawFretMarkersForPitch(p, state.fretboard, pitch);
        break;
    }
    case InputMode::Notation: {
        drawNotationPanel(p, v.drill, v.placeholders);
        // The index of a given note is passed on as its place, so the order of givenPitches
        // decides where the notes stand.
        for (std::size_t i = 0; i < v.givenPitches.size(); ++i)
            drawGivenNote(p, v.givenPitches[i], v.accidentals, static_cast<int>(i),
                          v.drill == Drill::Chords && v.createTask);
        drawAnswerNotes(p, state.notation.columns, v.answeredPitches, v.transposition, v.accidentals,
                        v.drill == Drill::Chords);
        break;
    }
    case InputMode::Name: drawNameButtons(p, v.drill, v.names); break;
    case InputMode::Microphone:
        // The microphone panel is drawn wholly by the callback. Without one the surface stays as
        // the notebook page left it.
        if (v.drawOtherSurfaces) v.drawOtherSurfaces(dc);
        break;
    }
    // The last argument picks the selected kind: 0 for a create task, 1 otherwise.
    if (v.drill == Drill::Intervals || v.drill == Drill::Chords)
        drawKindSelectors(p, v.drill, nameMode, v.createTask ? 0 : 1);
}

}  // namespace

void drawInputIcons(HDC dc, const DisplayState& state, Drill drill, InputMode current, bool waveInPresent) {
    icons(Painter(dc, state.colours), drill, current, waveInPresent);
}

void drawAnswerNameBox(HDC dc, const DisplayState& state, Drill drill, int expectedNotes,
                       const std::vector<std::string>& enteredNames) {
    const Painter p(dc, state.colours);
    const Rect box = answerNameBox(drill);
    p.roundBox(box, 20, p.fixed(1), p.palette(1));
    // The second box has no fill, since filling it would wipe the outline of the first one, a
    // pixel up and left.
    p.roundBox(box.offset(1, 1), 20, std::nullopt, p.palette(5));
    // Integer division drops a place that does not fit whole: with 200 pixels of room and a step
    // of 30 there are 6 places, even if 8 notes are expected. Names beyond the last place are not
    // drawn.
    const int slots = std::min(expectedNotes, (box.right - kAnswerNameX) / kAnswerNameStep);
    for (int k = 0; k < slots; ++k)
        p.text(kAnswerNameX + kAnswerNameStep * k, kAnswerPlaceholderY, "x", kPlaceholderFont, p.palette(11));
    // Names follow the placeholders so that they end up on top of them.
    for (std::size_t k = 0; k < enteredNames.size() && static_cast<int>(k) < slots; ++k)
        drawAnswerName(dc, state, static_cast<int>(k), enteredNames[k]);
}

void drawAnswerName(HDC dc, const DisplayState& state, int k, const std::string& name) {
    const Painter p(dc, state.colours);
    // The limit is the right edge of the melody drill's box for all drills. A place that starts on
    // that edge or beyond it is ignored, as is a negative k.
    if (k < 0 || kAnswerNameX + kAnswerNameStep * k >= answerNameBox(Drill::Melody).right) return;
    p.stockText(kAnswerNameX + kAnswerNameStep * k, kAnswerNameY, name, p.palette(7), p.fixed(1));
}

void drawTitleLine(HDC dc, const DisplayState& state, const std::string& text, bool melodicKind) {
    const Painter p(dc, state.colours);
    // The whole line is cleared first, because a shorter title would leave the ends of the longer
    // one before it.
    p.fill(kTitleLine, p.fixed(1));
    if (melodicKind)
        p.text(kTitleCentreX, kTitleLine.top + 2, text, kTitleFont, p.fixed(2), TA_CENTER | TA_TOP, p.fixed(7));
    else p.text(kTitleCentreX, kTitleLine.top + 2, text, kTitleFont, kWhite, TA_CENTER | TA_TOP, p.fixed(1));
}

// Repaints what changes with the drill, mode or level. The notebook comes first because it fills
// the whole page, and the surface, name box and title are drawn over it.
void redrawDrillArea(HDC dc, DisplayState& state, const DrillAreaView& v) {
    const Painter p(dc, state.colours);
    notebook(p, v.drill);
    icons(p, v.drill, v.mode, v.waveInPresent);
    levelStrip(p, v.level);
    inputSurface(p, dc, state, v);
    const bool boxedInput =
        v.mode == InputMode::Piano || v.mode == InputMode::Guitar || v.mode == InputMode::Microphone;
    // The box is for modes where notes are played, not written or named. In the melody drill it
    // needs at least two expected notes; with one, no box is drawn, while intervals and chords get
    // theirs for any count.
    if (boxedInput && v.drill != Drill::Rhythm && (v.drill != Drill::Melody || v.expectedNotes >= 2))
        drawAnswerNameBox(dc, state, v.drill, v.expectedNotes, v.enteredNames);
    if ((v.drill == Drill::Intervals || v.drill == Drill::Chords) && v.mode != InputMode::Name)
        drawTitleLine(dc, state, v.title, v.createTask);
    // This makes the next showInstruction start afresh instead of comparing its message with one
    // from before the redraw. paintMainScreen depends on it, since the frame has just blackened
    // the strip.
    state.instruction.forget();
}

void drawAnswerLine(HDC dc, const DisplayState& state, std::string_view text, Rgb colour) {
    const Painter p(dc, state.colours);
    p.fill(kAnswerLine, p.fixed(1));
    // An empty text just clears the line.
    if (!text.empty())
        p.text(kAnswerLineCentreX, kAnswerLine.top + 2, text, kAnswerLineFont, colour, TA_CENTER | TA_TOP);
}

void showInstruction(HDC dc, DisplayState& state, const InstructionContext& context, bool pcSpeaker, bool slide) {
    // When request turns the message down, the strip is left untouched, and the slide is skipped
    // as well.
    if (!state.instruction.request(instructionMessage(context))) return;
    const Painter p(dc, state.colours);
    const Rect strip = instructionStrip();
    const auto lines = instructionLines(state.instruction.lastShown());
    if (slide) {
        for (int k = 0; k < kSlideFrames; ++k) {
            // A frame shows only the first frame.characters of each line, and substr simply stops
            // at the end of a shorter one.
            const auto frame = slideFrame(strip, k);
            p.fill(strip, kBlack);
            for (int i = 0; i < 3; ++i)
                p.text(frame.x, strip.top + kSlideLineOffsets[i],
                       lines[static_cast<std::size_t>(i)].substr(0, static_cast<std::size_t>(frame.characters)),
                       kInstructionFont, p.fixed(11));
            // GDI may hold drawing calls back in a batch. Without the flush a frame might not
            // reach the screen before the pause, and the slide would jump.
            GdiFlush();
            // The pause blocks the calling thread, so the window handles no messages until all
            // kSlideFrames frames are done.
            Sleep(static_cast<DWORD>(slidePauseMs(pcSpeaker)));
        }
    }
    p.fill(strip, kBlack);
    int width = 0;
    // The widths of the three lines are added up, not compared: 0, 120 and 0 give 120, while 100,
    // 80 and 0 give 180. All three lines then start at the one x worked out from that sum.
    for (const auto& line : lines) width += p.textWidth(line, kInstructionFont);
    const int x = finalTextX(strip, width);
    for (int i = 0; i < 3; ++i)
        p.text(x, strip.top + kSlideLineOffsets[i], lines[static_cast<std::size_t>(i)], kInstructionFont, p.fixed(11));
}

// The order matters: the frame fills the whole client area, the drill area goes on top of it and
// clears the remembered instruction, and only then is the text put on the black strip.
void paintMainScreen(HDC dc, DisplayState& state, const MainScreenView& view) {
    paintScreenFrame(dc, state, view.area.level, view.testLabelRed, view.pressedButton);
    redrawDrillArea(dc, state, view.area);
    const InstructionContext context{view.area.drill, view.area.mode, view.area.createTask, view.area.testRunning};
    showInstruction(dc, state, context, view.pcSpeaker, view.slideInstruction);
}

void drawContinueButton(HDC dc, const DisplayState& state, bool pressed) {
    const Painter p(dc, state.colours);
    const auto l = scorePanelLayout();
    const Rect b = l.continueButton;
    p.fill(b, p.fixed(4));
    // Pressing swaps black and white on the edges and moves the text by one pixel. The fill above
    // removes the old text, so either state can be drawn over the other.
    p.hline(b.left, b.right - 1, b.top, pressed ? kBlack : kWhite);
    p.vline(b.left, b.top, b.bottom - 1, pressed ? kBlack : kWhite);
    p.hline(b.left, b.right - 1, b.bottom - 1, pressed ? kWhite : kBlack);
    p.vline(b.right - 1, b.top, b.bottom - 1, pressed ? kWhite : kBlack);
    const int shift = pressed ? 1 : 0;
    p.text(l.continueText.x + shift, l.continueText.y + shift, "Continue", kScoreRowFont, kBlack,
           TA_CENTER | TA_BASELINE);
}

void drawScorePanel(HDC dc, const DisplayState& state, const ScorePanelView& v) {
    const Painter p(dc, state.colours);
    const auto l = scorePanelLayout();
    const Rect panel = l.panel;
    p.fill(panel, p.fixed(4));
    p.hline(panel.left, panel.right - 1, panel.top, kWhite);
    p.vline(panel.left, panel.top, panel.bottom - 1, kWhite);
    p.hline(panel.left, panel.right - 1, panel.bottom - 1, kBlack);
    p.vline(panel.right - 1, panel.top, panel.bottom - 1, kBlack);
    // This has to follow the panel's fill, which would cover the button.
    drawContinueButton(dc, state, false);
    // A black line with a white one directly below it looks like a groove in the panel.
    p.hline(panel.left + 1, panel.right - 2, l.separatorY, kBlack);
    p.hline(panel.left + 1, panel.right - 2, l.separatorY + 1, kWhite);

    // the top line: the current question's answer
    if (!v.rhythmUnits.empty()) {
        // Only one kind of answer is shown: rhythm units go before melody names, and those before
        // the plain text. A unit that rhythmUnit does not know is skipped but keeps its place,
        // because the position comes from k. SRCAND lets the panel show through the white parts of
        // the bitmap.
        for (std::size_t k = 0; k < v.rhythmUnits.size(); ++k)
            if (const RhythmUnit* u = rhythmUnit(v.rhythmUnits[k]))
                p.blit(u->bitmap, l.rhythmUnit(static_cast<int>(k)), SRCAND);
    } else if (!v.melodyNames.empty()) {
        // At most 16 names are drawn; further ones are dropped without a sign.
        for (std::size_t k = 0; k < v.melodyNames.size() && k < 16; ++k) {
            const Point at = l.melodyName(static_cast<int>(k));
            p.text(at.x, at.y, v.melodyNames[k], kScoreRowFont, kBlack, TA_LEFT | TA_BASELINE);
        }
    } else if (!v.answerText.empty()) {
        p.text(l.answerLine.x, l.answerLine.y, v.answerText, kScoreRowFont, kBlack, TA_CENTER | TA_BASELINE);
    }

    p.text(l.lastTestHeading.x, l.lastTestHeading.y, "Last Test", kScoreHeadingFont, Rgb{255, 255, 0},
           TA_LEFT | TA_BASELINE);
    p.text(l.todayHeading.x, l.todayHeading.y, "Today's Score", kScoreHeadingFont, Rgb{255, 255, 0},
           TA_LEFT | TA_BASELINE);
    p.text(l.overallRating.x, l.overallRating.y, levelName(overallRating(v.lastTestLevels)), kScoreRowFont, kBlack,
           TA_LEFT | TA_BASELINE);
    p.text(l.correctHead.x, l.correctHead.y, "Correct", kScoreRowFont, Rgb{0, 0, 192}, TA_LEFT | TA_BASELINE);
    p.text(l.wrongHead.x, l.wrongHead.y, "Wrong", kScoreRowFont, Rgb{0, 0, 192}, TA_LEFT | TA_BASELINE);
    for (int row = 0; row < kScoreRows; ++row) {
        // One index reads the correct, wrong and level values, so these have to hold kScoreRows
        // entries in the same row order.
        const auto r = static_cast<std::size_t>(row);
        const Point label = l.rowLabel(row), correct = l.rowCorrect(row), wrong = l.rowWrong(row);
        const Point percent = l.rowPercent(row), level = l.rowLevel(row);
        p.text(label.x, label.y, scoreRowLabel(row), kScoreRowFont, Rgb{0, 0, 128}, TA_LEFT | TA_BASELINE);
        p.text(correct.x, correct.y, std::to_string(v.correct[r]), kScoreNumberFont, Rgb{0, 0, 192},
               TA_LEFT | TA_BASELINE);
        p.text(wrong.x, wrong.y, std::to_string(v.wrong[r]), kScoreNumberFont, Rgb{128, 0, 0}, TA_LEFT | TA_BASELINE);
        p.text(percent.x, percent.y, scorePercentText(v.correct[r], v.wrong[r]), kScoreNumberFont, kBlack,
               TA_LEFT | TA_BASELINE);
        // A stored level of kLevelCount or more is shown under the name of level 3, so that
        // levelName is not asked for a name past the last one.
        p.text(level.x, level.y, levelName(v.lastTestLevels[r] < kLevelCount ? v.lastTestLevels[r] : 3),
               kScoreNumberFont, kBlack, TA_LEFT | TA_BASELINE);
    }
}

}  // namespace trainer::display
