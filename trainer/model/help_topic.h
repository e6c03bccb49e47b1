// Where the trainer's help opens. The Help menu opens aurelon.hlp at its contents in the melody
// drill with Guitar input and at the keyword "Index" everywhere else; each custom editor's Help
// button opens it at the editor's own keyword.
#pragma once

#include <string_view>

#include "trainer/model/trainer_state.h"

namespace trainer {

inline constexpr std::wstring_view kHelpFile = L"aurelon.hlp";
inline constexpr std::wstring_view kHelpIndexKeyword = L"Index";
inline constexpr std::wstring_view kMelodyEditorHelpKeyword = L"Create custom melodic lines";
inline constexpr std::wstring_view kRhythmEditorHelpKeyword = L"Create custom rhythm patterns";
inline constexpr std::wstring_view kChordEditorHelpKeyword = L"New chords construction site:";

// The Help menu's keyword; empty for the contents.
std::wstring_view helpMenuKeyword(const TrainerState& state);

}  // namespace trainer
