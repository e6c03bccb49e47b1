// alarm.cfg and nextalarm.txt: golden text, missing and damaged lines, the note's six digits.
#include "clockreel/alarm_note.h"
#include "clockreel/alarm_settings.h"

#include <gtest/gtest.h>

using namespace clockreel;

namespace {

// Fields other than autostart and the first day differ from the first-run defaults, so a line that
// the reader dropped shows as a mismatch in the round trip.
AlarmSettings sample() {
    AlarmSettings s = defaultAlarmSettings("C:\\WINDOWS");
    s.alarmOn = true;
    s.alarmKind = 1;
    s.snoozeMinutes = 7;
    s.timerHours = 3;
    s.soundName = "Normal.wav";
    s.mediaPath = "D:\\Music\\wake up.mp3";
    // The hour, minute and second all depend on the day, so a shifted line or swapped fields
    // cannot go unnoticed. Day 3 becomes 9:15:03, which the golden text holds as 091503.
    for (int d = 0; d < 7; ++d) s.days[d] = {6 + d, 5 * d, d};
    s.escalationMinutes = 9;
    s.runOnTray = false;
    s.autostart = true;
    s.fullScreenVideo = true;
    return s;
}

const char* const kSampleText = "1\r\n1\r\n7\r\n3\r\n1\r\nNormal.wav\r\nD:\\Music\\wake up.mp3\r\n"
                                "060000\r\n070501\r\n081002\r\n091503\r\n102004\r\n112505\r\n123006\r\n"
                                "09\r\n0\r\n1\r\n1\r\n";

}  // namespace

TEST(AlarmCfg, WritesTheGoldenLayoutAndReadsItBack) {
    EXPECT_EQ(writeAlarmCfg(sample()), kSampleText);
    AlarmSettings read = defaultAlarmSettings("C:\\WINDOWS");
    readAlarmCfg(kSampleText, read);
    EXPECT_EQ(read, sample());
}

TEST(AlarmCfg, DefaultsOfAFirstRun) {
    // The folder ends in a backslash here but not in sample(); the expected media path has a
    // single separator, so the join must not double it.
    const AlarmSettings s = defaultAlarmSettings("C:\\WINDOWS\\");
    EXPECT_FALSE(s.alarmOn);
    EXPECT_EQ(s.alarmKind, 0);
    EXPECT_EQ(s.snoozeMinutes, 10);
    EXPECT_EQ(s.timerHours, 0);
    EXPECT_EQ(s.soundName, "soft.wav");
    EXPECT_EQ(s.mediaPath, "C:\\WINDOWS\\Media\\passport.mid");
    for (const DayTime& d : s.days) EXPECT_EQ(d, (DayTime{6, 0, 0}));
    EXPECT_EQ(s.escalationMinutes, 5);
    EXPECT_TRUE(s.runOnTray);
    EXPECT_TRUE(s.autostart);
    EXPECT_FALSE(s.fullScreenVideo);
}

TEST(AlarmCfg, MissingLinesKeepTheirFieldsAndLineOneIsIgnored) {
    AlarmSettings s = defaultAlarmSettings("C:\\W");
    readAlarmCfg("1\n1\n20\n", s);  // LF-only endings, three lines
    EXPECT_TRUE(s.alarmOn);
    EXPECT_EQ(s.alarmKind, 0) << "line 1 is written for old readers, line 4 is the kind";
    EXPECT_EQ(s.snoozeMinutes, 20);
    EXPECT_EQ(s.soundName, "soft.wav");
    EXPECT_EQ(s.days[3], (DayTime{6, 0, 0}));
    EXPECT_TRUE(s.autostart);
}

TEST(AlarmCfg, AnOverlongLineDoesNotShiftTheLinesAfterIt) {
    std::string text = kSampleText;
    // Only 255 characters are kept, but the reader must still consume the line to its end.
    // Otherwise the other 45 would be taken for the media path and push each later value down a
    // line.
    const std::string longName(300, 'x');
    text.replace(text.find("Normal.wav"), 10, longName);
    AlarmSettings s;
    readAlarmCfg(text, s);
    EXPECT_EQ(s.soundName, std::string(255, 'x'));
    EXPECT_EQ(s.mediaPath, "D:\\Music\\wake up.mp3");
    EXPECT_EQ(s.days[6], (DayTime{12, 30, 6}));
    EXPECT_TRUE(s.fullScreenVideo);
}

TEST(AlarmCfg, OutOfRangeAndMalformedValuesAreClampedIntoRange) {
    struct Case {
        const char* text;
        int snooze, timer, kind, escalation;
        DayTime monday;
    };
    // Numbers are clamped, not refused: "ten" counts as 0 and is raised to the minimum snooze of
    // 1, "2x" gives 2, and an unknown kind becomes 0. A time is handled in pairs, so 996177 gives
    // 23:59:59, the missing seconds of 0630 become 0, and "ab" counts as hour 0. An absent
    // escalation line leaves 5, while 0 becomes 1 and 75 becomes 60.
    const Case cases[] = {
        {"0\r\n0\r\n0\r\n9\r\n7\r\nsoft.wav\r\nx\r\n996177\r\n", 1, 6, 0, 5, {23, 59, 59}},
        {"0\r\n0\r\n99\r\n-2\r\n1\r\nsoft.wav\r\nx\r\n0630\r\n", 60, 0, 1, 5, {6, 30, 0}},
        {"0\r\n0\r\nten\r\n2x\r\n\r\nsoft.wav\r\nx\r\nab1200\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n", 1, 2, 0, 1, {0, 12, 0}},
        {"0\r\n0\r\n 15 \r\n1\r\n0\r\nsoft.wav\r\nx\r\n07\r\n\r\n\r\n\r\n\r\n\r\n\r\n75\r\n", 15, 1, 0, 60, {7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AlarmSettings s;
        readAlarmCfg(c.text, s);
        EXPECT_EQ(s.snoozeMinutes, c.snooze);
        EXPECT_EQ(s.timerHours, c.timer);
        EXPECT_EQ(s.alarmKind, c.kind);
        EXPECT_EQ(s.escalationMinutes, c.escalation);
        EXPECT_EQ(s.days[0], c.monday);
    }
}

TEST(AlarmCfg, AnEmptySoundNameFallsBackAndLineEndsNeverReachTheFile) {
    AlarmSettings s;
    readAlarmCfg("1\r\n0\r\n10\r\n0\r\n0\r\n\r\n", s);
    EXPECT_EQ(s.soundName, "soft.wav");
    // The path check alone would pass even if the line end were written raw. The "1" would then
    // land on the first day's line and push the times down, which is what comparing days guards
    // against.
    s.mediaPath = "C:\\a.mp3\r\n1";
    AlarmSettings back;
    readAlarmCfg(writeAlarmCfg(s), back);
    EXPECT_EQ(back.mediaPath, "C:\\a.mp3");
    EXPECT_EQ(back.days, s.days);
}

TEST(AlarmCfg, TheSoundNameIsAPlainFileNameInTheClocksFolder) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // A name with a separator, a drive colon or only dots is replaced whole, not cut to its last
    // part: the first ding.wav row gives soft.wav. C:ding.wav has no separator, but Windows still
    // reads it as a path on drive C.
    const Case cases[] = {
        {"Normal.wav", "Normal.wav"},
        {"my bell.wav", "my bell.wav"},
        {"..\\..\\Windows\\Media\\ding.wav", "soft.wav"},
        {"C:\\Windows\\Media\\ding.wav", "soft.wav"},
        {"C:ding.wav", "soft.wav"},
        {"sub/ding.wav", "soft.wav"},
        {"\\\\server\\share\\x.wav", "soft.wav"},
        {"..", "soft.wav"},
    };
    for (const auto& c : cases) {
        AlarmSettings s;
        readAlarmCfg(std::string("1\r\n0\r\n10\r\n0\r\n0\r\n") + c.line + "\r\n", s);
        EXPECT_EQ(s.soundName, c.expected) << c.line;
    }
}

TEST(AlarmCfg, TheCompanionReadsOnlyTheFirstLine) {
    struct Case {
        const char* text;
        bool on;
    };
    const Case cases[] = {{"1\r\n0\r\n", true},    {"0\r\n1\r\n", false},    {"", false}, {"2\r\n", false}, {"1", true},
                          {"000000001\r\n", true}, {"0000000001\r\n", false}};
    for (const Case& c : cases) EXPECT_EQ(alarmCfgSaysOn(c.text), c.on) << c.text;
}

TEST(AlarmNote, ParsesSixDigitsAndRefusesWhatIsNoTime) {
    struct Case {
        const char* text;
        std::optional<AlarmNote> note;
    };
    // The third pair is the day of the month, not seconds: 073015 means 7:30 on the 15th.
    // Characters after the sixth are ignored, but the digits must start at the first character, so
    // a leading line end makes the note invalid.
    const Case cases[] = {
        {"073015\r\n", AlarmNote{7, 30, 15}},
        {"235931", AlarmNote{23, 59, 31}},
        {"0730159\r\nrest", AlarmNote{7, 30, 15}},
        {"000000\r\n", std::nullopt},  // the shipped placeholder: day 0
        {"246001", std::nullopt},
        {"07301", std::nullopt},
        {"07:301", std::nullopt},
        {"", std::nullopt},
        {"\r\n073015", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseAlarmNote(c.text), c.note) << c.text;
}

TEST(AlarmNote, OverwritesOnlyTheFirstSixCharacters) {
    const std::string before = "000000\r\nkept by the installer\r\n";
    const auto after = withNote(std::vector<std::uint8_t>(before.begin(), before.end()), {6, 5, 1});
    EXPECT_EQ(std::string(after.begin(), after.end()), "060501\r\nkept by the installer\r\n");
    // A buffer shorter than six bytes grows to exactly six, and no line end is added.
    const auto grown = withNote(std::vector<std::uint8_t>{'1', '2'}, {23, 0, 31});
    EXPECT_EQ(std::string(grown.begin(), grown.end()), "230031");
}
