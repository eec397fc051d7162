#pragma once

#include "engine/scene/component.h"
#include "records/cell_kinds.h"

namespace redoubt {

struct LevelLayout;

/// Builds a board from its layout: for a match, a preview or the editor.
class LevelLayoutSetup : public Component {
public:
    /// On a new object "Environment".
    static Ref<LevelLayoutSetup> CreateInstance();
    /// For one that a scene has placed itself.
    void Init();

    void Setup(const LevelLayout& layout);
    /// Replaces the paths.
    void SetupWaypoints(const LevelLayout& layout);
    /// Throws for `None` and `Turret`.
    Ref<Object> GetParent(CellType type) const;
    /// Clears every cell off the board.
    static void BackToPool();

private:
    OrderedMap<CellType, Ref<Object>> _parents;
    Ref<Object> _waypointsParent;
};

}  // namespace redoubt
