/*
 * Turns the configuration block into its 560-byte file image and back, and repairs values that a
 * loaded file holds outside their range. The encoder and the decoder walk the same field list, and
 * overloads of put and get take the width from each field's type. decodeConfig is the checked way
 * in: it refuses a wrong size, decodes the bytes as they stand, ends the reserved text with a zero
 * and then has the ranges checked. Replacements come from defaultConfig, so the defaults must
 * themselves pass those checks.
 */
#include "trainer/model/config_block.h"

#include <algorithm>

#include "common/byte_codec.h"

namespace trainer {
namespace {

// Calls f(name, offset, field) for every field of the block in file order; the one list serves the
// encoder, the decoder and the range checks, so they cannot disagree about an offset.
template <class Block, class F>
void visitFields(Block& b, F&& f) {
    // The offsets leave no gap: each is the previous offset plus that field's size, up to 558 + 2
    // = 560, the size of the image. Reserved areas are listed too, so their bytes are carried
    // along. Shifting an offset would make existing files read wrongly, so a new field has to take
    // its place from a reserved area.
    f("midiOutDevice", 0, b.midiOutDevice);
    f("midiInDevice", 4, b.midiInDevice);
    f("volume", 8, b.volume);
    f("rhythmPanelSlider", 10, b.rhythmPanelSlider);
    f("reservedText", 12, b.reservedText);
    f("reserved112", 112, b.reserved112);
    f("micCycles", 268, b.micCycles);
    f("micEvaluateByHolding", 270, b.micEvaluateByHolding);
    f("micEvaluateByButton", 272, b.micEvaluateByButton);
    f("micTurnsOffMidi", 274, b.micTurnsOffMidi);
    f("micThreshold", 276, b.micThreshold);
    f("micGain", 278, b.micGain);
    f("midiChannel", 280, b.midiChannel);
    f("autoStart", 282, b.autoStart);
    f("evaluateKey", 284, b.evaluateKey);
    f("eraseKey", 286, b.eraseKey);
    f("repeatKey", 288, b.repeatKey);
    f("evaluateEachNote", 290, b.evaluateEachNote);
    f("mySelectionLevels", 292, b.mySelectionLevels);
    f("reserved302", 302, b.reserved302);
    f("myProgram", 322, b.myProgram);
    f("computerProgram", 324, b.computerProgram);
    f("intro", 326, b.intro);
    f("voiceComments", 328, b.voiceComments);
    f("randomTimbre", 330, b.randomTimbre);
    f("useMySelectionLevels", 332, b.useMySelectionLevels);
    f("sharps", 334, b.sharps);
    f("flats", 336, b.flats);
    f("rhythmRepeatSteadily", 338, b.rhythmRepeatSteadily);
    f("rhythmRead", 340, b.rhythmRead);
    f("rhythmRandomPatterns", 342, b.rhythmRandomPatterns);
    f("rhythmCustomPatterns", 344, b.rhythmCustomPatterns);
    f("rhythmOneCustomPattern", 346, b.rhythmOneCustomPattern);
    f("computerDrumFixed", 348, b.computerDrumFixed);
    f("computerDrumRandom", 350, b.computerDrumRandom);
    f("computerDrumNote", 352, b.computerDrumNote);
    f("myDrumNote", 354, b.myDrumNote);
    f("firstBeatNote", 356, b.firstBeatNote);
    f("otherBeatNote", 358, b.otherBeatNote);
    f("intervalDirection", 360, b.intervalDirection);
    // Two bytes that bring the four-byte masks after them to 376, a multiple of 4.
    f("reserved374", 374, b.reserved374);
    // Seven levels of four bytes each: 376 + 7 * 4 = 404, where the next field starts.
    f("rhythmUnitMask", 376, b.rhythmUnitMask);
    f("melodicIntervalMask", 404, b.melodicIntervalMask);
    f("harmonicIntervalMask", 418, b.harmonicIntervalMask);
    f("chordMask", 432, b.chordMask);
    f("melodyKey", 460, b.melodyKey);
    f("intervalFirstNote", 474, b.intervalFirstNote);
    f("melodyScale", 488, b.melodyScale);
    f("melodyNoteCount", 502, b.melodyNoteCount);
    f("noteDuration", 516, b.noteDuration);
    f("inputMode", 530, b.inputMode);
    f("voiceRange", 538, b.voiceRange);
    f("builtInChords", 540, b.builtInChords);
    f("chordRootFixed", 542, b.chordRootFixed);
    f("chordMelodyVoice", 544, b.chordMelodyVoice);
    f("chordStyleArpeggio", 546, b.chordStyleArpeggio);
    f("chordTask", 548, b.chordTask);
    f("intervalTask", 550, b.intervalTask);
    f("melodyTask", 552, b.melodyTask);
    f("rhythmTask", 554, b.rhythmTask);
    f("rhythmMuted", 556, b.rhythmMuted);
    f("melodySource", 558, b.melodySource);
}

// The three plain widths must stand before the array template: its inner call passes built-in
// integers, for which only overloads declared above it are found.
void put(common::ByteWriter& w, std::size_t at, std::int32_t v) { w.i32(at, v); }
void put(common::ByteWriter& w, std::size_t at, std::uint16_t v) { w.u16(at, v); }
void put(common::ByteWriter& w, std::size_t at, std::uint8_t v) { w.u8(at, v); }
template <class T, std::size_t N>
void put(common::ByteWriter& w, std::size_t at, const std::array<T, N>& a) {
    // Elements lie side by side without padding: entry 2 of chordMask goes to 432 + 2 * 4 = 440.
    for (std::size_t i = 0; i < N; ++i) put(w, at + i * sizeof(T), a[i]);
}

// The target is passed by reference so that its type chooses the width to read; the array form
// below again needs these declared first.
void get(common::ByteReader& r, std::size_t at, std::int32_t& v) { v = r.i32(at); }
void get(common::ByteReader& r, std::size_t at, std::uint16_t& v) { v = r.u16(at); }
void get(common::ByteReader& r, std::size_t at, std::uint8_t& v) { v = r.u8(at); }
template <class T, std::size_t N>
void get(common::ByteReader& r, std::size_t at, std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) get(r, at + i * sizeof(T), a[i]);
}

// Checks one field against its range and puts the default back when it is outside.
class RangeCheck {
public:
    // Holds references only: the block is repaired in place and the names are added to the
    // caller's list, so all three arguments must outlive the checker.
    RangeCheck(ConfigBlock& block, const ConfigBlock& defaults, std::vector<std::string>& replaced)
        : b_(block), d_(defaults), replaced_(replaced) {}

    template <class T>
    void scalar(const char* name, T ConfigBlock::*field, long lo, long hi) {
        // Widening to long lets signed and unsigned fields share one comparison. A 16-bit 65535
        // stays 65535 and fails a range of 0..127, while a midiOutDevice of -1 stays -1 and
        // passes.
        long v = b_.*field;
        if (v < lo || v > hi) {
            b_.*field = d_.*field;
            replaced_.emplace_back(name);
        }
    }
    // Each element outside the range takes the default of the same position.
    template <class T, std::size_t N>
    void each(const char* name, std::array<T, N> ConfigBlock::*field, long lo, long hi) {
        // Collects the outcome for the whole array, so its name is reported once however many
        // elements were replaced. If melodyNoteCount[2] holds 11, it alone becomes its default 2
        // and the other levels keep their values.
        bool any = false;
        for (std::size_t i = 0; i < N; ++i) {
            long v = (b_.*field)[i];
            if (v < lo || v > hi) {
                (b_.*field)[i] = (d_.*field)[i];
                any = true;
            }
        }
        if (any) replaced_.emplace_back(name);
    }
    // A group of radio flags of which exactly one must be 1.
    void oneOf(const char* name, std::initializer_list<std::uint16_t ConfigBlock::*> fields) {
        // Counting the ones is not enough: in a pair holding 1 and 2 there is one 1, but the 2 is
        // no flag value, so `clean` turns false and the group is refused.
        int ones = 0;
        bool clean = true;
        for (auto f : fields) {
            if (b_.*f == 1) ++ones;
            else if (b_.*f != 0) clean = false;
        }
        if (ones != 1 || !clean) {
            // The whole group is reset together, because replacing single flags could leave two of
            // them set or none. It is reported under the one name given by the caller.
            for (auto f : fields) b_.*f = d_.*f;
            replaced_.emplace_back(name);
        }
    }

private:
    ConfigBlock& b_;
    const ConfigBlock& d_;
    std::vector<std::string>& replaced_;
};

// Compares the fields that have a limited range with their limits, using one fresh set of defaults
// for every replacement. The masks are not among them and stay as the file has them.
void checkRanges(ConfigBlock& b, std::vector<std::string>& replaced) {
    const ConfigBlock d = defaultConfig();
    RangeCheck c(b, d, replaced);
    // Devices: -2 speaker, -1 mapper, then at most 17 output devices; 19 input devices and "None".
    c.scalar("midiOutDevice", &ConfigBlock::midiOutDevice, -2, 16);
    c.scalar("midiInDevice", &ConfigBlock::midiInDevice, 0, 19);
    c.scalar("volume", &ConfigBlock::volume, 0, 127);
    c.scalar("rhythmPanelSlider", &ConfigBlock::rhythmPanelSlider, 27, 127);
    c.scalar("micCycles", &ConfigBlock::micCycles, 0, 9);
    c.oneOf("micEvaluateByHolding", {&ConfigBlock::micEvaluateByHolding, &ConfigBlock::micEvaluateByButton});
    c.scalar("micThreshold", &ConfigBlock::micThreshold, 0, 128);
    c.scalar("micGain", &ConfigBlock::micGain, 0, 126);
    c.scalar("midiChannel", &ConfigBlock::midiChannel, 0, 15);
    c.scalar("evaluateKey", &ConfigBlock::evaluateKey, 0, 119);
    c.scalar("eraseKey", &ConfigBlock::eraseKey, 0, 119);
    c.scalar("repeatKey", &ConfigBlock::repeatKey, 0, 119);
    // Levels serve as array indexes, so the highest one allowed is one less than their count.
    c.each("mySelectionLevels", &ConfigBlock::mySelectionLevels, 0, kLevelCount - 1);
    c.scalar("myProgram", &ConfigBlock::myProgram, 0, 127);
    c.scalar("computerProgram", &ConfigBlock::computerProgram, 0, 127);
    c.scalar("useMySelectionLevels", &ConfigBlock::useMySelectionLevels, 0, 1);
    c.oneOf("sharps", {&ConfigBlock::sharps, &ConfigBlock::flats});
    c.oneOf("rhythmRandomPatterns", {&ConfigBlock::rhythmRandomPatterns, &ConfigBlock::rhythmCustomPatterns,
                                     &ConfigBlock::rhythmOneCustomPattern});
    c.oneOf("computerDrumFixed", {&ConfigBlock::computerDrumFixed, &ConfigBlock::computerDrumRandom});
    // General MIDI percussion notes, offered as a list of 47 names from 35.
    c.scalar("computerDrumNote", &ConfigBlock::computerDrumNote, 35, 81);
    c.scalar("myDrumNote", &ConfigBlock::myDrumNote, 35, 81);
    c.scalar("firstBeatNote", &ConfigBlock::firstBeatNote, 35, 81);
    c.scalar("otherBeatNote", &ConfigBlock::otherBeatNote, 35, 81);
    c.each("intervalDirection", &ConfigBlock::intervalDirection, 0, 2);
    c.each("melodyKey", &ConfigBlock::melodyKey, 0, 12);
    c.each("intervalFirstNote", &ConfigBlock::intervalFirstNote, 0, 12);
    c.each("melodyScale", &ConfigBlock::melodyScale, 0, 50);  // the scale library holds 51
    c.each("melodyNoteCount", &ConfigBlock::melodyNoteCount, 1, 10);
    c.each("noteDuration", &ConfigBlock::noteDuration, 0, 9);
    // Input modes: the rhythm drill knows the drum, the microphone and notation only.
    for (int drill = 1; drill <= kDrillCount; ++drill) {
        // DrillType counts from 1 and the array from 0, hence the - 1 here and below.
        auto mode = b.inputMode[drill - 1];
        auto type = static_cast<DrillType>(drill);
        // The number is tested as a mode before it is cast, so drillOffersMode is asked only about
        // modes that exist. A mode that is good for one drill can still be replaced for another.
        if (!isInputMode(mode) || !drillOffersMode(type, static_cast<InputMode>(mode))) {
            b.inputMode[drill - 1] = d.inputMode[drill - 1];
            // Added once for each drill repaired, so this name can occur several times in the
            // list.
            replaced.emplace_back("inputMode");
        }
    }
    c.scalar("voiceRange", &ConfigBlock::voiceRange, 0, 5);
    c.scalar("builtInChords", &ConfigBlock::builtInChords, 0, 1);
    c.scalar("chordRootFixed", &ConfigBlock::chordRootFixed, 0, 1);
    c.scalar("chordMelodyVoice", &ConfigBlock::chordMelodyVoice, 0, 1);
    c.scalar("chordStyleArpeggio", &ConfigBlock::chordStyleArpeggio, 0, 1);
    c.scalar("chordTask", &ConfigBlock::chordTask, 1, 3);
    c.scalar("intervalTask", &ConfigBlock::intervalTask, 1, 3);
    c.scalar("melodyTask", &ConfigBlock::melodyTask, 1, 3);
    c.scalar("rhythmTask", &ConfigBlock::rhythmTask, 1, 4);
    c.scalar("melodySource", &ConfigBlock::melodySource, 1, 3);
}

}  // namespace

ConfigBlock defaultConfig() {
    // The braces set everything to zero. The reserved areas get no value below, so a new
    // configuration writes zeros there.
    ConfigBlock b{};
    b.midiOutDevice = -1;
    b.midiInDevice = 0;
    b.volume = 127;
    b.rhythmPanelSlider = 127;
    b.micCycles = 3;
    b.micEvaluateByHolding = 0;
    b.micEvaluateByButton = 1;
    b.micTurnsOffMidi = 0;
    b.micThreshold = 30;
    b.micGain = 64;
    b.midiChannel = 0;
    b.autoStart = 1;
    b.evaluateKey = 95;
    b.eraseKey = 94;
    b.repeatKey = 93;
    b.evaluateEachNote = 1;
    b.mySelectionLevels.fill(kDefaultLevel);
    b.myProgram = 0;
    b.computerProgram = 0;
    b.intro = 1;
    b.voiceComments = 1;
    b.randomTimbre = 0;
    b.useMySelectionLevels = 1;
    // Exactly one flag of each radio group is 1, here and in the rhythm pattern, drum and
    // microphone groups. oneOf copies these values unchecked when it refuses a group, so a change
    // here must keep that rule.
    b.sharps = 1;
    b.flats = 0;
    b.rhythmRepeatSteadily = 0;
    b.rhythmRead = 0;
    b.rhythmRandomPatterns = 1;
    b.rhythmCustomPatterns = 0;
    b.rhythmOneCustomPattern = 0;
    b.computerDrumFixed = 1;
    b.computerDrumRandom = 0;
    b.computerDrumNote = 38;
    b.myDrumNote = 38;
    b.firstBeatNote = 68;
    b.otherBeatNote = 56;
    // The seven-entry lists from here on are indexed by level, 0 to 6.
    b.intervalDirection = {2, 2, 2, 2, 0, 0, 0};
    // Masks are sums of bits: 255 is bits 0 to 7, 65280 bits 8 to 15 and 257 bits 0 and 8. In the
    // interval masks below, 2113 = 2048 + 64 + 1 sets bits 11, 6 and 0.
    b.rhythmUnitMask = {16777215, 65280, 255, 11, 3, 257, 257};
    b.melodicIntervalMask = {4095, 4032, 127, 127, 15, 2113, 2049};
    b.harmonicIntervalMask = {4095, 4032, 127, 127, 15, 2113, 2049};
    b.chordMask = {1023, 219, 201, 201, 73, 129, 65};
    b.melodyKey = {0, 0, 0, 0, 1, 1, 1};
    b.intervalFirstNote = {0, 0, 0, 0, 1, 1, 1};
    b.melodyScale = {0, 0, 0, 0, 1, 7, 9};
    b.melodyNoteCount = {7, 4, 2, 1, 1, 1, 1};
    b.noteDuration = {0, 1, 2, 3, 4, 5, 6};
    // In the order melody, rhythm, intervals, chords. Each must be a mode its drill offers, as
    // checkRanges falls back on it without testing it again.
    b.inputMode = {3, 3, 1, 1};
    b.voiceRange = 3;
    b.builtInChords = 1;
    b.chordRootFixed = 0;
    b.chordMelodyVoice = 1;
    b.chordStyleArpeggio = 0;
    b.chordTask = 1;
    b.intervalTask = 1;
    b.melodyTask = 2;
    b.rhythmTask = 1;
    b.rhythmMuted = 0;
    b.melodySource = 1;
    return b;
}

ConfigImage encodeConfig(const ConfigBlock& block) {
    common::ByteWriter w(kConfigSize);
    // The block is const here, so visitFields passes const fields; the decoder uses the same list
    // with writable ones. The field name is not needed by either.
    visitFields(block, [&](const char*, std::size_t at, const auto& field) { put(w, at, field); });
    ConfigImage image{};
    std::copy_n(w.bytes().begin(), kConfigSize, image.begin());
    return image;
}

// The fixed extent of the span makes the length part of the type, so the reads up to byte 559 need
// no check of their own.
ConfigBlock decodeConfigUnchecked(std::span<const std::uint8_t, kConfigSize> image) {
    common::ByteReader r(image);
    ConfigBlock block{};
    visitFields(block, [&](const char*, std::size_t at, auto& field) { get(r, at, field); });
    return block;
}

ConfigDecodeResult decodeConfig(std::span<const std::uint8_t> bytes) {
    ConfigDecodeResult result;
    // Must come before first<kConfigSize>(), which is undefined on a shorter span. On this path
    // the block stays all zero and no names are listed, so a caller has to look at the error
    // first.
    if (bytes.size() != kConfigSize) {
        result.error = ConfigError::WrongSize;
        return result;
    }
    result.block = decodeConfigUnchecked(bytes.first<kConfigSize>());
    // The text is never used, but a reader of it must find a terminator inside the field.
    result.block.reservedText[kConfigTextSize - 1] = 0;
    checkRanges(result.block, result.replaced);
    return result;
}

std::string configErrorText(ConfigError error) {
    switch (error) {
    case ConfigError::WrongSize:
        return "This is not a configuration file of Aurelon:\nit must be exactly 560 bytes long.\n"
               "The settings were not changed.";
    // No error gives the empty string below. With no default case, a compiler can warn when a new
    // error has no text.
    case ConfigError::None: break;
    }
    return {};
}

}  // namespace trainer
