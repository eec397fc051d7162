/*
 * Keeps returned objects in one stack per template name and hands them out again, the last
 * returned first. Two small components use it: one takes an object when it starts, the other
 * returns its own object once its particles are dead.
 */
#include "app/pools/pool_manager.h"

#include "engine/render/particles.h"

namespace redoubt {

Ref<Object> PoolManager::Take(Template<> source) {
    std::vector<Ref<Object>>& stack = PoolDict[source.Name()];
    while (!stack.empty()) {
        const Ref<Object> object = stack.back();
        stack.pop_back();
        if (object && !object->IsBeingDestroyed()) return object;
    }
    const Ref<Object> copy = source.CreateInactive(Host());
    // Push finds the stack by the object's name, so the copy must bear the template's.
    copy->SetName(source.Name());
    return copy;
}

Ref<Object> PoolManager::Show(Template<> source, Vec2 position) {
    const Ref<Object> object = Pop(source);
    object->SetPosition(position);
    object->SetActive(true);
    return object;
}

void PoolManager::Push(Ref<Object> object) {
    if (!object) return;
    // An object that is still active is taken to be out, which spares it the search for a
    // duplicate below.
    const bool mayBeBack = !object->IsActive();
    object->SetActive(false);
    // With the pool gone the object is only deactivated.
    if (!Instance) return;
    std::vector<Ref<Object>>& stack = Instance->PoolDict[object->Name()];
    if (mayBeBack && std::ranges::find(stack, object) != stack.end()) return;
    if (object->Parent().Get() != &Instance->Host()) object->SetParent(Instance->Host());
    stack.push_back(object);
}

/// Puts a pooled object where it stands itself, when it starts.
class AddObjectFromPool : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(go); }

    void OnStart() override {
        const Ref<Object> object = PoolManager::Pop(go);
        // A host at (3, 1) and a template at (0.5, 0) put the object at (3.5, 1).
        object->SetPosition(Position() + go->LocalPosition());
        object->SetLocalScale(Host().LocalScale() * go->LocalScale());
        object->SetActive(true);
    }

private:
    Template<> go;
};

/// Gives a pooled effect back when its particles have died.
class ParticleBackToPool : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_particles); }

    void LateUpdate() override {
        if (!_particles->IsAlive()) PoolManager::Push(Host());
    }

private:
    Ref<Particles> _particles;
};

REGISTER_COMPONENT(PoolManager);
REGISTER_COMPONENT(AddObjectFromPool);
REGISTER_COMPONENT(ParticleBackToPool);

}  // namespace redoubt
