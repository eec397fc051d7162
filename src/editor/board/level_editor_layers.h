#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class BaseCell;

/// Dims the cells that are outside the active layer, and lets clicks pass through them.
class LevelEditorLayers : public Component {
public:
    void SetupCellForActiveLayer(BaseCell& cell) const;
    /// Before the cell goes back to the pool that matches share.
    static void ClearLayerEffects(BaseCell& cell);

    void OnActivated() override;

private:
    void SwitchToLayer(int id);

    int _activeLayerID = 0;
};

}  // namespace redoubt
