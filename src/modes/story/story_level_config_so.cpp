/*
 * Registers the three story assets and lists the fields that each one describes, from a level's
 * conversations down to single plot points.
 */
#include "modes/story/story_level_config_so.h"

namespace redoubt {

REGISTER_ASSET(StoryPlotPointSO);
REGISTER_ASSET(StorySequenceSO);
REGISTER_ASSET(StoryLevelConfigSO);

void StoryPlotPointSO::Describe(Fields& fields) {
    FIELDS(Character, dialogs, isLeft, DialogNeedle);
}

void StorySequenceSO::Describe(Fields& fields) {
    FIELDS(PlotPoints);
}

void StoryLevelConfigSO::Describe(Fields& fields) {
    FIELDS(ID, Start, Win, Lose);
}

}  // namespace redoubt
