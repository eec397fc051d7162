#pragma once

#include <vector>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

struct PowerUpSO;

/// What a power-up's upgrade steps come to.
struct PowerUpNumbers {
    float radius = 1;
    float fireRate = 1;
    float damage = 1;
    float lifeTicks = 0;
    int stunFactor = 1;

    /// Of the first `hangarLevel` steps. A key that the kind does not use is logged and skipped.
    static PowerUpNumbers Of(const PowerUpSO& config, int hangarLevel, std::initializer_list<UpgradeKey> usedKeys);
};

/// A power-up on the board. It is pooled, and hands itself back when it is done.
class PowerUpBase : public FrameDependent {
public:
    /// Of both sides, in the order they were placed.
    static inline std::vector<Ref<PowerUpBase>> powerups;
    /// Takes them all off the board.
    static void beforeSync();

    Asset<PowerUpSO> myConfig;
    bool isPlayer1 = true;
    /// Ticks left, of a kind that has a lifetime or a fuse.
    float timer = 0;

    void Setup(bool player1, Asset<PowerUpSO> config);
    void OnDeactivated() override;

protected:
    virtual void Begin() = 0;
    /// -1 if the record does not know the power-up.
    int PlayersLevel() const;
    /// The duel opponent has a hangar of their own.
    int SidesLevel() const;
    /// Counts a tick off the lifetime, and leaves the board when none is left.
    void Age();
};

/// Lends out placed power-ups, each from the pool that is named as its id.
namespace PowerupPool {

/// Active, and still to be set up.
Ref<PowerUpBase> GetOne(Asset<PowerUpSO> info, Vec2 pos);
void Place(Asset<PowerUpSO> info, Vec2 pos, bool isPlayer1);
/// The player's choice. In a duel between two people it is sent, and both boards place it on the next frame.
void PlaceForPlayer(Asset<PowerUpSO> info, Vec2 pos);
void Remove(Ref<PowerUpBase> powerUp);

}  // namespace PowerupPool

}  // namespace redoubt
