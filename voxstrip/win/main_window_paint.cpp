// Drawing the main window: a panel drawn in GDI, the pictures of the skin over it, and the texts.
#include "voxstrip/win/main_window.h"

#include "common/win/plain_drawing.h"
#include "common/win/wide_text.h"

#include <algorithm>

namespace voxstrip::win {

namespace {

using common::win::drawTextLine;
using common::win::fillSolid;

constexpr COLORREF kPanel = RGB(136, 136, 153);
constexpr COLORREF kPanelDark = RGB(96, 96, 112);
constexpr COLORREF kText = RGB(30, 30, 30);
constexpr COLORREF kLyricsBackground = RGB(228, 228, 148);
constexpr COLORREF kNoLyricsBackground = RGB(148, 166, 148);
constexpr COLORREF kLyricsText = RGB(32, 32, 32);

RECT rectOf(const Box& b) { return {b.x, b.y, b.x + b.width, b.y + b.height}; }

// The minus sign makes GDI read the height as character height rather than line cell height, so 11
// gives letters of 11 units without the extra leading. The returned guard owns the font, so
// callers keep it in a local for as long as they draw with it.
common::win::GdiObject<HFONT> font(const wchar_t* face, int height, int weight = FW_NORMAL) {
    return common::win::GdiObject<HFONT>(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                     DEFAULT_PITCH, face));
}

}  // namespace

// Builds the window in an off-screen bitmap and copies it to the target in one step, so a
// half-drawn panel does not flicker on screen. The panel and caption are filled first because the
// later helpers draw over them.
void MainWindow::paint(HDC target) {
    common::win::MemoryDC dc(target);
    // The bitmap is made to match the target, not the memory DC: a fresh memory DC holds a
    // one-pixel monochrome bitmap, and matching that would lose the colours. Locals are destroyed
    // in reverse order, so the selection ends before the bitmap is deleted.
    common::win::GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(target, kWindowWidth, kWindowHeight));
    common::win::Selection selected(dc.get(), canvas.get());
    const RECT all{0, 0, kWindowWidth, kWindowHeight};
    fillSolid(dc.get(), all, kPanel);
    fillSolid(dc.get(), {0, 0, kWindowWidth, kCaptionHeight}, kPanelDark);
    // Drawn after the two fills, which would otherwise cover the black border at the edges.
    FrameRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    auto title = font(L"Verdana", 11, FW_BOLD);
    drawTextLine(dc.get(), {6, 0, 290, kCaptionHeight}, songLoaded_ ? L"Voxstrip - " + title_ : L"Voxstrip",
                 title.get(), RGB(235, 235, 240), DT_LEFT | DT_VCENTER | DT_END_ELLIPSIS);
    drawSliders(dc.get());
    drawMeters(dc.get());
    drawLyricsStrip(dc.get());
    drawTexts(dc.get());
    BitBlt(target, 0, 0, kWindowWidth, kWindowHeight, dc.get(), 0, 0, SRCCOPY);
}

// Answers an owner-draw request for one button. Close and minimise have a second picture for the
// pressed state; the others move their picture one pixel right and down, as the bool pressed
// becomes a shift of 0 or 1. Play and record choose their picture by what the player is doing, not
// by the press. An id outside the switch leaves the picture null, so just the panel colour is
// drawn.
void MainWindow::drawButton(const DRAWITEMSTRUCT& item) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    HBITMAP picture = nullptr;
    int shift = 0;
    switch (item.CtlID) {
    case kClose: picture = skin_.close[pressed].get(); break;
    case kMinimise: picture = skin_.minimise[pressed].get(); break;
    case kPlay:
        picture = skin_.play[player_.playing()].get();
        shift = pressed;
        break;
    case kRecord:
        picture = skin_.record[player_.recording()].get();
        shift = pressed;
        break;
    case kMuteSong:
    case kMuteBacking:
    case kMuteRecording:
        // The subtraction needs the three mute ids to be consecutive and in the order of muted_:
        // kMuteBacking must be kMuteSong + 1 to reach muted_[1].
        picture = skin_.mute[muted_[item.CtlID - kMuteSong]].get();
        shift = pressed;
        break;
    case kHelp:
        picture = skin_.help.get();
        shift = pressed;
        break;
    case kLoad:
        picture = skin_.loadSong.get();
        shift = pressed;
        break;
    case kRemove:
        picture = skin_.remove.get();
        shift = pressed;
        break;
    case kPitchTempo:
        picture = skin_.pitch.get();
        shift = pressed;
        break;
    }
    // A shifted picture leaves a one-pixel strip free at the top and left, which would keep old
    // pixels without this fill.
    fillSolid(item.hDC, item.rcItem, kPanel);
    drawPicture(item.hDC, picture, shift, shift);
}

// Each track is drawn before its thumb so that the thumb lies on top. The thumb's place is worked
// out from the slider's value by thumbBox.
void MainWindow::drawSliders(HDC dc) {
    for (int i = 0; i < static_cast<int>(kSliders.size()); ++i) {
        const SliderGeometry& g = kSliders[static_cast<std::size_t>(i)];
        const Box thumb = thumbBox(static_cast<Slider>(i), sliders_[static_cast<std::size_t>(i)]);
        if (!g.vertical) {
            drawPicture(dc, skin_.hTrack.get(), g.track.x, g.track.y, skin_.hTrackMask.get());
            drawPicture(dc, skin_.hThumb.get(), thumb.x, thumb.y, skin_.hThumbMask.get());
            continue;
        }
        // The master slider has its own track and thumb pictures but shares the track mask with
        // the other vertical sliders, so both track pictures must have the same outline.
        const bool master = i == static_cast<int>(Slider::Master);
        drawPicture(dc, master ? skin_.vTrackMaster.get() : skin_.vTrack.get(), g.track.x, g.track.y,
                    skin_.vTrackMask.get());
        drawPicture(dc, master ? skin_.vThumbMaster.get() : skin_.vThumb.get(), thumb.x, thumb.y,
                    master ? skin_.vThumbMasterMask.get() : skin_.vThumbMask.get());
    }
    for (std::size_t i = 0; i < kBalanceKnobs.size(); ++i) {
        const Box& k = kBalanceKnobs[i];
        drawPicture(dc, skin_.pan.get(), k.x, k.y);
        // The knob's mark: a short line turned by the balance.
        const int cx = k.x + 8, cy = k.y + 8;
        // The mark starts at the knob's centre and its end leans with the balance, dropping a
        // little as it leans. Balance 0 ends straight up at (cx, cy - 5); 1.0 gives dx 5 and ends
        // at (cx + 5, cy - 3); -0.5 truncates to dx -2 and ends at (cx - 2, cy - 4).
        const int dx = static_cast<int>(balance_[i] * 5.0f);
        common::win::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, RGB(200, 40, 40)));
        common::win::Selection selectedPen(dc, pen.get());
        MoveToEx(dc, cx, cy, nullptr);
        LineTo(dc, cx + dx, cy - 5 + std::abs(dx) / 2);
    }
    // The step buttons beside the position slider.
    common::win::GdiObject<HBRUSH> dark(CreateSolidBrush(RGB(40, 40, 52)));
    common::win::Selection selectedBrush(dc, dark.get());
    // Polygon outlines with the current pen; with the null pen the arrows are filled shapes
    // without a border.
    common::win::Selection noPen(dc, GetStockObject(NULL_PEN));
    const POINT back[] = {
        {kStepBack.x + 10, kStepBack.y + 1}, {kStepBack.x + 10, kStepBack.y + 11}, {kStepBack.x + 1, kStepBack.y + 6}};
    const POINT on[] = {{kStepForward.x + 2, kStepForward.y + 1},
                        {kStepForward.x + 2, kStepForward.y + 11},
                        {kStepForward.x + 11, kStepForward.y + 6}};
    Polygon(dc, back, 3);
    Polygon(dc, on, 3);
}

// The LED picture holds two columns, each 9 pixels wide: dark segments at x 0 and lit ones at x 9.
// Both sides of a meter get the full dark column first, then the lit part is copied over it from
// the bottom up.
void MainWindow::drawMeters(HDC dc) {
    common::win::MemoryDC memory(dc);
    common::win::Selection selected(memory.get(), skin_.leds.get());
    for (std::size_t i = 0; i < kMeters.size(); ++i) {
        const auto section = static_cast<Section>(i);
        Levels levels{};
        const bool active = player_.playing() && !muted_[i];
        // During a take the voice meter shows the microphone's levels, because startRecording
        // disables that section in the mixer. Otherwise a section shows the mixer's levels while
        // it plays unmuted, and zero when paused or muted.
        if (section == Section::Recording && player_.recording()) levels = player_.recordingLevels();
        else if (active) levels = player_.mixer().levels(section);
        const Box& m = kMeters[i];
        BitBlt(dc, m.x, m.y, 9, m.height, memory.get(), 0, 0, SRCCOPY);  // dark segments
        BitBlt(dc, m.x + 9, m.y, 9, m.height, memory.get(), 0, 0, SRCCOPY);
        const float values[2] = {levels.left, levels.right};
        for (int side = 0; side < 2; ++side) {
            // The level is rounded to whole segments of 5 pixels, 15 at most: 0.5 gives 7.5 + 0.5
            // = 8 segments, or 40 pixels. The clamp keeps an overshooting level inside the meter.
            // Source and destination start at the same height, so lit segments fall exactly on the
            // dark ones.
            const int lit = std::clamp(static_cast<int>(values[side] * 15.0f + 0.5f), 0, 15) * 5;
            if (lit > 0)
                BitBlt(dc, m.x + side * 9, m.y + m.height - lit, 9, lit, memory.get(), 9, m.height - lit, SRCCOPY);
        }
    }
}

void MainWindow::drawLyricsStrip(HDC dc) {
    const RECT strip = rectOf(kLyricsStrip);
    fillSolid(dc, strip, lyricsFound_ ? kLyricsBackground : kNoLyricsBackground);
    std::wstring line;
    // While the song plays, found lyrics are shown whatever stripShowsTitle_ says; when paused,
    // the flag switches between lyrics and title. Without lyrics the flag switches between the
    // search prompt and the title, playing or not. With no song loaded the line is the three-step
    // hint.
    const bool showLyrics = lyricsFound_ && songLoaded_ && (player_.playing() || !stripShowsTitle_);
    if (showLyrics) line = common::win::widenUtf8(lyrics_.shownLine());
    else if (songLoaded_ && !lyricsFound_ && !stripShowsTitle_) line = L"No lyrics found, CLICK HERE for searching...";
    else if (stripShowsTitle_ && songLoaded_) line = title_;
    else line = L"1.Load Song...2.Remove Voice...3.Record Yours...";
    auto f = font(L"Verdana", 10);
    RECT r{kLyricsCentreX - 124, strip.top, kLyricsCentreX + 124, strip.bottom};
    // With lyrics the text ends where the navigation area begins, so a long line gets its ellipsis
    // before the two arrows instead of running under them.
    if (lyricsFound_) r.right = kLyricsNavigation.x;
    drawTextLine(dc, r, line, f.get(), kLyricsText, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
    if (lyricsFound_) {
        common::win::GdiObject<HBRUSH> dark(CreateSolidBrush(kLyricsText));
        common::win::Selection brush(dc, dark.get());
        common::win::Selection noPen(dc, GetStockObject(NULL_PEN));
        const int x = kLyricsNavigation.x, y = kLyricsNavigation.y;
        const POINT back[] = {{x + 12, y + 2}, {x + 12, y + 9}, {x + 6, y + 5}};
        const POINT on[] = {{x + 28, y + 2}, {x + 28, y + 9}, {x + 34, y + 5}};
        Polygon(dc, back, 3);
        Polygon(dc, on, 3);
    }
}

void MainWindow::drawTexts(HDC dc) {
    auto small = font(L"Arial", 10);
    const wchar_t* labels[] = {L"Master", L"Song", L"Backing", L"Voice"};
    // Starts at 1 because slider 0 gets no label, hence labels[i - 1]. The label order must follow
    // the order of kSliders.
    for (int i = 1; i < 5; ++i) {
        const Box& t = kSliders[static_cast<std::size_t>(i)].track;
        drawTextLine(dc, {t.x - 14, t.y + t.height + 1, t.x + 26, t.y + t.height + 13}, labels[i - 1], small.get(),
                     kText, DT_CENTER);
    }
    auto time = font(L"Verdana", 13);
    // The player gives length and position separately, so the remaining time is their difference;
    // without a song it is fixed at zero.
    const double remaining = songLoaded_ ? player_.durationSeconds() - player_.positionSeconds() : 0.0;
    drawTextLine(dc, rectOf(kRemainingTime), remainingTimeText(remaining), time.get(), kText, DT_LEFT | DT_VCENTER);
    auto bottom = font(L"Verdana", 11, FW_BOLD);
    drawTextLine(dc, rectOf(kSaveArea), L"Save", bottom.get(), RGB(20, 20, 60), DT_CENTER | DT_VCENTER);
    drawTextLine(dc, rectOf(kMailArea), L"E-Mail it!", bottom.get(), RGB(20, 20, 60), DT_CENTER | DT_VCENTER);
    static const wchar_t* captions[] = {L"For Best Quality", L"Backing Tracks", L"  click here..."};
    auto narrow = font(L"Arial Narrow", 12);
    // linkCaption_ is used as an index without a check here, so code that changes it must keep it
    // between 0 and 2.
    drawTextLine(dc, rectOf(kLinkArea), captions[linkCaption_], narrow.get(), RGB(20, 20, 60), DT_CENTER | DT_VCENTER);
    // Both lines stay hidden until a tempo above zero is known. The tempo is rounded to a whole
    // number, 127.6 showing as "128 BPM", and the key keeps its sign, so 2 semitones at 95 percent
    // reads "+2 st  95%".
    if (songLoaded_ && session_.songBpm > 0) {
        wchar_t bpm[32], key[32];
        swprintf(bpm, 32, L"%.0f BPM", session_.songBpm);
        swprintf(key, 32, L"%+d st  %d%%", session_.keyTempo.semitones, session_.keyTempo.tempoPercent);
        drawTextLine(dc, {8, 182, 84, 194}, bpm, small.get(), kText, DT_LEFT | DT_VCENTER);
        drawTextLine(dc, {8, 194, 84, 206}, key, small.get(), kText, DT_LEFT | DT_VCENTER);
    }
}

}  // namespace voxstrip::win
