/*
 * Translates between the stored InputMode and the task and device picks a dialog shows, in both
 * directions. The view functions run when a dialog opens, the choice functions when its picks are
 * taken over. All of them are pure: they return new values and leave storing to the caller.
 * Unlisted modes and indexes fall to a default instead of failing.
 */
#include "trainer/settings/task_modes.h"

namespace trainer::settings {

MelodyTaskView melodyTaskView(InputMode mode) {
    switch (mode) {
    case InputMode::Name: return {MelodyTask::Recognize, 1};
    case InputMode::Notation: return {MelodyTask::Write, 1};
    case InputMode::Microphone: return {MelodyTask::Imitate, 0};
    case InputMode::Guitar: return {MelodyTask::Imitate, 2};
    case InputMode::Piano:
    default: return {MelodyTask::Imitate, 1};
    }
}

InputMode melodyModeOf(MelodyTask task, int imitateDevice) {
    if (task == MelodyTask::Recognize) return InputMode::Name;
    if (task == MelodyTask::Write) return InputMode::Notation;
    switch (imitateDevice) {
    case 0: return InputMode::Microphone;
    case 2: return InputMode::Guitar;
    default: return InputMode::Piano;
    }
}

// Not a full inverse of modeOfDeviceIndex: Name gives 2, which turns back into Piano. The choice
// functions therefore set Name themselves for the recognize task.
int deviceIndexOf(InputMode mode) {
    switch (mode) {
    case InputMode::Microphone: return 0;
    case InputMode::Notation: return 1;
    case InputMode::Guitar: return 3;
    default: return 2;
    }
}

InputMode modeOfDeviceIndex(int index) {
    switch (index) {
    case 0: return InputMode::Microphone;
    case 1: return InputMode::Notation;
    case 3: return InputMode::Guitar;
    default: return InputMode::Piano;
    }
}

IntervalChoice intervalChoice(std::uint16_t task, bool recognizeMelodic, int hearDevice, int createDevice) {
    switch (task) {
    case 2: return {modeOfDeviceIndex(hearDevice), false};
    case 3: return {modeOfDeviceIndex(createDevice), true};
    default: return {InputMode::Name, recognizeMelodic};
    }
}

ChordChoice chordChoice(std::uint16_t task, bool recognizeArpeggio, int hearDevice, int createDevice, bool guitarBefore,
                        bool guitarAfter) {
    ChordChoice c{InputMode::Name, recognizeArpeggio};
    if (task == 2) c = {modeOfDeviceIndex(hearDevice), false};
    if (task == 3) c = {modeOfDeviceIndex(createDevice), true};
    // Adjusts the mode only when the surface really changed, so otherwise a device picked by hand
    // stands. From piano to guitar, a Piano pick becomes Guitar while Microphone stays.
    if (guitarBefore != guitarAfter) {
        if (guitarAfter && c.mode == InputMode::Piano) c.mode = InputMode::Guitar;
        else if (!guitarAfter && c.mode == InputMode::Guitar) c.mode = InputMode::Piano;
    }
    return c;
}

Instruments instrumentsForSurface(Instruments now, bool guitar) {
    // Only the answer instrument is tested, but both are replaced: {40, 0} becomes {25, 25} for
    // the guitar.
    if (guitar && now.answer == kAcousticPiano) return {kSteelGuitar, kSteelGuitar};
    if (!guitar && now.answer == kSteelGuitar) return {kAcousticPiano, kAcousticPiano};
    return now;
}

RhythmTask rhythmTaskView(InputMode mode, bool read, bool repeatSteadily) {
    // The repeat switch wins over read, and both win over the mode.
    if (repeatSteadily) return RhythmTask::Repeat;
    if (read) return RhythmTask::Read;
    return mode == InputMode::Notation ? RhythmTask::Write : RhythmTask::Imitate;
}

RhythmChoice rhythmChoice(RhythmTask task, InputMode before, bool muted) {
    // The earlier mode survives unless it conflicts with the task: Notation is kept for writing
    // only, and leaving it gives kDrum.
    RhythmChoice c{before, task == RhythmTask::Read, task == RhythmTask::Repeat, false};
    if (task == RhythmTask::Write) c.mode = InputMode::Notation;
    else if (before == InputMode::Notation) c.mode = kDrum;
    // "muted" belongs to the repeat task: any other task clears it.
    c.muted = c.repeatSteadily && muted;
    return c;
}

}  // namespace trainer::settings
