// Writing the libraries the editors change, in the trainer's working folder, with the shell's
// codecs. A missing file is created; a write goes to a temporary file first, so a failed write
// leaves the previous library as it was. False when the file could not be written.
#pragma once

#include "trainer/model/trainer_state.h"

namespace trainer::settings {

bool writeScaleLibrary(const TrainerState& state);
bool writeMelodyLibrary(const TrainerState& state);
bool writePatternLibrary(const TrainerState& state);
bool writeCustomChordLibrary(const TrainerState& state, const ChordLibrary& chords);

// The text shown when a library could not be written.
std::string libraryWriteFailedText(std::string_view file);

}  // namespace trainer::settings
