// The 560-byte configuration block: the drill settings that a configuration file ("*.C31") holds.
// The block is kept decoded in TrainerState; the file image is made and read field by field at
// fixed little-endian offsets. Reserved areas are kept byte for byte, so a file read and written
// again is unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "trainer/model/trainer_types.h"

namespace trainer {

inline constexpr std::size_t kConfigSize = 560;
inline constexpr std::size_t kConfigTextSize = 100;
using ConfigImage = std::array<std::uint8_t, kConfigSize>;
using PerLevel16 = std::array<std::uint16_t, kLevelCount>;
using PerLevel32 = std::array<std::int32_t, kLevelCount>;

// Index of each drill's slot in mySelectionLevels and the last-test levels.
enum LevelSlot : int {
    kSlotMelody = 0,
    kSlotRhythm = 1,
    kSlotMelodicIntervals = 2,
    kSlotHarmonicIntervals = 3,
    kSlotChords = 4,
    kLevelSlotCount = 5
};

struct ConfigBlock {
    std::int32_t midiOutDevice;                                    // 0: -2 PC speaker, -1 MIDI mapper, 0.. a device
    std::int32_t midiInDevice;                                     // 4
    std::uint16_t volume;                                          // 8: velocity of all notes
    std::uint16_t rhythmPanelSlider;                               // 10: click velocity of the rhythm panel
    std::array<std::uint8_t, kConfigTextSize> reservedText;        // 12
    std::array<std::uint8_t, 156> reserved112;                     // 112
    std::uint16_t micCycles;                                       // 268
    std::uint16_t micEvaluateByHolding;                            // 270
    std::uint16_t micEvaluateByButton;                             // 272
    std::uint16_t micTurnsOffMidi;                                 // 274
    std::uint16_t micThreshold;                                    // 276
    std::uint16_t micGain;                                         // 278
    std::uint16_t midiChannel;                                     // 280
    std::uint16_t autoStart;                                       // 282
    std::uint16_t evaluateKey;                                     // 284
    std::uint16_t eraseKey;                                        // 286
    std::uint16_t repeatKey;                                       // 288
    std::uint16_t evaluateEachNote;                                // 290
    std::array<std::uint16_t, kLevelSlotCount> mySelectionLevels;  // 292
    std::array<std::uint8_t, 20> reserved302;                      // 302
    std::uint16_t myProgram;                                       // 322
    std::uint16_t computerProgram;                                 // 324
    std::uint16_t intro;                                           // 326
    std::uint16_t voiceComments;                                   // 328
    std::uint16_t randomTimbre;                                    // 330
    std::uint16_t useMySelectionLevels;                            // 332
    std::uint16_t sharps;                                          // 334
    std::uint16_t flats;                                           // 336
    std::uint16_t rhythmRepeatSteadily;                            // 338
    std::uint16_t rhythmRead;                                      // 340
    std::uint16_t rhythmRandomPatterns;                            // 342
    std::uint16_t rhythmCustomPatterns;                            // 344
    std::uint16_t rhythmOneCustomPattern;                          // 346
    std::uint16_t computerDrumFixed;                               // 348
    std::uint16_t computerDrumRandom;                              // 350
    std::uint16_t computerDrumNote;                                // 352
    std::uint16_t myDrumNote;                                      // 354
    std::uint16_t firstBeatNote;                                   // 356
    std::uint16_t otherBeatNote;                                   // 358
    PerLevel16 intervalDirection;                                  // 360
    std::array<std::uint8_t, 2> reserved374;                       // 374
    PerLevel32 rhythmUnitMask;                                     // 376
    PerLevel16 melodicIntervalMask;                                // 404
    PerLevel16 harmonicIntervalMask;                               // 418
    PerLevel32 chordMask;                                          // 432
    PerLevel16 melodyKey;                                          // 460
    PerLevel16 intervalFirstNote;                                  // 474
    PerLevel16 melodyScale;                                        // 488
    PerLevel16 melodyNoteCount;                                    // 502
    PerLevel16 noteDuration;                                       // 516
    std::array<std::uint16_t, kDrillCount> inputMode;              // 530: melody, rhythm, intervals, chords
    std::uint16_t voiceRange;                                      // 538
    std::uint16_t builtInChords;                                   // 540
    std::uint16_t chordRootFixed;                                  // 542
    std::uint16_t chordMelodyVoice;                                // 544
    std::uint16_t chordStyleArpeggio;                              // 546
    std::uint16_t chordTask;                                       // 548
    std::uint16_t intervalTask;                                    // 550
    std::uint16_t melodyTask;                                      // 552
    std::uint16_t rhythmTask;                                      // 554
    std::uint16_t rhythmMuted;                                     // 556
    std::uint16_t melodySource;                                    // 558

    // The input mode kept for a drill (index 1..4 of DrillType).
    InputMode modeOf(DrillType drill) const { return static_cast<InputMode>(inputMode[static_cast<int>(drill) - 1]); }
    void setModeOf(DrillType drill, InputMode mode) {
        inputMode[static_cast<int>(drill) - 1] = static_cast<std::uint16_t>(mode);
    }
    bool operator==(const ConfigBlock&) const = default;
};

// A new configuration: the defaults of every field.
ConfigBlock defaultConfig();

ConfigImage encodeConfig(const ConfigBlock& block);

// The block exactly as the bytes say, with no checks. The image must be kConfigSize bytes.
ConfigBlock decodeConfigUnchecked(std::span<const std::uint8_t, kConfigSize> image);

// Why a configuration file was refused.
enum class ConfigError { None, WrongSize };

struct ConfigDecodeResult {
    ConfigError error = ConfigError::None;
    ConfigBlock block{};                // valid only without error
    std::vector<std::string> replaced;  // names of fields that were out of range
};

// Reads a configuration file's bytes. A file of any size but kConfigSize is refused. The reserved
// text is cut at its 100th byte, and every field that serves as an index, count, note, channel,
// level or choice and lies outside its range is replaced by its default (named in `replaced`).
ConfigDecodeResult decodeConfig(std::span<const std::uint8_t> bytes);

// The message shown when a configuration file cannot be used.
std::string configErrorText(ConfigError error);

}  // namespace trainer
