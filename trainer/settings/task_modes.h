// How the drill dialogs show a drill's task and input mode, and what their choices make of them.
// Each dialog shows one radio per task and, beside some of them, a combo of answer devices; the
// configuration keeps only the input mode (and, for rhythm, the read and repeat switches).
#pragma once

#include <cstdint>

#include "trainer/model/trainer_types.h"

namespace trainer::settings {

// --- Melody: radios 132 recognize, 133 imitate (with combo 135), 134 write ---
enum class MelodyTask : std::uint16_t { Recognize = 1, Imitate = 2, Write = 3 };
// Combo 135: 0 "Microphone", 1 "Piano", 2 "Guitar".
struct MelodyTaskView {
    MelodyTask task;
    int imitateDevice;
};
MelodyTaskView melodyTaskView(InputMode mode);
InputMode melodyModeOf(MelodyTask task, int imitateDevice);

// --- Intervals and Chords: combos of "Microphone", "Notation", "Piano", "Guitar" ---
int deviceIndexOf(InputMode mode);  // Name (no device) shows Piano
InputMode modeOfDeviceIndex(int index);

// Radios 244 recognize, 245 hear, 246 create; what OK makes of them.
struct IntervalChoice {
    InputMode mode;
    bool melodic;  // the interval kind while the program runs
};
IntervalChoice intervalChoice(std::uint16_t task, bool recognizeMelodic, int hearDevice, int createDevice);

struct ChordChoice {
    InputMode mode;
    bool arpeggio;  // the chord style while the program runs
};
// guitarBefore/guitarAfter: the guitar-chords switch when the dialog opened and as chosen; a Piano
// mode follows a switch to guitar and a Guitar mode a switch to piano.
ChordChoice chordChoice(std::uint16_t task, bool recognizeArpeggio, int hearDevice, int createDevice, bool guitarBefore,
                        bool guitarAfter);

// The piano/guitar instrument swap of the editors and the chords dialog: choosing the guitar turns
// a piano answer instrument (0) into the steel guitar (25) for both instruments, choosing the
// piano turns 25 back into 0; any other instrument is the student's own choice and stays.
struct Instruments {
    std::uint16_t question;
    std::uint16_t answer;
    bool operator==(const Instruments&) const = default;
};
Instruments instrumentsForSurface(Instruments now, bool guitar);

// --- Rhythm: radios 345 imitate, 346 write, 347 read, 348 repeat ---
enum class RhythmTask : std::uint16_t { Imitate = 1, Write = 2, Read = 3, Repeat = 4 };
RhythmTask rhythmTaskView(InputMode mode, bool read, bool repeatSteadily);
struct RhythmChoice {
    InputMode mode;
    bool read;
    bool repeatSteadily;
    bool muted;
};
RhythmChoice rhythmChoice(RhythmTask task, InputMode before, bool muted);

}  // namespace trainer::settings
