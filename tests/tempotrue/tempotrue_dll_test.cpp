// tempotrue.dll as the program meets it: loaded by name from the distribution folder (the test runs
// with dist/ as its current folder), its undecorated `metronom` called once directly and then driven
// by a real periodic multimedia timer with a ClickRecord as user data. Each call is one click; a
// record without a handle is never clicked through; after a synchronous kill no click follows.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include "beatclock/tempotruedll/click_record.h"

namespace {

LPTIMECALLBACK loadMetronom() {
    HMODULE module = LoadLibraryW(L"tempotrue.dll");
    if (module == nullptr) return nullptr;
    return reinterpret_cast<LPTIMECALLBACK>(reinterpret_cast<void*>(GetProcAddress(module, "metronom")));
}

// Waits up to timeoutMs for the record to reach a number of clicks.
bool waitForClicks(const beatclock::ClickRecord& record, std::uint32_t clicks, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (record.clicks.load() < clicks) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(5);
    }
    return true;
}

TEST(TempotrueDll, OneClickPerCallThroughTheRecordsHandle) {
    const LPTIMECALLBACK metronom = loadMetronom();
    ASSERT_NE(metronom, nullptr) << "tempotrue.dll with an undecorated metronom export, in the current folder";
    beatclock::ClickRecord record;
    // No MIDI device here: a handle that names none. WinMM refuses it by its handle table, so the
    // clicks are counted without a sound.
    record.midiOut.store(reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x5A5A)));
    const auto user = reinterpret_cast<DWORD_PTR>(&record);

    metronom(0, 0, user, 0, 0);
    EXPECT_EQ(record.clicks.load(), 1u) << "the direct call clicks at once";

    const UINT timer =
        timeSetEvent(10, 0, metronom, user, TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    ASSERT_NE(timer, 0u);
    EXPECT_TRUE(waitForClicks(record, 6, 5000)) << "the periodic timer clicks: " << record.clicks.load();
    timeKillEvent(timer);
    const std::uint32_t stopped = record.clicks.load();
    Sleep(100);
    EXPECT_EQ(record.clicks.load(), stopped) << "no click after the kill";
}

TEST(TempotrueDll, ARecordWithoutAHandleIsNeverClicked) {
    const LPTIMECALLBACK metronom = loadMetronom();
    ASSERT_NE(metronom, nullptr);
    beatclock::ClickRecord record;
    const auto user = reinterpret_cast<DWORD_PTR>(&record);
    metronom(0, 0, user, 0, 0);
    metronom(0, 0, 0, 0, 0);  // no record at all
    EXPECT_EQ(record.clicks.load(), 0u);
}

}  // namespace
