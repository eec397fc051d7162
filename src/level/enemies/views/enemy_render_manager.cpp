/*
 * Draws enemy views from the object pool, gives each its paint order, and returns them when the
 * enemy goes. The enemy's Go is the link: death effects read the view through it, and releasing
 * clears it. So effects come first and the release last.
 */
#include "level/enemies/views/enemy_render_manager.h"

#include "app/pools/pool_manager.h"
#include "engine/render/drawable.h"
#include "level/clock/tickmanager.h"
#include "level/damage/money_text_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_manager.h"
#include "level/enemies/views/death_particle.h"
#include "level/enemies/views/enemy_render.h"
#include "level/themes/theme_loader.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {
namespace {

Template<EnemyRender> LookOf(const EnemyData& kind, bool isThemed) {
    // Without a theme loader, or for a kind that the theme does not list, this stays null and the
    // kind's own template serves.
    const Template<>* themed =
        isThemed && ThemeLoader::Instance ? ThemeLoader::Instance->typeToTemplate.Find(kind.Atype) : nullptr;
    return themed != nullptr ? themed->As<EnemyRender>() : kind._template;
}

}  // namespace

REGISTER_COMPONENT(EnemyRenderManager);

void EnemyRenderManager::Describe(Fields& fields) {
    FIELDS(MoneyText, EnemyLostEffect);
}

void EnemyRenderManager::OnCreated() {
    Instance = this;
    WaveSpawner::OnWaveStarted.Connect(this, [this] { _orderInLayer.clear(); });
}

Ref<EnemyRender> EnemyRenderManager::Create(std::shared_ptr<const EnemyVar> enemy) {
    const EnemyData& kind = EnemyManager::GetEnemyBaseData(enemy->Type());
    const Ref<EnemyRender> view = PoolManager::Pop(LookOf(kind, enemy->isPlayer1));
    // Both sides share the count: with an Order of 20, a wave's first three of a kind get 20, 21
    // and 22.
    const int order = kind.Order + _orderInLayer[enemy->Type()]++;
    view->Init(std::move(enemy), order);
    return view;
}

void EnemyRenderManager::Kill(EnemyVar& enemy, bool reachedEnd, bool teleported) const {
    // A rollback skips the effects, yet the view is still released below.
    if (enemy.Go && !teleported && !Tickmanager::rollback) {
        if (!reachedEnd) ShowDeath(enemy);
        if (reachedEnd && enemy.isPlayer1) PoolManager::Show(EnemyLostEffect, enemy.pos);
    }
    Release(enemy);
}

void EnemyRenderManager::Release(EnemyVar& enemy) {
    // Go is emptied before the push, so a second release finds null and cannot push the same view
    // twice.
    if (const Ref<EnemyRender> view = std::exchange(enemy.Go, nullptr)) PoolManager::Push(view->Host());
}

void EnemyRenderManager::ShowDeath(const EnemyVar& enemy) const {
    const EnemyData& kind = EnemyManager::GetEnemyBaseData(enemy.Type());
    const Ref<DeathParticle> death = PoolManager::Pop(kind.DeathParticle);
    death->Play(enemy.pos, enemy.Go->Heading(), enemy.Go->GetSortingGroup().Layer());
    MoneyTextDamageable::Show(MoneyText, enemy.isPlayer1 ? EnemyECS::KillReward(enemy.Type()) : kind.Value, enemy.pos);
}

}  // namespace redoubt
