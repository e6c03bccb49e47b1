/*
 * Paints the rhythm panel's controls, drum and tap line, as a whole or one part at a time. The
 * helpers in the unnamed namespace do the drawing with a Painter; the draw functions after them
 * build that Painter from the device context and the display's colours. Calls that put something
 * on the tap line also record it, and paintTapLine replays the record on a repaint. Drum hits and
 * releases work as a pair through lastHit and stickDown, so a release lifts the stick that struck
 * last.
 */
#include "trainer/display/win/rhythm_panel_paint.h"

#include "trainer/display/rhythm_writer.h"

#include <cstdio>
#include <string>

namespace trainer::display {
namespace {

constexpr FontStyle kMetronomeFont{L"Helv", 8, 6};
constexpr FontStyle kBeatFont{L"Pica", 10, 6, FW_NORMAL, false, true};
constexpr FontStyle kReadSignatureFont{L"Times New Roman", 16, 6, FW_BOLD};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kMarkerGreen{0, 192, 0};
constexpr int kDrumBitmap = 112;

void paintStick(const Painter& p, const StickPose& pose) {
    // The line goes first so that the tip's ellipse covers its end.
    p.line(pose.from.x, pose.from.y, pose.to.x, pose.to.y, kBlack, kStickWidth);
    p.ellipse(pose.tip, p.fixed(8), kBlack);
    // a glint on the tip's upper left
    p.hline(pose.tip.left + 2, pose.tip.left + 3, pose.tip.top + 2, kWhite);
}

void paintRestingSticks(const Painter& p) {
    for (const Stick s : {Stick::Left, Stick::Right}) paintStick(p, restingStick(s));
}

void wipeStriking(const Painter& p, Stick s) {
    const StickPose pose = strikingStick(s);
    // Draws over the stick in the panel colour, with a wipe width of its own instead of the
    // stick's width.
    p.line(pose.from.x, pose.from.y, pose.to.x, pose.to.y, p.fixed(1), kStickWipeWidth);
}

// The order is the stacking: the drum picture at the bottom, the resting sticks on it, and the
// dark and light lines last, over both.
void paintDrum(const Painter& p) {
    p.blit(MAKEINTRESOURCEW(kDrumBitmap), kDrumPicture);
    paintRestingSticks(p);
    p.hline(kDrumLinesLeft, kDrumLinesRight, kDrumDarkLineY, p.fixed(12));
    p.hline(kDrumLinesLeft, kDrumLinesRight, kDrumLightLineY, p.fixed(0));
}

void paintSliderValue(const Painter& p, const PanelSlider& s) {
    const Rect box = s.valueBox;
    p.sunken(box.inset(-1, -1));
    p.fill(box, p.fixed(3));
    char text[16];
    // Width 3 pads short numbers on the left, so 96 becomes " 96". The longest int takes 11
    // characters and the terminator, which fits the 16 bytes.
    std::snprintf(text, sizeof text, "%3d", s.value());
    p.stockText(box.centreX(), box.top + 3, text, kBlack, p.fixed(3), TA_CENTER | TA_TOP);
}

void paintSlider(const Painter& p, const PanelSlider& s) {
    const Rect track = s.slider.track;
    // Filling the whole track removes the thumb from wherever it was, so no earlier position has
    // to be kept. The thumb is blitted after the slot and the ticks, to lie on top of them.
    p.fill(track, p.fixed(1));
    // the slot the thumb runs in, sunk into the panel
    const int slot = s.thumbLeft + kThumbWidth / 2 - 2;
    p.fill({slot, track.top, slot + 4, track.bottom}, p.fixed(10));
    p.vline(slot, track.top, track.bottom - 1, kBlack);
    p.hline(slot, slot + 3, track.top, kBlack);
    p.vline(slot + 3, track.top, track.bottom - 1, kWhite);
    p.hline(slot, slot + 3, track.bottom - 1, kWhite);
    // a tick every ten steps on the left of the slot, at the thumb's middle for that value
    for (int v = s.slider.minimum; v <= s.slider.maximum; v += 10) {
        // Ticks count from the slider's minimum, not from round tens: a range of 35 to 60 would
        // get ticks at 35, 45 and 55. Taking y from thumbTopFor keeps them in line with the thumb.
        const int y = s.slider.thumbTopFor(v) + kThumbHeight / 2;
        p.hline(track.left, s.thumbLeft - 1, y, p.fixed(2));
    }
    p.blit(L"THUMB", s.thumb());
    paintSliderValue(p, s);
}

void paintMetronomeButton(const Painter& p, bool on, bool pressed) {
    const Rect b = kMetronomeButton;
    p.fill(b, p.fixed(10));
    if (pressed) p.sunken(b);
    else p.raised(b);
    p.text(kMetronomeLabelAt.x, kMetronomeLabelAt.y, "Metronome", kMetronomeFont, on ? p.fixed(9) : p.fixed(1),
           TA_CENTER | TA_BASELINE, p.fixed(10));
}

void paintBeatButton(const Painter& p, int beats, bool current, bool pressed) {
    const Rect b = beatButton(beats);
    // A number without a button gives an empty rectangle, and nothing is drawn for it.
    if (b.width() == 0) return;
    p.fill(b, p.fixed(4));
    if (pressed) p.sunken(b);
    else p.raised(b);
    // The label moves one pixel right and down with a pressed button, so it seems to sink with the
    // face.
    const int shift = pressed ? 1 : 0;
    p.text(b.centreX() + shift, b.top + 12 + shift, std::to_string(beats), kBeatFont, current ? kWhite : kBlack,
           TA_CENTER | TA_BASELINE);
}

// A mark stays within the height of kTapMarkStrip, which is what lets clearTapMarks remove the
// marks by filling that strip.
void markLine(const Painter& p, int x, Rgb colour) { p.vline(x, kTapMarkStrip.top, kTapMarkStrip.bottom - 1, colour); }

void paintMarkers(const Painter& p, const TapLineMemory& m) {
    for (const PatternMarker& k : patternMarkers(m.steps, m.length, m.pixelsPerTick)) {
        p.vline(k.x, kMarkerLineTop, kMarkerLineBottom, kWhite);
        // Four points make three strokes: the left side down to the marker line's top, the base
        // across, and the right side up to a height of its own.
        const POINT bracket[4] = {{k.bracketLeft, kBracketTop},
                                  {k.bracketLeft, kMarkerLineTop},
                                  {k.bracketRight, kMarkerLineTop},
                                  {k.bracketRight, kBracketRightTop}};
        p.polyline(bracket, kWhite);
        if (k.beatDot) p.fill(Rect::xywh(k.beatDot->x, k.beatDot->y, 1, 1), kMarkerGreen);
    }
}

void paintReadBox(const Painter& p, int beats, std::span<const int> units) {
    p.roundBox(kReadBox, 20, p.fixed(1), p.palette(12));
    // This second outline sits one pixel right and down and has no fill, so it leaves the inside
    // of the first box as it is.
    p.roundBox(kReadBox.offset(1, 1), 20, std::nullopt, kLightGrey);
    const std::string digit = std::to_string(clampBeatsPerBar(beats));
    p.text(kReadBeatsAt.x, kReadBeatsAt.y, digit, kReadSignatureFont, kBlack, TA_CENTER | TA_BASELINE);
    p.text(kReadFourAt.x, kReadFourAt.y, "4", kReadSignatureFont, kBlack, TA_CENTER | TA_BASELINE);
    // Units past kMaxReadUnits are left out. An index without a unit draws nothing but still uses
    // up its place, because the position comes from k and not from a count of the units drawn.
    // SRCAND lets the box colour show through the white of the bitmap.
    for (std::size_t k = 0; k < units.size() && k < static_cast<std::size_t>(kMaxReadUnits); ++k)
        if (const RhythmUnit* u = rhythmUnit(units[k])) p.blit(u->bitmap, readBoxUnit(static_cast<int>(k)), SRCAND);
}

// Everything is laid on a freshly filled line, from back to front. Where a navy and a black mark
// share an x, the black one shows after a repaint, and the READ box goes over them all. It needs
// both the caller's switch and a box remembered by drawReadBox.
void paintTapLine(const Painter& p, const TapLineMemory& m, bool readBoxOn) {
    p.fill(kTapLine, p.fixed(1));
    paintMarkers(p, m);
    for (const int x : m.navyMarks) markLine(p, x, kNavy);
    for (const int x : m.blackMarks) markLine(p, x, kBlack);
    if (readBoxOn && m.readBoxShown) paintReadBox(p, m.readBeats, m.readUnits);
}

}  // namespace

void drawRhythmPanel(HDC dc, DisplayState& state, const RhythmPanelView& v) {
    const Painter p(dc, state.colours);
    auto& panel = state.rhythmPanel;
    if (v.mode == kDrum) {
        paintDrum(p);
        // The drum has just been painted with both sticks at rest, so a hit from before the
        // repaint no longer needs lifting.
        panel.stickDown = false;
    }
    paintSlider(p, panel.tempo);
    paintSlider(p, panel.clickVolume);
    // While the button is held, its label follows the state the press switched to, kept in the
    // panel, rather than the one passed in the view.
    const bool metronomeHeld = panel.held == PanelControl::Metronome;
    paintMetronomeButton(p, metronomeHeld ? panel.metronomeSwitchedOn : v.metronomeOn, metronomeHeld);
    for (int beats = kMinBeatsPerBar; beats <= kMaxBeatsPerBar; ++beats)
        paintBeatButton(p, beats, beats == v.beatsPerBar,
                        panel.held == PanelControl::BeatButton && panel.heldBeats == beats);
    if (v.mode != InputMode::Notation && v.tapLineShown) paintTapLine(p, panel.tapLine, v.readBox);
}

void drawDrumHit(HDC dc, DisplayState& state, int position) {
    auto& panel = state.rhythmPanel;
    if (panel.stickDown) drawDrumRelease(dc, state);  // a hit without its release: lift that stick first
    const Painter p(dc, state.colours);
    const Stick s = stickForNote(position);
    // The stick's resting picture is cleared first, or the same stick would show in two poses.
    p.fill(restingStickWipe(s), p.fixed(1));
    paintStick(p, strikingStick(s));
    // drawDrumRelease finds its stick through lastHit, so any release still due has to happen
    // before this line overwrites it. With left and then right struck and no release between, the
    // left one would otherwise stay down.
    panel.lastHit = s;
    panel.stickDown = true;
}

// stickDown is not tested here: without a hit before it, the call just repaints the stick in
// lastHit at rest.
void drawDrumRelease(HDC dc, DisplayState& state) {
    auto& panel = state.rhythmPanel;
    const Painter p(dc, state.colours);
    wipeStriking(p, panel.lastHit);
    paintStick(p, restingStick(panel.lastHit));
    panel.stickDown = false;
}

void drawPatternMarkers(HDC dc, DisplayState& state, std::string_view steps, int length, int pixelsPerTick) {
    auto& m = state.rhythmPanel.tapLine;
    // Keeps a copy of at most length steps: 20 characters with a length of 16 leave the first 16,
    // and a zero or negative length leaves none. A length beyond the end is cut by substr.
    m.steps.assign(steps.substr(0, length > 0 ? static_cast<std::size_t>(length) : 0));
    m.length = length;
    m.pixelsPerTick = pixelsPerTick;
    // Marks belong to the pattern they were made on, so a new pattern drops them from memory as
    // well as from the screen.
    m.navyMarks.clear();
    m.blackMarks.clear();
    const Painter p(dc, state.colours);
    p.fill(kTapLine, p.fixed(1));
    paintMarkers(p, m);
}

void drawTapMark(HDC dc, DisplayState& state, int x) {
    const int at = tapMarkX(x);
    // The converted x is stored, so a repaint can draw it as it stands without calling tapMarkX
    // again.
    state.rhythmPanel.tapLine.navyMarks.push_back(at);
    markLine(Painter(dc, state.colours), at, kNavy);
}

void drawEvaluationMarks(HDC dc, DisplayState& state, std::span<const int> xs) {
    const Painter p(dc, state.colours);
    for (const int x : xs) {
        const int at = tapMarkX(x);
        // Marks add up over several calls until clearTapMarks, a new pattern or forgetTapLine
        // empties the list.
        state.rhythmPanel.tapLine.blackMarks.push_back(at);
        markLine(p, at, kBlack);
    }
}

// The pattern and the READ box stay in memory, so a later repaint still shows them.
void clearTapMarks(HDC dc, DisplayState& state) {
    auto& m = state.rhythmPanel.tapLine;
    m.navyMarks.clear();
    m.blackMarks.clear();
    const Painter p(dc, state.colours);
    p.fill(kTapMarkStrip, p.fixed(1));
}

void drawReadBox(HDC dc, DisplayState& state, int beatsPerBar, std::span<const int> units) {
    auto& m = state.rhythmPanel.tapLine;
    m.readBoxShown = true;
    m.readBeats = beatsPerBar;
    // The units are copied because the span does not own them and a repaint may come after the
    // caller's array is gone.
    m.readUnits.assign(units.begin(), units.end());
    paintReadBox(Painter(dc, state.colours), beatsPerBar, units);
}

void forgetTapLine(DisplayState& state) { state.rhythmPanel.tapLine = TapLineMemory{}; }

void drawMetronomeButton(HDC dc, const DisplayState& state, bool on, bool pressed) {
    paintMetronomeButton(Painter(dc, state.colours), on, pressed);
}

void drawBeatButton(HDC dc, const DisplayState& state, int beats, bool current, bool pressed) {
    paintBeatButton(Painter(dc, state.colours), beats, current, pressed);
}

void drawBeatButtons(HDC dc, const DisplayState& state, int current, std::optional<int> pressed) {
    const Painter p(dc, state.colours);
    // An empty optional equals no number, so without a pressed button they are all drawn raised.
    for (int beats = kMinBeatsPerBar; beats <= kMaxBeatsPerBar; ++beats)
        paintBeatButton(p, beats, beats == current, pressed == beats);
}

void drawPanelSlider(HDC dc, const DisplayState& state, PanelSliderId id) {
    paintSlider(Painter(dc, state.colours), state.rhythmPanel.slider(id));
}

void drawSliderValue(HDC dc, const DisplayState& state, PanelSliderId id) {
    paintSliderValue(Painter(dc, state.colours), state.rhythmPanel.slider(id));
}

}  // namespace trainer::display
