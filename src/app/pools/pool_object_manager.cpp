/*
 * Forwards the static calls to the one PoolSystem that Initialize creates, so they must not come
 * before it.
 */
#include "app/pools/pool_object_manager.h"

#include "app/pools/pool_system.h"

namespace redoubt {

REGISTER_COMPONENT(PoolObjectManager);

// Defined here and not in the header because the unique_ptr member needs PoolSystem complete, and
// the header only declares it.
PoolObjectManager::PoolObjectManager() = default;
PoolObjectManager::~PoolObjectManager() = default;

void PoolObjectManager::Initialize() {
    _poolSystem = std::make_unique<PoolSystem>(Object::Create("PoolRoot", Host()));
    _poolSystem->RegisterAll(*Asset<PoolResourceData>::Load("app/PoolResourceData"));
}

Ref<Object> PoolObjectManager::Take(const std::string& id, Ref<Object> parent, std::optional<Vec2> position) {
    return Instance->_poolSystem->GetObject(id, parent, position);
}

void PoolObjectManager::BackToPool(Ref<Object> object) {
    // An empty reference is dropped here, since PoolSystem takes the object itself.
    if (object) Instance->_poolSystem->BackToPool(*object);
}

void PoolObjectManager::BackToPool(Ref<Component> component) {
    if (component) BackToPool(component->Host());
}

bool PoolObjectManager::HasPool(const std::string& id) {
    return Instance->_poolSystem->HasPool(id);
}

void PoolObjectManager::RegisterObject(Template<> source) {
    Instance->_poolSystem->RegisterObject(source);
}

}  // namespace redoubt
