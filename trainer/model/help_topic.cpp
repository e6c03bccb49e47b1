/*
 * Derives the Help menu's keyword from the current drill type and input mode, storing nothing.
 */
#include "trainer/model/help_topic.h"

namespace trainer {

std::wstring_view helpMenuKeyword(const TrainerState& state) {
    const bool guitarMelody = state.drillType == DrillType::Melody && state.currentMode() == InputMode::Guitar;
    return guitarMelody ? std::wstring_view{} : kHelpIndexKeyword;
}

}  // namespace trainer
