/*
 * Sends pooled objects back without their user's help: when a level begins to load, or once their
 * lifetime is over.
 */
#include "app/pools/pool_object_component.h"

#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(PoolObjectComponent);
REGISTER_COMPONENT(PoolObjectLifeTime);

void PoolObjectComponent::Describe(Fields& fields) {
    FIELDS(_initialCount, _backToPoolOnSceneChange);
}

void PoolObjectComponent::OnActivated() {
    // Without an id it is a plain copy of a pooled template, which belongs to its scene.
    if (!_backToPoolOnSceneChange || _poolId.empty()) return;
    EventManager::SubscribeWhileActive(EventKeys::ON_START_LOAD_LEVEL, this,
                                       [this] { PoolObjectManager::BackToPool(Host()); });
}

void PoolObjectLifeTime::Describe(Fields& fields) {
    PoolObjectComponent::Describe(fields);
    FIELDS(_lifeTime);
}

void PoolObjectLifeTime::OnActivated() {
    PoolObjectComponent::OnActivated();
    // The same copy is used again, so without this its second use would begin with the time of the
    // first.
    _lifeTimer = 0;
}

void PoolObjectLifeTime::FrameUpdate() {
    _lifeTimer += Time::Delta();
    // The first frame past the limit returns it: a lifetime of 2 is still running at exactly 2
    // seconds.
    if (_lifeTimer > _lifeTime) PoolObjectManager::BackToPool(Host());
}

}  // namespace redoubt
