/*
 * Fills pools, lends copies and takes them back. Registering a template makes no copies; the first
 * request creates the pool's holder object and its first copies under it. The flag _isInPool on
 * each copy tells whether it is in or out, which stops a double return.
 */
#include "app/pools/pool_system.h"

#include "base/log.h"
#include "engine/assets/data.h"

namespace redoubt {

REGISTER_ASSET(PoolResourceData);

void PoolResourceData::Describe(Fields& fields) {
    FIELDS(Folders);
}

void PoolSystem::RegisterAll(const PoolResourceData& data) {
    for (const std::string& folder : data.Folders) {
        for (const std::string& document : Data::DocumentsIn(folder)) RegisterObject(Template<>::Load(document));
    }
}

void PoolSystem::RegisterObject(Template<> source) {
    // try_emplace leaves an existing entry as it is, so a later template of the same name is
    // ignored.
    _pools.try_emplace(source.Name(), Pool{source, {}, {}});
}

Ref<Object> PoolSystem::GetObject(const std::string& id, Ref<Object> parent, std::optional<Vec2> position) {
    const auto pool = _pools.find(id);
    if (pool == _pools.end()) {
        Log::Warning("Object with {} id not registered in pool", id);
        return nullptr;
    }
    const Ref<PoolObjectComponent> copy = FreeCopy(pool->second);
    // Cleared before activation, so that a component which gives the object back in OnActivated is
    // not taken for one already in the pool.
    copy->_isInPool = false;
    Object& object = copy->Host();
    if (parent) object.SetParent(parent);
    if (position) object.SetPosition(*position);
    object.SetActive(true);
    return object;
}

void PoolSystem::BackToPool(Object& object) {
    const Ref<PoolObjectComponent> copy = object.Get<PoolObjectComponent>();
    // exchange marks the copy as in the pool and yields the old mark, so a second return stops
    // here.
    if (object.IsBeingDestroyed() || (copy && std::exchange(copy->_isInPool, true))) return;
    object.SetActive(false);

    const auto pool = copy ? _pools.find(copy->ObjectId()) : _pools.end();
    if (pool == _pools.end() || !pool->second.holder) return Log::Warning("{} belongs to no pool", object.Path());
    copy->ResetObject();
    object.SetParent(pool->second.holder);
    pool->second.free.push_back(copy);
}

Ref<PoolObjectComponent> PoolSystem::FreeCopy(Pool& pool) {
    if (!pool.holder) {
        pool.holder = Object::Create(pool.source.Name(), _poolRoot);
        // The first copy tells how many to make: with a count of 5 the loop adds 4, and with 0 the
        // one copy remains.
        const int count = pool.free.emplace_back(CreateObject(pool))->InitialCount();
        for (int made = 1; made < count; ++made) pool.free.push_back(CreateObject(pool));
    }
    // A copy that its user only deactivated stays in the scene, never comes back, and dies with it.
    while (!pool.free.empty()) {
        const Ref<PoolObjectComponent> copy = pool.free.back();
        pool.free.pop_back();
        if (copy && copy->_isInPool && !copy->Host().IsActive() && !copy->Host().IsBeingDestroyed()) return copy;
    }
    return CreateObject(pool);
}

Ref<PoolObjectComponent> PoolSystem::CreateObject(Pool& pool) {
    const Ref<Object> object = pool.source.CreateInactive(pool.holder);
    Ref<PoolObjectComponent> copy = object->Get<PoolObjectComponent>();
    if (!copy) copy = object->Add<PoolObjectComponent>();
    copy->SetId(pool.source.Name());
    copy->_isInPool = true;
    copy->ResetObject();
    // The object becomes Chain_3, say, so its pool must be found by the id and not by this name.
    object->SetName(fmt::format("{}_{}", pool.source.Name(), ++pool.made));
    return copy;
}

}  // namespace redoubt
