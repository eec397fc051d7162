#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

class StorySequenceSO;

/// What is told before a level, after its first victory and after a defeat in it.
struct StoryLevelConfigSO : DataAsset {
    Asset<StorySequenceSO> Start;
    Asset<StorySequenceSO> Win;
    Asset<StorySequenceSO> Lose;
};

}  // namespace redoubt
