#pragma once

#include <memory>
#include <vector>

#include "combat/bullets/bullet_type.h"
#include "combat/bullets/impact.h"
#include "engine/render/picture.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class ITargetable;
class Sprite;
class Trail;
struct EnemyVar;
struct TurretData;

/// A shot on the board. A turret takes one from `FixedPoolManager`, calls one of the two `Init`s while it is inactive,
/// and activates it. It moves once a tick and is put in its place once a frame, with its x axis along its flight.
class BaseBullet : public FrameDependent {
public:
    using List = std::vector<Ref<BaseBullet>>;

    /// Those that an enemy's shield may stop. `BackToStack` takes one out, so walk the list backwards.
    static inline List baseBullets;

    /// The stack of the pool that it belongs to.
    BulletType type{};
    Vec2 _pos{};
    /// Before the last step.
    Vec2 _lastPos{};
    Vec2 _dir{};
    /// The side that fired it.
    bool isPlayer1 = true;
    /// The clock's frame at launch, for the duel's snapshots.
    uint32_t creationTick = 0;

    /// Launches it from the data's `Pos` at its `TargetIndex`.
    virtual void InitEnemy(const TurretData& data);
    /// Launches it at the data's `Target`: an obstacle or a carrier.
    virtual void InitObstacle(const TurretData& data);
    /// Ends it without further harm.
    virtual void BackToStack();

    /// Takes the look of that stage of its turret.
    void SetRocket(int level);
    /// Makes the scene's copy of its hit's effect now, as its pool is filled, rather than with its first hit.
    void PrepareHit() { _hit.Prepare(); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void FrameUpdate() override { Draw(); }

protected:
    /// While active it is in that list of its kind.
    explicit BaseBullet(List* kindList = nullptr) : _kindList(kindList) {}

    /// Takes the rest of what its kind needs. Side, damage and target are set by now.
    virtual void Launch(const TurretData& data) = 0;
    /// Whether it enters `baseBullets` even when it is not aimed at an enemy.
    virtual bool IsAlwaysListed() const { return true; }

    /// Starts the flight, without a streak from where its last one ended.
    void PlaceAt(Vec2 position);
    /// The same from the muzzle, on the grid of thousandths that a homing flight keeps to.
    void LeaveMuzzle(const TurretData& data);
    void Draw();

    /// An enemy stays a target after it has left the board: the shot lands where it fell.
    bool CheckTarget() const;
    /// It has nothing left to fly for: its target is gone or the match is over.
    bool CheckNull() const { return IsMatchOver() || !CheckTarget(); }
    Vec2 TargetPoint() const;
    void DropTarget();
    /// One tick's flight. True if that brings it to the point.
    bool StepTowards(Vec2 point, float speed);

    /// Deals `_damage` to the target.
    void HitTarget() const;

    static bool IsMatchOver();
    /// The unit vector, or zero for one too short to have a direction.
    static Vec2 Heading(Vec2 vector);
    static void AllBackToStack(const List& bullets);

    bool isTargetEnemy = true;
    std::shared_ptr<EnemyVar> _targetIndex;
    /// The enemy's `fixedIndex`.
    int _fixedTargetIndex = 0;
    Ref<ITargetable> _target;
    float _damage = 0;
    Impact _hit;

private:
    void Start(const TurretData& data);

    List* _kindList;
    OptionalRef<Trail> _trail;
    OptionalRef<Sprite> mySpriteRenderer;
    /// By stage.
    std::vector<Picture> rocketSprites;
};

}  // namespace redoubt
