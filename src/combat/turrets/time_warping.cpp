/*
 * Keeps a list of the enemies that this warp slows. HoldEnemies brings it up to date: it first
 * drops those that have left or been taken over, then takes new ones. An enemy's `slowDownIndex`
 * names its holder, so a warp lets go only of its own. An opponent's warp runs without the look
 * and with its plain radius.
 */
#include "combat/turrets/time_warping.h"

#include "combat/turrets/time_warp_look.h"
#include "level/emoji/emoji_states.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

REGISTER_COMPONENT(TimeWarping);

void TimeWarping::Deactivate() {
    FieldTurret::Deactivate();
    // An opponent's warp holds enemies in Tick whatever `isActive` says, so it releases nothing
    // here.
    if (!_data.IsPlayer1) return;
    ReleaseAll();
    _look->SetHolding(false);
}

void TimeWarping::Describe(Fields& fields) {
    FieldTurret::Describe(fields);
    FIELDS(_look);
}

void TimeWarping::OnDeactivated() {
    ReleaseAll();
    FieldTurret::OnDeactivated();
}

void TimeWarping::Tick() {
    FieldTurret::Tick();
    if (!_data.IsPlayer1) {
        HoldEnemies(_data.Radius);
    } else if (isActive) {
        const bool isHolding = HoldEnemies(Reach());
        _look->SetHolding(isHolding);
        CheckIsEmojiDay(_held.empty() ? EmojiStates::Idle : EmojiStates::LookForTarget);
    }
}

bool TimeWarping::HoldEnemies(float reach) {
    const Vec2 centre = Position();
    const auto isInside = [&](Vec2 pos) { return glm::dot(pos - centre, pos - centre) <= reach * reach; };

    std::erase_if(_held, [&](const std::shared_ptr<EnemyVar>& enemy) {
        if (!enemy->IsListed()) return true;
        if (!isInside(enemy->pos)) Release(*enemy);
        return enemy->slowDownIndex != index;
    });
    // Read before new enemies are taken, so the look follows the first one a tick later; the emoji
    // goes by `_held` and reacts at once.
    const bool wasHolding = !_held.empty();

    const EnemySide& side = EnemyECS::Side(_data.IsPlayer1);
    side.ForEachNear(centre, reach, [&](int index) {
        if (isInside(side.Spots()[index].pos)) Hold(side.List()[index]);
    });
    return wasHolding;
}

void TimeWarping::Hold(const std::shared_ptr<EnemyVar>& enemy) {
    if (enemy->slowDown >= _data.SlowDownPercent) return;
    enemy->slowDown = _data.SlowDownPercent;
    // An enemy it already holds, whose slowdown has only been raised, must not enter the list
    // twice.
    if (std::exchange(enemy->slowDownIndex, index) != index) _held.push_back(enemy);
    if (_data.IsPlayer1) EnemyECS::ShowFrozen(*enemy, true);
}

void TimeWarping::Release(EnemyVar& enemy) {
    if (enemy.slowDownIndex != index) return;
    enemy.slowDown = 0;
    enemy.slowDownIndex = -1;
    if (_data.IsPlayer1) EnemyECS::ShowFrozen(enemy, false);
}

void TimeWarping::ReleaseAll() {
    for (const auto& enemy : _held) Release(*enemy);
    _held.clear();
}

}  // namespace redoubt
