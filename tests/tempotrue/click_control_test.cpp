// The click and its MIDI output: the order of timer and device operations, and no click (nor any
// message) without an open device.
#include <gtest/gtest.h>

#include <string>

#include "beatclock/tempotruedll/click_record.h"
#include "tempotrue/click_control.h"

namespace tempotrue {
namespace {

// Logs every device operation; fails a test that sends through a closed device or closes with the
// click still running.
class RecordingDevice final : public ClickDevice {
public:
    // A refused open leaves the device marked closed, so any later send, start or close fails the
    // test.
    bool openMidiOut() override {
        log += "open" + std::string(opens ? "" : " refused") + "; ";
        open = opens;
        return opens;
    }
    void closeMidiOut() override {
        EXPECT_TRUE(open) << "closing a device that is not open";
        // This is what enforces stop before close, whichever test is running.
        EXPECT_FALSE(running) << "the device closed under a running click";
        log += "close; ";
        open = false;
    }
    void sendMidi(std::uint32_t m) override {
        EXPECT_TRUE(open) << "a message through a closed device";
        // Only the low byte, the MIDI status, is logged. 137 is 0x89, a note-off on channel 10.
        log += "send " + std::to_string(m & 0xFF) + "; ";
    }
    bool startClock(std::uint32_t periodMs) override {
        EXPECT_TRUE(open) << "a click armed without a device";
        log += "start " + std::to_string(periodMs) + (timerOk ? "" : " refused") + "; ";
        running = timerOk;
        return timerOk;
    }
    void stopClock() override {
        log += "stop; ";
        running = false;
    }
    void refuse() override { log += "refuse; "; }

    // Empties the log as it returns it, so each check sees only the operations since the previous
    // take.
    std::string take() { return std::exchange(log, ""); }

    // A test sets opens and timerOk to choose what the device answers; open and running follow
    // from the calls made.
    bool opens = true;
    bool timerOk = true;
    bool open = false;
    bool running = false;
    std::string log;
};

TEST(ClickControl, OnAndOffAtTheTempoWithTheClickSilenced) {
    RecordingDevice device;
    ClickControl click(device);
    ASSERT_TRUE(click.open());
    device.take();
    EXPECT_TRUE(click.toggle(80));
    // 60000 ms / 80 beats = 750 ms a beat.
    EXPECT_EQ(device.take(), "start 750; ");
    click.tempoChanged(120);
    // A new tempo needs the timer stopped and started again with the new period, 60000 / 120 =
    // 500. The note-off in between ends a click that may still be sounding.
    EXPECT_EQ(device.take(), "stop; send 137; start 500; ");
    EXPECT_FALSE(click.toggle(120));
    EXPECT_EQ(device.take(), "stop; send 137; ");
    click.tempoChanged(60);
    EXPECT_EQ(device.take(), "") << "no click to restart";
}

TEST(ClickControl, FocusStopsTheClickBeforeTheDeviceClosesAndRestartsItAfter) {
    RecordingDevice device;
    ClickControl click(device);
    click.open();
    click.toggle(100);
    device.take();
    click.focusGained(100);
    // Regaining focus closes and reopens the device even when it was working. The timer must be
    // stopped first, and the click returns at 60000 / 100 = 600 ms.
    EXPECT_EQ(device.take(), "stop; close; open; start 600; ");
    EXPECT_TRUE(click.clickOn());
}

TEST(ClickControl, ADeviceThatDoesNotReopenLeavesTheClickOff) {
    RecordingDevice device;
    ClickControl click(device);
    click.open();
    click.toggle(100);
    device.take();
    device.opens = false;
    click.focusGained(100);
    EXPECT_EQ(device.take(), "stop; close; open refused; ");
    EXPECT_FALSE(click.clickOn());
    EXPECT_FALSE(click.midiOutOk());
    click.send(0x90);
    click.tempoChanged(90);
    // Shutting down must not close again what the failed reopening already left closed; the
    // recorder would report it.
    click.shutDown();
    EXPECT_EQ(device.take(), "") << "nothing reaches a device that is gone";
    EXPECT_FALSE(click.toggle(90));
    // With no device the button is refused before any timer is tried, so no start appears in the
    // log.
    EXPECT_EQ(device.take(), "refuse; ");
}

TEST(ClickControl, WithoutADeviceTheButtonRefusesAndNothingRuns) {
    RecordingDevice device;
    device.opens = false;
    ClickControl click(device);
    EXPECT_FALSE(click.open());
    device.take();
    EXPECT_FALSE(click.toggle(80));
    EXPECT_FALSE(click.clickOn());
    EXPECT_EQ(device.take(), "refuse; ");
    click.focusGained(80);  // a device plugged in meanwhile is found at the next focus
    device.opens = true;
    click.focusGained(80);
    // No close comes before either open, as nothing was open. The click stays off after the second
    // because it was not on when focus came.
    EXPECT_EQ(device.take(), "open refused; open; ");
    EXPECT_TRUE(click.midiOutOk());
    EXPECT_FALSE(click.clickOn());
}

TEST(ClickControl, ARefusedTimerLeavesTheClickOff) {
    RecordingDevice device;
    device.timerOk = false;
    ClickControl click(device);
    click.open();
    device.take();
    EXPECT_FALSE(click.toggle(80));
    // No stop follows, since no timer ever ran.
    EXPECT_EQ(device.take(), "start 750 refused; refuse; ");
}

TEST(ClickControl, ExitStopsTheClickThenClosesTheDevice) {
    RecordingDevice device;
    ClickControl click(device);
    click.open();
    click.toggle(80);
    device.take();
    click.shutDown();
    EXPECT_EQ(device.take(), "stop; close; ");
    // A second call finds nothing open and does nothing.
    click.shutDown();
    EXPECT_EQ(device.take(), "");
}

}  // namespace
}  // namespace tempotrue
