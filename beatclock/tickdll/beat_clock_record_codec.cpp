/*
 * Turns a BeatClockRecord into a fixed byte image and back. One table of offsets serves both
 * directions, so a field moved there moves for reading and writing alike, while each function
 * still names the field's width itself. Fields are copied one at a time, so an image shows a
 * single moment of the clock only if no tick runs meanwhile. Text passes through two helpers that
 * convert between zero-terminated arrays and strings.
 */
#include "beatclock/tickdll/beat_clock_record_codec.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/byte_codec.h"

namespace beatclock {
namespace {

// Offsets of the 160-byte image (the i686 layout, on every build).
enum Offset : std::size_t {
    // The fields follow one another without gaps, so each offset is the previous one plus that
    // field's width: five 32-bit slots fill bytes 0 to 19, and the 16-bit fields start at 20.
    kMidiOutRef = 0,
    kMidiVolDown = 4,
    kMidiVolUp = 8,
    kWaveVolDown = 12,
    kWaveVolUp = 16,
    kUseMidi = 20,
    kCountingVoice = 22,
    kTimerId = 24,
    kChain = 26,
    kNoteOnStatus = 28,
    kReserved29 = 29,
    kBeatsPerBar = 30,
    kBeatUnit = 32,
    // Two single bytes share one 16-bit slot here, which keeps the fields after them on even
    // offsets.
    kMeterTotalSel = 34,
    kMeterSel = 36,
    kSubTick = 38,
    kNoteDown = 40,
    kWaveDown = 42,
    kNoteUp = 44,
    kWaveUp = 46,
    kNoteGroup = 48,
    kWaveGroup = 50,
    kSoundMode = 52,
    kQuiet = 54,
    kTempo = 56,
    kSubTicksPerBeat = 58,
    kBeatIndex = 60,
    kReserved62 = 62,
    kNotifyWindow = 64,
    // The distance to the next offset is the room for each name: 98 - 68 = 30 bytes, again 30 up
    // to 128, and 160 - 128 = 32 for the last.
    kWaveNameDown = 68,
    kWaveNameUp = 98,
    kWaveNameGroup = 128,
};

// Stops at the first zero byte or, if there is none, at size, so an unterminated field is never
// read past its end. The view points into the record and is valid only as long as the field.
std::string_view fieldText(const char* field, std::size_t size) {
    return {field, static_cast<std::size_t>(std::find(field, field + size, '\0') - field)};
}

// N comes from the array itself. Clearing it first wipes the tail of a longer old name, and
// copying at most N - 1 characters leaves the last byte zero: a 30-byte field keeps 29 characters
// of a longer text.
template <std::size_t N>
void setFieldText(char (&field)[N], const std::string& text) {
    std::fill(field, field + N, '\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), field);
}

}  // namespace

BeatClockImage encodeBeatClockRecord(const BeatClockRecord& r) {
    common::ByteWriter w(kBeatClockRecordSize);
    w.u32(kMidiOutRef, 0);
    w.u32(kMidiVolDown, r.midiVolDown.load());
    w.u32(kMidiVolUp, r.midiVolUp.load());
    w.u32(kWaveVolDown, r.waveVolDown);
    w.u32(kWaveVolUp, r.waveVolUp);
    w.u16(kUseMidi, r.useMidi.load());
    w.u16(kCountingVoice, r.countingVoice);
    w.u16(kTimerId, r.timerId.load());
    w.u16(kChain, r.chain.load());
    w.u8(kNoteOnStatus, r.noteOnStatus.load());
    w.u8(kReserved29, r.reserved29);
    w.u16(kBeatsPerBar, r.beatsPerBar.load());
    w.u16(kBeatUnit, r.beatUnit);
    w.u16(kMeterTotalSel, r.meterTotalSel);
    w.u16(kMeterSel, r.meterSel);
    w.u16(kSubTick, r.subTick.load());
    w.u16(kNoteDown, r.noteDown.load());
    w.u16(kWaveDown, r.waveDown);
    w.u16(kNoteUp, r.noteUp.load());
    w.u16(kWaveUp, r.waveUp);
    w.u16(kNoteGroup, r.noteGroup);
    w.u16(kWaveGroup, r.waveGroup);
    w.u16(kSoundMode, r.soundMode.load());
    w.u16(kQuiet, r.quiet);
    w.u16(kTempo, r.tempo.load());
    w.u16(kSubTicksPerBeat, r.subTicksPerBeat.load());
    w.u16(kBeatIndex, r.beatIndex.load());
    w.u16(kReserved62, r.reserved62);
    w.u32(kNotifyWindow, 0);
    w.text(kWaveNameDown, kWaveNameSize, fieldText(r.waveNameDown, kWaveNameSize));
    w.text(kWaveNameUp, kWaveNameSize, fieldText(r.waveNameUp, kWaveNameSize));
    w.text(kWaveNameGroup, kWaveNameGroupSize, fieldText(r.waveNameGroup, kWaveNameGroupSize));

    BeatClockImage image{};
    // The array has the length the writer was created with; the copy relies on the two staying
    // equal.
    std::copy(w.bytes().begin(), w.bytes().end(), image.begin());
    return image;
}

bool decodeBeatClockRecord(std::span<const std::uint8_t> image, BeatClockRecord& r) {
    common::ByteReader in(image);
    // This one check covers the reads below, and it comes before the first store so that a short
    // image changes nothing.
    if (!in.has(0, kBeatClockRecordSize)) return false;
    // The four bytes in the image are not even read, so a non-zero value there cannot turn into a
    // pointer.
    r.midiOutRef.store(nullptr);
    r.midiVolDown.store(in.u32(kMidiVolDown));
    r.midiVolUp.store(in.u32(kMidiVolUp));
    r.waveVolDown = in.u32(kWaveVolDown);
    r.waveVolUp = in.u32(kWaveVolUp);
    r.useMidi.store(in.u16(kUseMidi));
    r.countingVoice = in.u16(kCountingVoice);
    r.timerId.store(in.u16(kTimerId));
    r.chain.store(in.u16(kChain));
    r.noteOnStatus.store(in.u8(kNoteOnStatus));
    r.reserved29 = in.u8(kReserved29);
    r.beatsPerBar.store(in.u16(kBeatsPerBar));
    r.beatUnit = in.u16(kBeatUnit);
    r.meterTotalSel = in.u16(kMeterTotalSel);
    r.meterSel = in.u16(kMeterSel);
    r.subTick.store(in.u16(kSubTick));
    r.noteDown.store(in.u16(kNoteDown));
    r.waveDown = in.u16(kWaveDown);
    r.noteUp.store(in.u16(kNoteUp));
    r.waveUp = in.u16(kWaveUp);
    r.noteGroup = in.u16(kNoteGroup);
    r.waveGroup = in.u16(kWaveGroup);
    r.soundMode.store(in.u16(kSoundMode));
    r.quiet = in.u16(kQuiet);
    r.tempo.store(in.u16(kTempo));
    r.subTicksPerBeat.store(in.u16(kSubTicksPerBeat));
    r.beatIndex.store(in.u16(kBeatIndex));
    r.reserved62 = in.u16(kReserved62);
    r.notifyWindow.store(0);
    setFieldText(r.waveNameDown, in.text(kWaveNameDown, kWaveNameSize));
    setFieldText(r.waveNameUp, in.text(kWaveNameUp, kWaveNameSize));
    setFieldText(r.waveNameGroup, in.text(kWaveNameGroup, kWaveNameGroupSize));
    return true;
}

}  // namespace beatclock
