// Which decoder a file goes to (by content, not name), and which paths count as local files.
#include "media/audio_file.h"
#include "signal_tools.h"

#include <gtest/gtest.h>

namespace {

// The two data bytes are one whole 16-bit mono frame, so the image is a complete WAV, while the
// other inputs are bare heads of 4 to 12 bytes: the choice must work without a playable file
// behind them.
TEST(AudioFile, ChoosesTheDecoderByTheFirstBytes) {
    const std::vector<std::uint8_t> data = {0, 0};
    const auto wav = media::test::wavImage(1, 1, 8000, 16, data);
    EXPECT_EQ(media::chooseDecoder(wav), media::Decoder::Wav);
    EXPECT_EQ(media::chooseDecoder(std::vector<std::uint8_t>{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}), media::Decoder::Mp3);
    EXPECT_EQ(media::chooseDecoder(std::vector<std::uint8_t>{0, 0, 1, 0xBA}),
              media::Decoder::System);  // MPEG program stream
    // RIFF alone does not make a WAV. The form type at bytes 8 to 11 decides, so the same
    // container marked AVI goes to the system.
    EXPECT_EQ(media::chooseDecoder(std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}),
              media::Decoder::System);
}

TEST(AudioFile, LeavesWhatItCannotDecodeToTheSystem) {
    const std::vector<std::uint8_t> data = {0, 0};
    auto ok = media::decodeAudioFile(media::test::wavImage(1, 1, 8000, 16, data));
    EXPECT_TRUE(ok.ok);
    // Format tag 2 at 4 bits is a well-formed file in a coding our reader does not take. ok is
    // false as for damage, and only foreignCoding tells the two apart.
    auto adpcm = media::decodeAudioFile(media::test::wavImage(2, 1, 8000, 4, data));
    EXPECT_FALSE(adpcm.ok);
    EXPECT_TRUE(adpcm.foreignCoding);
    auto wma = media::decodeAudioFile(std::vector<std::uint8_t>{0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11});
    EXPECT_TRUE(wma.foreignCoding);
    // A damaged WAV is ours to refuse: the system would not do better.
    auto damaged =
        media::decodeAudioFile(std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    EXPECT_FALSE(damaged.ok);
    EXPECT_FALSE(damaged.foreignCoding);
}

TEST(AudioFile, OnlyLocalFilePathsAreAccepted) {
    struct Case {
        const wchar_t* path;
        bool local;
    };
    // Either slash is accepted, and so are relative paths. A colon passes only after a drive
    // letter, so both "mms:song" and a second colon later in a path are refused. Two leading
    // slashes of either kind are refused, as is a control character inside a name.
    const Case cases[] = {
        {L"C:\\Music\\song.mp3", true},
        {L"c:/music/song.mp3", true},
        {L"flute.WAV", true},
        {L"sounds\\flute.wav", true},
        {L"\\Music\\song.mp3", true},
        {L"", false},
        {L"http://example.com/song.mp3", false},
        {L"mms:song", false},
        {L"file:///C:/song.mp3", false},
        {L"\\\\server\\share\\song.mp3", false},
        {L"//server/share/song.mp3", false},
        {L"\\\\?\\C:\\song.mp3", false},
        {L"\\\\.\\COM1", false},
        {L"C:\\song.mp3:hidden", false},
        {L"C:\\so\nng.mp3", false},
    };
    // A failure prints only the length of the path, which several rows share: 15 is both the
    // accepted "\Music\song.mp3" and the refused "\\?\C:\song.mp3".
    for (const auto& c : cases) EXPECT_EQ(media::isLocalFilePath(c.path), c.local) << std::wstring(c.path).size();
}

}  // namespace
