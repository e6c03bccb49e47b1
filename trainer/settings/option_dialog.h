// The dialogs of the Options menu: the general and device options, each drill's options and the
// four custom editors. The shell maps its menu commands to these.
#pragma once

namespace trainer::settings {

enum class OptionDialog {
    General,
    Sound,
    Midi,
    Microphone,
    Melody,
    Rhythm,
    Intervals,
    Chords,
    ScaleEditor,
    MelodyEditor,
    RhythmEditor,
    ChordEditor,
};

}  // namespace trainer::settings
