#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

struct ExtraPowerInfoSO;

/// The button of one extra power on the bar.
class ExtraPowerUIItem : public Component {
public:
    Asset<ExtraPowerInfoSO> ExtraPowerInfo;

    /// Shows the player's stock again.
    void Refresh() {}
    void Unselect() {}
};

}  // namespace redoubt
