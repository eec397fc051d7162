/*
 * Play shows the effect in place, turning only the sorting group's object and activating last; a
 * separate component refills its countdown from LifeTime on activation and hands its own host to
 * the pool once it reaches zero.
 */
#include "level/enemies/views/death_particle.h"

#include "app/pools/pool_manager.h"
#include "engine/render/drawable.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(DeathParticle);
REGISTER_COMPONENT(DeathParticleManager);

void DeathParticle::Describe(Fields& fields) {
    FIELDS(_sortingGroup);
}

void DeathParticle::Play(Vec2 position, float heading, SortingLayer layer) {
    SetPosition(position);
    _sortingGroup->Host().SetLocalRotation(heading);
    _sortingGroup->SetLayer(layer);
    SetActive(true);
}

void DeathParticleManager::Describe(Fields& fields) {
    FIELDS(LifeTime);
}

void DeathParticleManager::FrameUpdate() {
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) PoolManager::Push(Host());
}

}  // namespace redoubt
