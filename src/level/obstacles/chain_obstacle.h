#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Line;

/// Marks an obstacle as one of those that chain the bosses. When it falls its chains snap back.
class ChainObstacle : public Component {
public:
    static inline std::vector<Ref<ChainObstacle>> chainObstacles;

    /// Draws a chain from every chain obstacle to every boss, once the board is built.
    static void ConnectAll();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnKill();

    /// Pooled; each runs from here to a boss.
    std::vector<Ref<Line>> chain;
};

}  // namespace redoubt
