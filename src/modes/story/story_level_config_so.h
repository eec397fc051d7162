#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/text/translations.h"
#include "records/story_level_id.h"

namespace redoubt {

/// Whom the speech bubble points at: the character, somebody across from them, or nobody. `None` has no bubble.
NAMED_ENUM(DialogNeedle, Me, Other, Nobody, None);

/// One character's turn in a conversation.
struct StoryPlotPointSO : DataAsset {
    Template<> Character;
    /// A tap leads from one line to the next.
    std::vector<TextKey> dialogs;
    bool isLeft = false;
    redoubt::DialogNeedle DialogNeedle = redoubt::DialogNeedle::Me;

    void Describe(Fields& fields) override;
};

/// A conversation.
class StorySequenceSO : public DataAsset {
public:
    std::vector<Asset<StoryPlotPointSO>> PlotPoints;

    void Describe(Fields& fields) override;
};

/// What is told before a level, after its first victory and after a defeat in it. Each may be empty.
struct StoryLevelConfigSO : DataAsset {
    StoryLevelID ID = StoryLevelID::None;
    Asset<StorySequenceSO> Start;
    Asset<StorySequenceSO> Win;
    Asset<StorySequenceSO> Lose;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
