#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class BaseCell;

/// Lends scenery, which takes no taps in a match, a collider that follows its picture for as long as it is edited.
class LevelEditorCellClickListener : public Component {
public:
    /// Nothing for a cell that has a collider of its own.
    static void AddTo(BaseCell& cell);
    static void RemoveFrom(BaseCell& cell);

    void LateUpdate() override { FitPicture(); }

private:
    void FitPicture();
};

}  // namespace redoubt
