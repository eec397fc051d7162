#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

struct TurretSO;

/// The connection between the two sides of a networked duel.
class NetcodeManager : public Component {
public:
    /// Only in a networked duel.
    static inline Ref<NetcodeManager> Instance;

    /// Empty until the board is known; then cells from `posLimit` on are the opponent's.
    std::vector<Vec2> wavePos_;
    int posLimit = 0;

    /// The turret changes when the move is carried out, on both sides in the same frame.
    void sendCreateMsg(Asset<TurretSO> /*turret*/, int16_t /*x*/, int16_t /*y*/) {}
    void sendUpgradeMsg(int /*turretIndex*/) {}
    void sendSellMsg(int /*turretIndex*/) {}
};

}  // namespace redoubt
