// The session: working file names, the window's decisions, and the jobs from loading a song to
// saving it, on real files in a scratch folder.
#include "voxstrip/session_jobs.h"
#include "voxstrip/session_rules.h"
#include "voxstrip/work_files.h"

#include "common/file_io.h"
#include "media/mp3_decoder.h"
#include "tests/media/signal_tools.h"
#include "voxstrip/mp3_encoder.h"
#include "voxstrip/song_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace voxstrip {
namespace {

TEST(WorkFiles, NamesOfTheWorkingFiles) {
    // The folder is given with its closing backslash because the file names are glued straight
    // onto it. The title loses only the last extension, so the dot in "My.Song" stays.
    const WorkFiles f{L"C:\\Temp\\voxstrip.42\\", songTitle(L"C:\\Music\\My.Song.mp3")};
    EXPECT_EQ(f.title, L"My.Song");
    EXPECT_EQ(f.song(), L"C:\\Temp\\voxstrip.42\\My.Song_qmtemp.wav");
    EXPECT_EQ(f.backing(), L"C:\\Temp\\voxstrip.42\\My.Song00_qmtemp.wav");
    EXPECT_EQ(f.recording(), L"C:\\Temp\\voxstrip.42\\My.Song_recording_qmtemp.wav");
    // The digit before "_combined" is the number passed in, the one after it the value of the mix
    // kind, so mixes that differ in either never share a file.
    EXPECT_EQ(f.mixStaging(3, MixKind::RecordingAndBacking), L"C:\\Temp\\voxstrip.42\\My.Song3_combined2_qmtemp.wav");
    EXPECT_EQ(f.mixStaging(1, MixKind::Other), L"C:\\Temp\\voxstrip.42\\My.Song1_combined0_qmtemp.wav");
    // This name is the same for every song, as the title is not part of it.
    EXPECT_EQ(f.pristineBacking(), L"C:\\Temp\\voxstrip.42\\trans2_qmtemp.wav");
    // Letter case is ignored, as in Windows file names.
    EXPECT_TRUE(isWorkFileName(L"Song_QMTEMP.wav"));
    EXPECT_FALSE(isWorkFileName(L"Song.wav"));
    EXPECT_EQ(copyFolderProcess(copyFolderName(4242)), 4242u);
    // 0 means "not a copy folder". The names fail for a missing number, a trailing letter, another
    // prefix and a number too large for 32 bits. A lenient parse would link the folder to a
    // process that never made it.
    for (const wchar_t* name : {L"voxstrip.", L"voxstrip.12a", L"other.12", L"voxstrip.99999999999"})
        EXPECT_EQ(copyFolderProcess(name), 0u) << name;
}

// The fourth case sets everything: all menu entries are on, but only one question is asked, and
// the recording comes first. A mix of recording and backing needs both the second and the third
// flag, which is why the cases with one of them leave it off.
TEST(SessionRules, SaveMenuAndQuestionBeforeLoading) {
    struct Case {
        SessionFlags flags;
        SaveMenuState menu;
        const wchar_t* offer;
    } cases[] = {
        {{true, false, false, false}, {false, false, false, false}, nullptr},
        {{true, true, false, false},
         {false, true, false, false},
         L"Would you like to save\nthe 'Song' track\n with vocals removed?"},
        {{true, false, true, false},
         {true, false, false, false},
         L"Would you like to save your recording\nfor 'Song'?"},
        {{true, true, true, true}, {true, true, true, true}, L"Would you like to save your recording\nfor 'Song'?"},
        {{true, false, false, true},
         {false, false, false, true},
         L"Would you like to save\nthe 'Song' track\n with new pitch and tempo?"},
    };
    for (const auto& c : cases) {
        const SaveMenuState menu = saveMenuState(c.flags);
        EXPECT_EQ(menu.recordingOnly, c.menu.recordingOnly);
        EXPECT_EQ(menu.backingOnly, c.menu.backingOnly);
        EXPECT_EQ(menu.recordingAndBacking, c.menu.recordingAndBacking);
        EXPECT_EQ(menu.songNewKeyTempo, c.menu.songNewKeyTempo);
        // A null offer in the table stands for nothing to save, so the yes-or-no answer and the
        // question must always agree.
        EXPECT_EQ(somethingToSave(c.flags), c.offer != nullptr);
        const auto offer = offerBeforeLoad(c.flags, false, L"Song");
        EXPECT_EQ(offer ? offer->text : L"", c.offer ? c.offer : L"");
        EXPECT_FALSE(offerBeforeLoad(c.flags, true, L"Song"));  // saved since loading: no question
    }
}

TEST(SessionRules, KeyTempoVolumesAndNames) {
    const KeyTempoSetting start{0, 100};
    // Key and tempo are checked separately, each falling back to its value in the current setting.
    // 13 semitones is refused and gives 0, while -12 is still allowed.
    EXPECT_EQ(acceptKeyTempo(13, 150, start, 120).semitones, 0);
    EXPECT_EQ(acceptKeyTempo(-12, 150, start, 120).tempoPercent, 150);
    EXPECT_EQ(acceptKeyTempo(3, 201, start, 120).tempoPercent, 100);  // outside: unchanged
    EXPECT_EQ(acceptKeyTempo(3, 150, start, 0).tempoPercent, 0);      // no beat known
    EXPECT_DOUBLE_EQ(targetBpm({0, 150}, 120), 180.0);
    // A tempo of 0 stands for "no beat known", so it counts as unchanged, just like 100 percent.
    EXPECT_FALSE(keyTempoChanged({0, 0}));
    EXPECT_FALSE(keyTempoChanged({0, 100}));
    EXPECT_TRUE(keyTempoChanged({0, 50}));
    EXPECT_TRUE(keyTempoChanged({-1, 0}));
    // The slider runs downwards: position 0 is the loudest and the last one the quietest. Volumes
    // are hundredths of a decibel, so halfway gives -1500, which is -15 dB.
    EXPECT_EQ(sectionVolume(0, 100), 0);
    EXPECT_EQ(sectionVolume(50, 100), -1500);
    EXPECT_EQ(sectionVolume(100, 100), -3000);
    EXPECT_EQ(gainOf(kMutedVolume), 0.0f);
    // -2000 is -20 dB, and 10 to the power of -20/20 is 0.1.
    EXPECT_NEAR(gainOf(-2000), 0.1f, 1e-6);
    EXPECT_EQ(masterWaveVolume(0, 100), 0xFFFEu);
    EXPECT_EQ(masterWaveVolume(100, 100), 0u);
    EXPECT_EQ(withSaveExtension(L"take", true), L"take.mp3");
    EXPECT_EQ(withSaveExtension(L"take.WAV", false), L"take.WAV");
    // Only the extension that fits the chosen format is accepted as it is, in any letter case.
    // Another one stays in the name and the right one is added behind it.
    EXPECT_EQ(withSaveExtension(L"take.wav", true), L"take.wav.mp3");
    // Part seconds are dropped, not rounded: 125.9 is shown as 2:05.
    EXPECT_EQ(remainingTimeText(125.9), L" 2:05  ");
}

class SessionJobs : public ::testing::Test {
protected:
    // Each test its own folder: ctest runs the cases side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("voxstrip_session_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The jobs pass their results on through this object and the files it names, so the order of
    // calls within a test matters.
    SessionAudio session;
    void SetUp() override {
        // Clears what an interrupted run may have left, since a stale working file could make a
        // check pass.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Joining with an empty name adds the closing separator that the working file names rely
        // on.
        session.files = WorkFiles{(folder / "").wstring(), L"Song"};
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // A failed read is recorded and the test goes on with whatever audio came back, because ASSERT
    // can't be used in a function that returns a value.
    media::PcmAudio read(const std::wstring& path) {
        const auto r = readWavFile(std::filesystem::path(path));
        EXPECT_TRUE(r.ok) << r.error;
        return r.audio;
    }
};

TEST_F(SessionJobs, LoadRemoveRekeyRecordAndSave) {
    // A mono MP3 song: decoded to stereo, its beat unknown (a steady tone has none).
    const auto tone = media::test::sineAudio(440, 44100, 44100 * 3, 1);
    const auto mp3 = encodeMp3(tone);
    ASSERT_TRUE(mp3);
    ASSERT_TRUE(common::writeFileAtomically(folder / "song.mp3", *mp3));
    // Starts as the opposite of the expected answer, so the job has to set it itself.
    bool foreign = true;
    ASSERT_EQ(loadSongFile(folder / "song.mp3", session, foreign).end, JobEnd::Done);
    EXPECT_FALSE(foreign);
    EXPECT_EQ(read(session.files.song()).channels, 2);
    // The untouched copy must match the working song before any change, as later key changes
    // should start from it and not from an already shifted version.
    EXPECT_EQ(read(session.files.pristineSong()).samples, read(session.files.song()).samples);
    EXPECT_EQ(session.songBpm, 0.0);
    // With no beat found the tempo is 0, the same "unknown" value that the session rules use.
    EXPECT_EQ(session.keyTempo.tempoPercent, 0);

    ASSERT_EQ(removeVocals(session).end, JobEnd::Done);
    EXPECT_TRUE(session.vocalsRemoved);
    EXPECT_EQ(read(session.files.backing()).frames(), read(session.files.song()).frames());

    // A take sung at the original key, then the key goes up: the take is first brought back.
    ASSERT_TRUE(writeWavFile(std::filesystem::path(session.files.recording()),
                             media::test::sineAudio(300, 44100, 44100 * 4, 2)));
    session.recordingExists = true;
    // Notes the setting the take was sung at. This has to come before the key is raised, or the
    // take would seem to have been sung in the new key.
    session.recordedAt = session.keyTempo;
    session.keyTempo.semitones = 2;
    ASSERT_EQ(applyKeyTempo(session).end, JobEnd::Done);
    EXPECT_TRUE(session.pristineRecordingMade);
    const auto shifted = read(session.files.song());
    // Two semitones up multiply the pitch by about 1.122, so 440 Hz becomes about 493.9 Hz.
    EXPECT_NEAR(media::test::measuredFrequency<std::int16_t>(shifted.samples, 2, 44100, 8000),
                440 * std::pow(2.0, 2 / 12.0), 1.0);
    const auto take = read(session.files.recording());
    // The take moves with the song: 300 Hz becomes about 336.7 Hz.
    EXPECT_NEAR(media::test::measuredFrequency<std::int16_t>(take.samples, 2, 44100, 8000),
                300 * std::pow(2.0, 2 / 12.0), 1.0);

    // Saving: the longer take over the backing as WAV, and as MP3.
    ASSERT_EQ(saveAs(session, SaveKind::RecordingAndBacking, folder / "both.wav", false, 1).end, JobEnd::Done);
    // The take lasts 4 seconds and the backing 3. The mix keeps the longer length, so the end of
    // the singing is not cut off.
    EXPECT_EQ(read((folder / "both.wav").wstring()).frames(), take.frames());
    ASSERT_EQ(saveAs(session, SaveKind::BackingOnly, folder / "backing.mp3", true, 2).end, JobEnd::Done);
    const auto saved = common::readFileBytes(folder / "backing.mp3");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(media::decodeMp3(*saved).ok);
    // The mixes are staged in this same folder under names with "_combined", and none may remain
    // once a save is done.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().wstring().find(L"_combined"), std::wstring::npos) << entry.path();
}

// Both saves lack their source files, and the three bytes already in the target must survive. The
// target may therefore be replaced only once the new file is complete.
TEST_F(SessionJobs, AFailedSaveLeavesThePreviousFile) {
    ASSERT_TRUE(common::writeFileAtomically(folder / "keep.wav", std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(saveAs(session, SaveKind::BackingOnly, folder / "keep.wav", false, 1).end,
              JobEnd::Failed);  // no backing yet
    EXPECT_EQ(saveAs(session, SaveKind::RecordingAndBacking, folder / "keep.wav", true, 2).end, JobEnd::Failed);
    EXPECT_EQ(*common::readFileBytes(folder / "keep.wav"), (std::vector<std::uint8_t>{1, 2, 3}));
    bool foreign = false;
    ASSERT_TRUE(common::writeFileAtomically(folder / "song.wma", std::vector<std::uint8_t>(64, 0x30)));
    EXPECT_EQ(loadSongFile(folder / "song.wma", session, foreign).end, JobEnd::Failed);
    EXPECT_TRUE(foreign);  // left to the system's decoders
    // A load that fails must not leave a working song that a later step could take for the loaded
    // one.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(session.files.song())));
}

}  // namespace
}  // namespace voxstrip
