/*
 * Works out the next value from the current one and a scroll action, keeping no state between
 * calls.
 */
#include "trainer/settings/scroll_laws.h"

#include <algorithm>

#include "common/note_names.h"
#include "trainer/model/trainer_types.h"

namespace trainer::settings {

int volumeAfterScroll(int volume, ScrollAction action, int thumbPosition) {
    switch (action) {
    // A line step is all or nothing: at 1 it would give -1, so 1 stays 1, and likewise 126 stays
    // 126.
    case ScrollAction::LineLeft: return volume > 1 ? volume - 2 : volume;
    case ScrollAction::LineRight: return volume < 126 ? volume + 2 : volume;
    case ScrollAction::PageLeft: return std::max(0, volume - 16);
    case ScrollAction::PageRight: return std::min(127, volume + 16);
    case ScrollAction::FarLeft: return 0;
    case ScrollAction::FarRight: return 127;
    case ScrollAction::Thumb: return std::clamp(thumbPosition, 0, 127);
    default: return volume;
    }
}

int controlKeyAfterScroll(int key, ScrollAction action) {
    if (action == ScrollAction::LineLeft) return std::min(kHighestControlKey, key + 1);
    if (action == ScrollAction::LineRight) return std::max(0, key - 1);
    return key;
}

std::string midiKeyLabel(int key, bool sharps) {
    // Clamping first keeps the remainder inside the twelve names and the label in range: 130
    // becomes 119, whose remainder 11 and quotient 9 give "B9".
    key = std::clamp(key, 0, kHighestControlKey);
    const auto& names = sharps ? common::kSharpNoteNames : common::kFlatNoteNames;
    return std::string(names[static_cast<std::size_t>(key % 12)]) + std::to_string(key / 12);
}

}  // namespace trainer::settings
