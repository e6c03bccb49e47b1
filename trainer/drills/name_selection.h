// The selection controls under the names of the Name input (a name's check box, "ALL", "None"):
// which names the questions may use. The melody drill keeps its pitch classes on the screen and in
// the engine, the intervals drill the level's live mask of the current kind, the chords drill the
// level's live chord mask (a chord's check box also the configuration's). The Win32 side only
// draws the names again when the result asks for it.
#pragma once

#include "trainer/display/name_buttons.h"
#include "trainer/drills/questions.h"
#include "trainer/model/trainer_state.h"

namespace trainer::drills {

struct NameSelectionResult {
    bool redraw = false;  // the names' selection is drawn again
    bool operator==(const NameSelectionResult&) const = default;
};

// `state.display` must be set in the melody drill (its mask is the screen's).
NameSelectionResult applyNameSelection(TrainerState& state, DrillEngine& engine, const display::SelectionPress& press);

}  // namespace trainer::drills
