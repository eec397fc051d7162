#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

/// Marks an obstacle as a boss, which cannot be harmed while any `ChainObstacle` stands.
class BossObstacle : public Component {
public:
    static inline std::vector<Ref<BossObstacle>> bossObstacles;

    /// Shows that its chains are gone.
    void openForKill() { ps->SetActive(true); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnKill() const;

    Ref<Object> ps;
};

}  // namespace redoubt
