/*
 * Each writer encodes one whole library and passes the bytes to writeLibrary, which replaces that
 * library's file in the state's folder.
 */
#include "trainer/settings/library_files.h"

#include "common/file_io.h"
#include "trainer/model/trainer_files.h"

namespace trainer::settings {
namespace {

bool writeLibrary(const TrainerState& state, std::string_view file, const Bytes& bytes) {
    return common::writeFileAtomically(state.folder / std::string(file), bytes);
}

}  // namespace

bool writeScaleLibrary(const TrainerState& state) {
    return writeLibrary(state, kScalesFile, encodeScales(state.scales));
}

bool writeMelodyLibrary(const TrainerState& state) {
    return writeLibrary(state, kMelodiesFile, encodeMelodies(state.melodies));
}

bool writePatternLibrary(const TrainerState& state) {
    return writeLibrary(state, kPatternsFile, encodePatterns(state.patterns));
}

// The chords come as an argument; unlike in the other writers, the state supplies only the folder.
bool writeCustomChordLibrary(const TrainerState& state, const ChordLibrary& chords) {
    return writeLibrary(state, kChordsFile, encodeChordLibrary(chords));
}

// The promise that the disk file is unchanged rests on the atomic write in writeLibrary.
std::string libraryWriteFailedText(std::string_view file) {
    return "The library \"" + std::string(file) +
           "\" could not be written.\n"
           "Your changes are kept until you cancel; the file on disk was not changed.";
}

}  // namespace trainer::settings
