#include "engine/scene/lifecycle.h"

#include "base/prefetch.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace redoubt {
namespace {

struct Lists {
    /// The components touched by the activations in progress; a nested activation works above the outer one's.
    std::vector<Component*> touched;
    std::vector<Ref<Component>> unstarted;
    /// Per pass, in order of activation. A component that stops leaves a gap until a pass closes the gaps up.
    std::array<std::vector<Component*>, 2> updating;
    /// Beside each place of a pass, the component there while its update is set aside: its place in `updating` is then
    /// a gap, which the pass passes by as it does any other, but does not close up.
    std::array<std::vector<Component*>, 2> aside;
    /// Per pass, the places left by those that stopped since the pass last closed them up.
    std::array<std::size_t, 2> gaps{};
    std::vector<Ref<Object>> doomed;
};

Lists& TheLists() {
    static auto& lists = *new Lists;
    return lists;
}

void Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::Plant(Object& root) {
    root._isRoot = true;
    Object::NoteReshaped();
    Refresh(root);
}

void Lifecycle::Uproot(std::unique_ptr<Object> root) {
    root->SetActive(false);
    NotifyDestroyed(*root);
    EndLives(*root);
    Tasks::DropOrphans();
}

// The whole tree is marked before any hook runs, and each hook is decided only when its turn comes: so hooks may switch
// anything on or off, and every activation is still matched by exactly one deactivation.
void Lifecycle::Refresh(Object& object) {
    const bool placed = object._isRoot || (object._parent != nullptr && object._parent->_activeInScene);
    std::vector<Component*>& touched = TheLists().touched;
    const size_t first = touched.size();
    Spread(object, placed);
    const size_t end = touched.size();
    for (size_t i = first; i < end; ++i) Create(*touched[i]);
    for (size_t i = first; i < end; ++i) Settle(*touched[i]);
    touched.resize(first);
}

void Lifecycle::Spread(Object& object, bool placed) {
    const bool activeInScene = placed && object._active && !object._doomed;
    if (std::exchange(object._activeInScene, activeInScene) == activeInScene) return;
    for (const auto& component : object._components) TheLists().touched.push_back(component.get());
    for (const auto& child : object._children) Spread(*child, activeInScene);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    Settle(component);
}

void Lifecycle::Reparented(Object& object) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (object._components[i]->_created) Call(*object._components[i], &Component::OnParentChanged);
    }
    Refresh(object);
}

void Lifecycle::Create(Component& component) {
    if (component._created || !component._host->_activeInScene) return;
    component._created = true;
    Call(component, &Component::OnCreated);
}

void Lifecycle::Settle(Component& component) {
    const bool shouldRun = component._created && component._enabled && component._host->_activeInScene;
    if (std::exchange(component._running, shouldRun) == shouldRun) return;
    shouldRun ? Start(component) : Stop(component);
}

void Lifecycle::Start(Component& component) {
    Lists& lists = TheLists();
    if (!component._started) lists.unstarted.emplace_back(component);
    for (const Pass pass : {kFrame, kLate}) {
        if (!component._wantsUpdates[pass]) continue;
        const bool aside = pass == kLate && component._lateUpdateAside;
        component._placeInUpdates[pass] = static_cast<int>(lists.updating[pass].size());
        lists.updating[pass].push_back(aside ? nullptr : &component);
        lists.aside[pass].push_back(aside ? &component : nullptr);
    }
    component.OnRunningChanged();
    Call(component, &Component::OnActivated);
}

void Lifecycle::Stop(Component& component) {
    Lists& lists = TheLists();
    for (const Pass pass : {kFrame, kLate}) {
        if (!component._wantsUpdates[pass]) continue;
        lists.updating[pass][component._placeInUpdates[pass]] = nullptr;
        lists.aside[pass][component._placeInUpdates[pass]] = nullptr;
        ++lists.gaps[pass];
    }
    for (const Task& task : std::exchange(component._tasksWhileActive, {})) task.Cancel();
    component._activation.reset();
    component.OnRunningChanged();
    Call(component, &Component::OnDeactivated);
}

void Lifecycle::RunStarts() {
    std::vector<Ref<Component>>& unstarted = TheLists().unstarted;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component == nullptr || !component->_running || std::exchange(component->_started, true)) continue;
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void Lifecycle::RunUpdates() {
    RunPass(kFrame, &Component::FrameUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunPass(kLate, &Component::LateUpdate);
}

void Lifecycle::RunPass(Pass pass, void (Component::*hook)()) {
    RunStarts();
    Lists& lists = TheLists();
    std::vector<Component*>& updating = lists.updating[pass];
    std::vector<Component*>& aside = lists.aside[pass];
    // Closes up the gaps of those that stopped, and numbers anew only what it moves; but only once they are an eighth
    // of the places, as numbering anew touches each that moves: on a crowded board some stop in every frame, and the
    // pass passes a gap by for less.
    constexpr std::size_t kShareOfGaps = 8;
    if (lists.gaps[pass] > 0 && lists.gaps[pass] * kShareOfGaps >= updating.size()) {
        lists.gaps[pass] = 0;
        size_t kept = 0;
        for (size_t i = 0; i < updating.size(); ++i) {
            if (updating[i] == nullptr && aside[i] == nullptr) continue;
            if (kept != i) {
                updating[kept] = updating[i];
                aside[kept] = aside[i];
                (updating[kept] != nullptr ? updating[kept] : aside[kept])->_placeInUpdates[pass] =
                    static_cast<int>(kept);
            }
            ++kept;
        }
        updating.resize(kept);
        aside.resize(kept);
    }
    // The components of a crowded board lie all over memory, and a pass would wait for each in turn: each is asked for
    // some steps ahead, and its object, which nearly every hook reads, once the component itself has come.
    constexpr size_t kComponentsAhead = 16, kObjectsAhead = 8;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0, count = updating.size(); i < count; ++i) {
        if (i + kComponentsAhead < count) Prefetch(updating[i + kComponentsAhead], LinesOf<Component>());
        if (i + kObjectsAhead < count && updating[i + kObjectsAhead] != nullptr) {
            Prefetch(&updating[i + kObjectsAhead]->Host(), Object::kPlacementLines);
        }
        if (updating[i] != nullptr) Call(*updating[i], hook);
    }
}

void Lifecycle::SetLateUpdateAside(Component& component, bool aside) {
    if (std::exchange(component._lateUpdateAside, aside) == aside) return;
    if (!component._running || !component._wantsUpdates[kLate]) return;
    Lists& lists = TheLists();
    const int place = component._placeInUpdates[kLate];
    lists.updating[kLate][place] = aside ? nullptr : &component;
    lists.aside[kLate][place] = aside ? &component : nullptr;
}

void Lifecycle::Doom(Object& object) {
    if (object._parent == nullptr) throw std::logic_error(object._name + " is the top of its tree and cannot go");
    if (std::exchange(object._doomed, true)) return;
    TheLists().doomed.emplace_back(object);
    Refresh(object);
}

void Lifecycle::DestroyDoomed() {
    std::vector<Ref<Object>>& doomed = TheLists().doomed;
    if (doomed.empty()) return;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i]) NotifyDestroyed(*doomed[i]);
    }
    std::vector<std::unique_ptr<Object>> remains;
    for (const Ref<Object>& object : std::exchange(doomed, {})) {
        if (object) EndLives(*remains.emplace_back(object->Detach()));
    }
    // While the memory is still there, for a task's locals may touch their owner as they go.
    Tasks::DropOrphans();
}

void Lifecycle::NotifyDestroyed(Object& object) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (std::exchange(component._created, false)) Call(component, &Component::OnDestroyed);
    }
    for (int i = 0; i < object.ChildCount(); ++i) NotifyDestroyed(object.Child(i));
}

void Lifecycle::EndLives(Object& object) {
    object.EndLife();
    for (const auto& component : object._components) component->EndLife();
    for (const auto& child : object._children) EndLives(*child);
}

}  // namespace redoubt
