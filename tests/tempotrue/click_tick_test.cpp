// One call of tempotrue.dll's metronom: one click through the record's handle, nothing without one.
#include <gtest/gtest.h>

#include "beatclock/tempotruedll/click_tick.h"
#include "tests/beatclock/recording_ports.h"

namespace beatclock {
namespace {

TEST(ClickTick, OneCallIsOneClickThroughTheRecordsHandle) {
    ClickRecord record;
    int device = 0;
    record.midiOut.store(&device);
    testing::RecordingPorts ports;
    runClickTick(record, ports);
    EXPECT_EQ(ports.take(), "midi 137 68 120; midi 153 68 120");
    runClickTick(record, ports);
    EXPECT_EQ(record.clicks.load(), 2u);
    record.midiOut.store(nullptr);  // the program closes its device
    ports.take();
    runClickTick(record, ports);
    EXPECT_EQ(ports.take(), "");
    EXPECT_EQ(record.clicks.load(), 2u);
}

TEST(ClickTick, NoHandleNoClick) {
    ClickRecord record;
    testing::RecordingPorts ports;
    runClickTick(record, ports);
    EXPECT_EQ(ports.take(), "");
    EXPECT_EQ(record.clicks.load(), 0u);
}

}  // namespace
}  // namespace beatclock
