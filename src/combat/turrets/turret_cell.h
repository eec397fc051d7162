#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "level/board/base_cell.h"

namespace redoubt {

class BaseTurretUpgrade;
class ObstacleCell;
class Shooter;
class TurretLogic;
struct TurretSO;

NAMED_ENUM(TowerType, shooter, timeWarping, radar);

/// A turret on the board. Unlike that of other cells, its position is its centre. To build one:
///
///     const Ref<TurretCell> cell = TurretPool::GetOne(turret, centre);
///     cell->Assign(turret, isPlayer1);
///     cell->Create();
class TurretCell : public BaseCell {
public:
    /// Of both sides, in the order they were built. Walk a copy if turrets may come or go meanwhile.
    static inline std::vector<Ref<TurretCell>> AvailableTurrets;
    /// A frame after it was taken from the pool, when its builder has set it up.
    static inline Signal<Ref<TurretCell>> OnTurretCreated;
    static inline Signal<> OnTurretDestroyed;

    static bool TurretsContaints(Vec2 position);

    /// The number of turrets that stood when it was built. In a networked duel it is how the moves name it: the
    /// number of turrets that its side had built there before it, which stays the same when others go.
    int index = 0;
    bool isPlayer1 = true;
    TowerType type = TowerType::shooter;
    Ref<BaseTurretUpgrade> upgrade;
    Ref<TurretLogic> turretLogic;
    /// Empty for a radar or a time warp.
    Ref<Shooter> shooter;

    // What the duel bot has worked out about its place.
    std::vector<int> mgRange, cannonRange, mortarRange, tarRange, sniperRange;
    std::vector<int> shooterScore, sniperScore, sniperScoreInRange;
    float damagePerSecondPlayer1 = 0;
    float damagePerSecondPlayer2 = 0;

    /// Seconds in all and seconds left; 0 or less is for ever. Only in the conveyor modes and for `IsAddWithVideo`.
    float lifeTime = -1;
    float timer = -1;
    /// Of a conveyor card: the lifetime of each of its levels, and its level.
    std::vector<float> LifeTimes;
    int UpgradeLevel = 0;

    bool DontCreateEmptyCellOnDeath = false;
    bool _isUsingExoergicExtraPower = false;

    TurretCell() : BaseCell(CellType::Turret) {}

    /// Gives it its side, with that side's colour, its configuration and its `Value`: the price, halved in endless.
    void Assign(Asset<TurretSO> turret, bool forPlayer1);
    /// Sets it up at level 0. A shooter faces the other side, without a target, and has to load first.
    void Create();

    Vec2 Center() const override { return Position(); }
    Vec2 Pivot() const { return Position() - 0.5f; }

    void SetLife(float life);
    /// Nothing for one that stays for ever.
    void AddLife(float life);
    /// The reward of a video: it stays three minutes and has no menu.
    void AddWithVideo();
    /// The same, for as long as `SetLife` says.
    void SuperTowerLifetime() { _isAddWithVideo = true; }
    bool IsAddWithVideo() const { return _isAddWithVideo; }

    /// While another turret takes its place.
    void PreventCreateEmptyCell() { _preventCreateEmptyCellWithChangeTowerExtraPower = true; }

    /// True if it takes the obstacle as its target.
    bool DestroyObstacle(Ref<ObstacleCell> cell);
    void DontDestroyObstacle();

    /// What a tap does: opens its menu.
    void Act();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void FrameUpdate() override;
    void OnDeactivated() override;
    void OnTap(const PointerEvent& event) override;

private:
    bool IsTimed() const;
    void ShowLife();
    Task AnnounceNextFrame();

    Ref<Object> _lifeBar;
    Ref<Sprite> timerFill;
    /// Covers the pad of an opponent's turret.
    Ref<Object> _opponentPad;
    bool _isAddWithVideo = false;
    bool _preventCreateEmptyCellWithChangeTowerExtraPower = false;
};

}  // namespace redoubt
