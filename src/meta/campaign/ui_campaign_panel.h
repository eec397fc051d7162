#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The campaign's page of the main menu.
class UICampaignPanel : public Component {
public:
    /// The season whose map opens on the way back from a level.
    static inline int LastSeasonIndex = 0;
};

}  // namespace redoubt
