/*
 * Holds the live trees and changes scenes in two steps. `Load` only builds the new tree and parks
 * it in `next`; `FinishLoading` later takes the old tree down, plants the new one and announces
 * it. A root is replaced, never left null.
 */
#include "engine/scene/scene.h"

#include "base/log.h"
#include "engine/assets/template.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"

namespace redoubt::Scene {
namespace {

std::unique_ptr<Object> EmptyTree(std::string name) {
    auto root = std::make_unique<Object>(std::move(name));
    Lifecycle::Plant(*root);
    return root;
}

struct State {
    std::unique_ptr<Object> root = EmptyTree("");
    std::unique_ptr<Object> kept = EmptyTree("Kept");
    std::unique_ptr<Object> next;
    Signal<const std::string&> loaded;
};

State& TheState() {
    // Never deleted, so the trees are not torn down among the static destructors at exit.
    static auto& state = *new State;
    return state;
}

}  // namespace

Object& Root() {
    return *TheState().root;
}

Object& Kept() {
    return *TheState().kept;
}

const std::string& Name() {
    return Root().Name();
}

bool Load(const std::string& name) {
    try {
        TheState().next = Blueprint::Named("scenes/" + name).Build();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The scene {} cannot be loaded: {}", name, error.what());
        return false;
    }
}

bool IsLoading() {
    return TheState().next != nullptr;
}

Signal<const std::string&>& OnLoaded() {
    return TheState().loaded;
}

void FinishLoading() {
    // Taken out first, so that a `Load` from a leaving hook is kept for the following call.
    std::unique_ptr<Object> next = std::move(TheState().next);
    if (!next) return;
    Unload();
    // What the leaving objects made on their way out goes with them.
    Lifecycle::Uproot(std::exchange(TheState().root, std::move(next)));
    Lifecycle::Plant(Root());
    Guarded("Announcing the scene", [] { OnLoaded().Emit(Name()); });
}

void Unload() {
    Root().SetActive(false);
    Lifecycle::Uproot(std::exchange(TheState().root, EmptyTree("")));
}

void Close() {
    Unload();
    // After `Unload`, so that a scene which a leaving hook asked for is dropped too.
    TheState().next.reset();
    Kept().SetActive(false);
    Lifecycle::Uproot(std::exchange(TheState().kept, EmptyTree("Kept")));
}

}  // namespace redoubt::Scene
