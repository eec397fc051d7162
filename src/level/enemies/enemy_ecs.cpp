#include "level/enemies/enemy_ecs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/events/event_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "level/board/waypoint.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/abilities/enemy_ability.h"
#include "level/enemies/enemy_manager.h"
#include "level/enemies/views/enemy_render.h"
#include "level/enemies/views/enemy_render_manager.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "level/waves/wave_spawner.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "modes/endless/rouge_manager.h"
#include "records/level_data.h"
#include "state/game_state_facade.h"

namespace redoubt {
namespace {

constexpr Vec2 kCornerToCentre{0.5f};
/// Within this distance a point of the path counts as reached.
constexpr float kWaypointReach = 0.05f;
/// An enemy is drawn on a bridge from this far before it to this far behind it.
constexpr float BRIDGE_OFFSET = 1;
constexpr int kExactDecimals = 3;
constexpr float kBinarySteps = 1024;
/// A pass over the enemies asks for the record this many places on while it works on one, so that it has come from
/// memory by the time the pass gets there.
constexpr int kPrefetchAhead = 4;

/// A tunnel or a bridge: its place in the layout's list, and the lengths of path between which it lies.
struct Stretch {
    int index;
    float start;
    float end;
};

struct Route {
    float length = 0;
    std::vector<Stretch> tunnels;
    std::vector<Stretch> bridges;
};

/// By `wayPointIndex`.
std::vector<Route> routes;

std::vector<Stretch> StretchesOf(const Waypoint& path, const std::vector<PathSpan>& spans, float margin) {
    std::vector<Stretch> stretches;
    for (int index = 0; index < SizeOf(spans); ++index) {
        const PathSpan& span = spans[index];
        if (span.PathId == path.index) stretches.push_back({index, span.StartPoint - margin, span.EndPoint + margin});
    }
    return stretches;
}

Route RouteOf(const Waypoint& path) {
    Route route;
    route.length = path.GetCurrentLength();
    if (LevelManager::Instance) {
        const LevelLayout& layout = LevelManager::Instance->Config->Layout;
        route.tunnels = StretchesOf(path, layout.TunnelsInfo.Tunnels, 0);
        route.bridges = StretchesOf(path, layout.BridgesInfo.Bridges, BRIDGE_OFFSET);
    }
    return route;
}

/// How far along its path an enemy stands.
float LengthBehind(const EnemyVar& enemy) {
    float length = -glm::distance(enemy.pos, EnemyECS::GetPosition(enemy.pointIndex));
    for (int point = EnemyECS::GetPointIndex(enemy.wayPointIndex); point < enemy.pointIndex; ++point) {
        length += glm::distance(EnemyECS::GetPosition(point), EnemyECS::GetPosition(point + 1));
    }
    return length;
}

void Place(EnemyVar& enemy, const std::optional<EnemySpawn::Place>& place) {
    enemy.pointIndex = place ? place->pointIndex : EnemyECS::GetPointIndex(enemy.wayPointIndex);
    enemy.pos = Utilities::Round(place ? place->pos : EnemyECS::GetPosition(enemy.pointIndex), kExactDecimals);
    enemy.priority = place ? place->fixedPriority : routes.at(enemy.wayPointIndex).length;
    // A dropped enemy's priority is made up, and must not shift the tunnels and bridges for it.
    enemy.PathLength = enemy.priority + (place ? LengthBehind(enemy) : 0);
}

bool IsPastExit(const EnemyVar& enemy, float halfLength) {
    if (enemy.pointIndex != EnemyECS::wayPointLastIndex[enemy.wayPointIndex]) return false;
    return glm::distance(enemy.pos, EnemyECS::wayPoints[enemy.pointIndex - 1]) >= halfLength - kWaypointReach;
}

void Burn(EnemyVar& enemy) {
    if (enemy.FireExtraPowerDuration > 0) {
        EnemyECS::TakeDamage(enemy, enemy.FireExtraPowerDamage);
        --enemy.FireExtraPowerDuration;
    } else if (enemy.FireExtraPowerDamage != 0) {
        enemy.FireExtraPowerDamage = 0;
        if (enemy.Go) enemy.Go->SetActiveFire(false);
    }
}

/// Turns to the next point once it has reached one. False at the end of its path.
bool Steer(EnemyVar& enemy, const EnemySide& side) {
    const Vec2 delta = EnemyECS::wayPoints[enemy.pointIndex] - enemy.pos;
    if (glm::dot(delta, delta) >= kWaypointReach * kWaypointReach) return true;
    if (enemy.pointIndex == EnemyECS::wayPointLastIndex[enemy.wayPointIndex]) return false;
    ++enemy.pointIndex;
    side.OnWaypointChanged.Emit(enemy.listIndex);
    return true;
}

void Move(EnemyVar& enemy, float speed, bool inLockstep) {
    const Vec2 delta = EnemyECS::wayPoints[enemy.pointIndex] - enemy.pos;
    const float distance = glm::length(delta);
    if (distance == 0) return;
    enemy.dir = delta / distance;
    Vec2 next = enemy.pos + enemy.dir * (speed * (1 - enemy.slowDown));
    // The opponent's board has to come out the same when it is played again. In a networked duel each side has to
    // come out as the other client plays it, on a board turned half a turn about a cell's centre: steps of a power of
    // two stay exact under that turn, where decimal ones drift.
    if (inLockstep) {
        next = glm::round(next * kBinarySteps) / kBinarySteps;
    } else if (!enemy.isPlayer1) {
        next = Utilities::Round(next, kExactDecimals);
    }
    enemy.priority -= glm::distance(next, enemy.pos);
    enemy.pos = next;
}

/// Keeps `current` on the stretch that holds the whole enemy, or at -1. True if it has gone in or come out. Taken in
/// line, as it runs twice for every enemy in every tick and a call cost more than its loop over a few stretches.
[[gnu::always_inline]] inline bool Track(const std::vector<Stretch>& stretches, float traveled, float halfLength,
                                         int& current) {
    const bool wasInside = current >= 0;
    for (const Stretch& stretch : stretches) {
        const bool isInside = traveled - halfLength >= stretch.start && traveled + halfLength <= stretch.end;
        if (isInside && current < 0) current = stretch.index;
        if (!isInside && current == stretch.index) current = -1;
    }
    return wasInside != (current >= 0);
}

/// Notes the lengths travelled about `traveled` between which `Track` comes out as it does there: short of the nearest
/// ones on either side at which the enemy would enter or leave a stretch, by far more than rounding could move what
/// `Track` compares. None, so that the next tick looks again, if it stands that near to one.
void MarkQuiet(EnemyVar& enemy, const Route& route, float traveled, float halfLength) {
    constexpr float kShare = 1e-4f;
    float from = -std::numeric_limits<float>::infinity();
    float to = std::numeric_limits<float>::infinity();
    const auto bound = [&](float change) {
        const float margin = kShare * (1 + std::abs(change) + std::abs(halfLength));
        if (change < traveled) {
            from = std::max(from, change + margin);
        } else {
            to = std::min(to, change - margin);
        }
        return std::isfinite(change + margin);
    };
    bool isSound = std::isfinite(traveled);
    for (const std::vector<Stretch>* stretches : {&route.tunnels, &route.bridges}) {
        for (const Stretch& stretch : *stretches) {
            isSound = bound(stretch.start + halfLength) && bound(stretch.end - halfLength) && isSound;
        }
    }
    if (!isSound || !(from < traveled && traveled < to)) from = to = traveled;
    enemy.quietFrom = from;
    enemy.quietTo = to;
}

void PassTunnelsAndBridges(EnemyVar& enemy, float halfLength) {
    const float traveled = enemy.PathLength - enemy.priority;
    if (traveled > enemy.quietFrom && traveled < enemy.quietTo) return;
    const Route& route = routes[enemy.wayPointIndex];
    const int tunnel = enemy.TunnelIndex;
    const int bridge = enemy.BridgeIndex;
    const bool tunnelChanged = Track(route.tunnels, traveled, halfLength, enemy.TunnelIndex);
    const bool bridgeChanged = Track(route.bridges, traveled, halfLength, enemy.BridgeIndex);
    if ((tunnelChanged || bridgeChanged) && enemy.Go) enemy.Go->ChangeLayer();
    if (enemy.TunnelIndex == tunnel && enemy.BridgeIndex == bridge) {
        MarkQuiet(enemy, route, traveled, halfLength);
    } else {
        // Leaving one stretch for the next can take a second tick, as `Track` may let go of the one before it finds
        // the other.
        enemy.quietFrom = enemy.quietTo = traveled;
    }
}

/// One tick of one enemy. False if it has escaped.
bool Step(EnemyVar& enemy, const EnemySide& side, bool isHalted, bool inLockstep) {
    const EnemyProp& prop = EnemyECS::PropOf(enemy);
    if (IsPastExit(enemy, prop.box.y)) return false;
    Burn(enemy);
    if (!Steer(enemy, side)) return false;
    Move(enemy, isHalted ? 0 : prop.speed, inLockstep);
    // Against the bot its enemies are plain; in a networked duel they are the other person's, in full.
    if (!enemy.isPlayer1 && !inLockstep) return true;

    if (!enemy.effects.empty()) TickEffects(enemy);
    PassTunnelsAndBridges(enemy, prop.box.y);
    for (const auto& ability : enemy.abilities) ability->Tick();
    return true;
}

void PayForKill(const EnemyVar& enemy) {
    if (!LevelManager::Instance) return;
    if (enemy.isPlayer1) {
        LevelManager::Instance->UpdateMoney(EnemyECS::KillReward(enemy.Type()));
        EventManager::Fire(EventKeys::ON_ENEMY_KILLED);
    } else {
        LevelManager::Instance->UpdateMoney2(EnemyManager::GetEnemyBaseData(enemy.Type()).Value);
    }
}

void ChargeForEscape(const EnemyVar& enemy) {
    if (!LevelManager::Instance) return;
    if (enemy.isPlayer1) {
        LevelManager::Instance->HealthLose();
    } else {
        LevelManager::Instance->EnemyHealthLoose();
    }
}

void CheckWaveEnd(bool isPlayer1) {
    if (!WaveSpawner::Instance) return;
    if (isPlayer1) {
        WaveSpawner::Instance->CheckEnemyCount();
    } else {
        WaveSpawner::Instance->CheckEnemyCount2();
    }
}

}  // namespace

REGISTER_COMPONENT(EnemyECS);

std::array<EnemySide, 2> EnemyECS::_sides;
const std::vector<std::shared_ptr<EnemyVar>>& EnemyECS::enemyList = _sides[0]._list;
const std::vector<std::shared_ptr<EnemyVar>>& EnemyECS::enemyList2 = _sides[1]._list;
Signal<int>& EnemyECS::OnWaypointChanged = _sides[0].OnWaypointChanged;
Signal<int>& EnemyECS::OnWaypointChanged2 = _sides[1].OnWaypointChanged;

void EnemyECS::OnCreated() {
    LevelManager::OnLevelStarted.Connect(this, InitLevel);
    EventManager::Subscribe(EventKeys::ON_GAME_SCENE_SETUP, this, InitWayPoints);
    EndlessGamemodeManager::OnMapGenerated.Connect(this, InitWayPoints);
}

void EnemyECS::OnStart() {
    sub();
    enemyProps = EnemyManager::GetEnemyProps();
}

void EnemyECS::OnDestroyed() {
    InitList();
}

void EnemyECS::InitLevel() {
    enemyProps = EnemyManager::GetEnemyProps();
    InitWayPoints();
    InitList();
}

void EnemyECS::InitList() {
    for (EnemySide& side : _sides) side.Clear();
}

void EnemyECS::InitWayPoints() {
    wayPoints.clear();
    wayPointLastIndex.clear();
    routes.clear();
    for (const Ref<Waypoint>& path : Waypoint::Waypoints) {
        for (int point = 0; point < SizeOf(path->Points); ++point) {
            wayPoints.push_back(path->GetPoint(point) + kCornerToCentre);
        }
        wayPointLastIndex.push_back(SizeOf(wayPoints) - 1);
        routes.push_back(RouteOf(*path));
    }
    // What an enemy found quiet on the old routes may not be so on the new.
    for (const EnemySide& side : _sides) {
        for (const auto& enemy : side.List()) enemy->quietFrom = enemy->quietTo = 0;
    }
}

bool EnemyECS::IsWalkable(int wayPointIndex) {
    return IsIndexOf(wayPointLastIndex, wayPointIndex) &&
           GetPointIndex(wayPointIndex) < wayPointLastIndex[wayPointIndex];
}

int EnemyECS::GetPointIndex(int wayPointIndex, int pointIndex) {
    return (wayPointIndex == 0 ? 0 : wayPointLastIndex.at(wayPointIndex - 1) + 1) + pointIndex;
}

std::shared_ptr<EnemyVar> EnemyECS::SpawnEnemy(const EnemySpawn& spawn) {
    const EnemyProp& prop = enemyProps.at(static_cast<size_t>(spawn.type));
    auto enemy = EnemyVar::Make();
    enemy->typeIndex = static_cast<int>(spawn.type);
    enemy->isPlayer1 = spawn.isPlayer1;
    enemy->indexMiniWave = spawn.indexWave;
    enemy->spawnedFrame = Tickmanager::frame;
    enemy->health = enemy->maxHealth = prop.baseHealth + prop.extraHp * static_cast<float>(spawn.level);
    enemy->wayPointIndex = spawn.wayPointIndex;
    Place(*enemy, spawn.place);
    enemy->fixedIndex = count++;
    for (const EnemyAbilityType type : prop.abilityTypes) {
        if (auto ability = EnemyAbilityFactory::getOne(type, *enemy)) {
            enemy->abilities.emplace_back(std::move(ability))->onSpawn();
        }
    }

    if (spawn.isPlayer1) ++GameStateFacade::AliveEnemyCount;
    Enlist(enemy);
    if (enemy->Go) enemy->Go->LevelActive(spawn.level != 0);
    if (spawn.defaultDamage != 0) TakeDamage(*enemy, spawn.defaultDamage);
    return enemy;
}

void EnemyECS::Enlist(std::shared_ptr<EnemyVar> enemy) {
    const EnemyProp& prop = PropOf(*enemy);
    Side(enemy->isPlayer1).Add(enemy, prop.Radius(), prop.category);
    if (EnemyRenderManager::Instance) enemy->Go = EnemyRenderManager::Instance->Create(enemy);
}

void EnemyECS::Restore(std::vector<std::shared_ptr<EnemyVar>> own, std::vector<std::shared_ptr<EnemyVar>> opponent) {
    for (const bool isPlayer1 : {true, false}) {
        for (const auto& enemy : Side(isPlayer1).List()) EnemyRenderManager::Release(*enemy);
        Side(isPlayer1).Clear();
        for (const auto& enemy : isPlayer1 ? own : opponent) {
            enemy->isPlayer1 = isPlayer1;
            Enlist(enemy);
        }
    }
}

void EnemyECS::removeEnemy(int removeIndex, bool reachedEnd, bool teleported) {
    Remove(Side(true), removeIndex, reachedEnd, teleported);
}

void EnemyECS::removeEnemy2(int removeIndex, bool reachedEnd, bool teleported) {
    Remove(Side(false), removeIndex, reachedEnd, teleported);
}

void EnemyECS::removeAllEnemy() {
    while (!enemyList.empty()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives its place in the list.
        const std::shared_ptr<EnemyVar> enemy = enemyList.front();
        for (const auto& ability : enemy->abilities) ability->onDead();
        TakeOffBoard(Side(true), *enemy, false, false);
        CheckWaveEnd(true);
    }
}

void EnemyECS::Remove(EnemySide& side, int index, bool reachedEnd, bool teleported) {
    const std::shared_ptr<EnemyVar> enemy = side.List().at(index);
    const bool isKill = !reachedEnd && !teleported;
    if (isKill) {
        for (const auto& ability : enemy->abilities) ability->onDead();
    }
    if (enemy->isPlayer1) --GameStateFacade::AliveEnemyCount;
    TakeOffBoard(side, *enemy, reachedEnd, teleported);

    if (!teleported) {
        if (isKill) {
            PayForKill(*enemy);
        } else {
            ChargeForEscape(*enemy);
        }
        if (WaveSpawner::Instance) {
            WaveSpawner::Instance->DecreaseRemainingEnemies(enemy->indexMiniWave, enemy->isPlayer1);
        }
    }
    CheckWaveEnd(enemy->isPlayer1);
}

void EnemyECS::TakeOffBoard(EnemySide& side, EnemyVar& enemy, bool reachedEnd, bool teleported) {
    for (const auto& ability : enemy.abilities) ability->onRemoved();
    if (EnemyRenderManager::Instance) EnemyRenderManager::Instance->Kill(enemy, reachedEnd, teleported);
    side.Remove(enemy.listIndex);
}

int EnemyECS::KillReward(EnemyType type) {
    const int value = EnemyManager::GetEnemyBaseData(type).Value;
    if (!RougeManager::Instance) return value;
    return RoundToInt(RougeManager::Instance->globalMoneyIncrease * static_cast<float>(value));
}

void EnemyECS::TakeDamage(EnemyVar& enemy, float dmg) {
    if (std::isnan(dmg)) return;
    enemy.health -= dmg;
    if (enemy.health <= 0 && enemy.IsListed()) Side(enemy.isPlayer1)._mayHoldDead = true;
    ++enemy.blows;
}

void EnemyECS::TakeDamage2(int index, float dmg, int fixedIndex) {
    if (IsIndexOf(enemyList2, index) && enemyList2[index]->fixedIndex == fixedIndex)
        TakeDamage(*enemyList2[index], dmg);
}

void EnemyECS::addEffect(EnemyVar& enemy, const EnemyEffect::Kind& effect, int time, EffectId id) {
    if (!Renew(enemy.effects, id, time)) StartEffect(enemy, {.kind = effect, .lifeTime = time, .id = id});
}

void EnemyECS::SetFireExtraPower(int index, float damage, int duration) {
    EnemyVar& enemy = *enemyList.at(index);
    if (enemy.Go) enemy.Go->SetActiveFire(true);
    enemy.FireExtraPowerDamage = damage;
    enemy.FireExtraPowerDuration = duration;
}

void EnemyECS::ShowFrozen(EnemyVar& enemy, bool isFrozen) {
    if (enemy.Go) enemy.Go->SetActiveFreeze(isFrozen);
}

void EnemyECS::Tick() {
    if (!Tickmanager::ingame) return;
    for (EnemySide& side : _sides) RemoveDead(side);
    EnemyTick(Side(true), WaveSpawner::IsHalted());
    if (Opponent::Instance) EnemyTick(Side(false), false);
}

void EnemyECS::RemoveDead(EnemySide& side) {
    // Health falls only through `TakeDamage`, which tells the side, as does the coming of an enemy.
    if (!std::exchange(side._mayHoldDead, false)) return;
    for (int index = 0; index < side.Count();) {
        side.Prefetch(index + kPrefetchAhead);
        if (side.At(index).health <= 0) {
            Remove(side, index, false, false);
        } else {
            ++index;
        }
    }
}

void EnemyECS::EnemyTick(EnemySide& side, bool isHalted) {
    // Asked once: no enemy's step starts or ends a duel.
    const bool inLockstep = Opponent::InLockstep() != nullptr;
    for (int index = 0; index < side.Count();) {
        side.Prefetch(index + kPrefetchAhead);
        EnemyVar& enemy = side.At(index);
        if (Step(enemy, side, isHalted, inLockstep)) {
            side.UpdateSpot(enemy);
            ++index;
        } else {
            Remove(side, index, true, false);
        }
    }
}

}  // namespace redoubt
