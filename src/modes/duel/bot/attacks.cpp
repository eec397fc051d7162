/*
 * Picks what the duel bot attacks, spends on it, withdraws guns that have nothing left to fight,
 * and moves the bot's target marker. Attack either upgrades a turret already in attackList or
 * builds one near the target and adds it to that list. SellAttack and setPointer then work from
 * the same list. The marker feeds back into the choice: a turret under ObstaclePointer::Cell2 is
 * taken as the target before any ranking is done.
 */
#include <algorithm>
#include <cmath>

#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/obstacle_damageable.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/enemy_sign_controller.h"
#include "modes/duel/bot/ai.h"
#include "modes/duel/bot/survey.h"

namespace redoubt {
namespace {

/// How much the bot fears the kind; 0 for one that it has no table for.
int MenaceOf(const TurretCell& turret) {
    if (!turret.shooter) return 0;
    switch (turret.shooter->BulletType) {
        case BulletType::Simple: return 1;
        case BulletType::Sniper: return 5;
        case BulletType::Cannon:
        case BulletType::Mortar:
        case BulletType::Tar: return 3;
        default: return 0;
    }
}

/// The more it is damaged, the more it is worth finishing off.
float WorthAttacking(const TurretCell& turret, int path) {
    // The floor of 1 keeps a turret without menace in the ranking, by damage alone. A sniper at
    // level 1 that covers 4 cells of road gives (4 + 1 + 1) * 5 = 30, and at half health it is
    // worth 60.
    const int threat = std::max((RoadCoveredBy(turret, path) + turret.upgrade->Level + 1) * MenaceOf(turret), 1);
    const Ref<ObstacleDamageable> health = turret.Get<ObstacleDamageable>();
    return static_cast<float>(threat) * health->MaxHealth / health->CurrentHealth;
}

int WorthAimingAt(const TurretCell& turret, int path) {
    // A harmless turret still gets 1, which beats the 0 that setPointer starts from, so it is
    // aimed at when nothing better is in reach.
    return MenaceOf(turret) > 0 ? RoadCoveredBy(turret, path) + turret.upgrade->Level : 1;
}

// The attacker must have a shooter, since its range is the search radius; both callers check that
// first.
std::vector<Ref<TurretCell>> PlayersTurretsInReachOf(const TurretCell& attacker) {
    std::vector<Ref<TurretCell>> found;
    for (const Ref<Collider>& collider : Collider::AllInCircle(attacker.Center(), attacker.shooter->getRange())) {
        if (const Ref<TurretCell> turret = collider->Get<TurretCell>(); turret && turret->isPlayer1)
            found.push_back(turret);
    }
    return found;
}

// Looks both ways, because ranges differ. With the attacker's range at 2 and a player's gun of
// range 4 standing 3 away, only the first test finds the gun; a short-ranged gun inside the
// attacker's own circle is found by the second.
bool FacesAGun(const TurretCell& attacker) {
    const auto reachesIt = [&](const Ref<TurretCell>& turret) {
        return turret->isPlayer1 && turret->shooter &&
               turret->shooter->getRange() >= glm::distance(turret->Center(), attacker.Center());
    };
    const auto isGun = [](const Ref<TurretCell>& turret) { return static_cast<bool>(turret->shooter); };
    return std::ranges::any_of(TurretCell::AvailableTurrets, reachesIt) ||
           std::ranges::any_of(PlayersTurretsInReachOf(attacker), isGun);
}

/// The free cells in reach of the place that lie under the least of the player's fire.
std::vector<Ref<EmptyCell>> SafestCellsAround(Vec2 centre, float reach) {
    std::vector<Ref<EmptyCell>> cells;
    float least = 999;
    for (const Ref<Collider>& collider : Collider::AllInCircle(centre, reach)) {
        const Ref<EmptyCell> cell = collider->Get<EmptyCell>();
        // An obstacle that is no longer active leaves its cell free.
        if (!cell || (cell->obstacle && cell->obstacle->IsActive())) continue;
        // A cell whose very corner is in reach is too far for the turret that would stand in its middle.
        if (glm::distance(cell->Center(), centre) > reach + 0.5f) continue;
        const float danger = cell->damagePerSecondPlayer1;
        // Differences within kNoDanger count as ties, so rounding residue does not decide between
        // cells. Only a clearly lower danger throws out what was gathered so far.
        if (danger < least - kNoDanger) cells.clear();
        least = std::min(least, danger);
        if (danger <= least + kNoDanger) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

Ref<TurretCell> AI::AttackTarget() const {
    if (ObstaclePointer::Cell2 && ObstaclePointer::Cell2->Get<TurretCell>())
        return ObstaclePointer::Cell2->Get<TurretCell>();
    Ref<TurretCell> best;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (!turret->isPlayer1) continue;
        // The comparison is strict, so of equally worthy turrets the first in the list stays. The
        // result is null if the player has no turret and none is marked.
        if (!best || WorthAttacking(*turret, waypointIndex) > WorthAttacking(*best, waypointIndex)) best = turret;
    }
    return best;
}

void AI::Attack(Towers tower) {
    attackRandom = Random::Game().Range(0, 2);
    const Ref<TurretCell> target = AttackTarget();
    if (!target) return;

    // Only the first attacker that may be upgraded is considered. If its price is too high,
    // control falls through to building a new turret instead.
    const auto attacker = std::ranges::find_if(attackList, [](const auto& turret) { return MayUpgrade(*turret); });
    if (attacker != attackList.end() && LevelManager::Instance->Money2 >= (*attacker)->upgrade->Turret->Price) {
        Upgrade(**attacker);
        ++attackCount;
        return;
    }

    // The search circle has the new turret's own reach and lies around the target, so that the
    // target can be hit from the cell that is picked.
    const auto places = SafestCellsAround(target->Center(), ReachOf(tower));
    const Ref<TurretCell> built = places.empty() ? nullptr : Build(tower, Random::Game().Pick(places));
    if (!built) return;
    // Membership matters beyond this file: the defence forecast leaves out the guns in this list.
    attackList.push_back(built);
    ++attackCount;
    AudioManager::Play("BEEP_Targeting Loop_06 RADAR", {.volume = 0.8f});
    EnemySignController::Show(_attackSign, built->Center());
}

void AI::SellAttack() {
    // Walks a copy, so the loop stays valid even if a sale changes attackList.
    for (const Ref<TurretCell>& attacker : std::vector(attackList)) {
        if (!attacker->shooter || FacesAGun(*attacker)) continue;
        Sell(*attacker);
        // A sale also restarts the wait before the next creation.
        createTimer = createCooldown;
    }
}

void AI::setPointer() {
    Ref<TurretCell> target;
    int best = 0;
    for (const Ref<TurretCell>& attacker : attackList) {
        if (!attacker->shooter) continue;
        for (const Ref<TurretCell>& turret : PlayersTurretsInReachOf(*attacker)) {
            const int worth = WorthAimingAt(*turret, waypointIndex);
            // A turret must be worth strictly more than the best so far, so one in reach of
            // several attackers is not chosen anew each time.
            if (worth > best) target = turret;
            best = std::max(best, worth);
        }
    }

    if (!target) {
        if (ObstaclePointer::Cell2) ObstaclePointer::Instance->Close2(ObstaclePointer::Cell2);
        // Restarting the wait here means that a target which turns up later is marked only after
        // the timer has run down.
        pointerTimer = pointerCooldown;
    } else if (target->Get<ObstacleCell>() != ObstaclePointer::Cell2 && pointerTimer <= 0) {
        // The marker moves only to a different cell and only once the wait is over, which keeps it
        // from jumping between targets of similar worth.
        ObstaclePointer::Instance->Open2(target->Get<ObstacleCell>());
        pointerTimer = pointerCooldown;
    }
}

}  // namespace redoubt
