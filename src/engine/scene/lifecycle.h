#pragma once

#include <memory>

namespace redoubt {

class Component;
class Object;

/// Runs the components' hooks. For the engine only: the game calls `SetActive` and `Destroy`.
class Lifecycle {
public:
    /// Makes the object the top of a live tree.
    static void Plant(Object& root);
    /// Destroys a live tree at once.
    static void Uproot(std::unique_ptr<Object> root);

    /// Brings the hooks in line with a changed switch.
    static void Refresh(Object& object);
    static void Refresh(Component& component);
    static void Reparented(Object& object);
    static void Doom(Object& object);
    static void SetLateUpdateAside(Component& component, bool aside);

    // The phases of a frame.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroyDoomed();

private:
    enum Pass { kFrame, kLate };

    static void Spread(Object& object, bool placed);
    static void Create(Component& component);
    static void Settle(Component& component);
    static void Start(Component& component);
    static void Stop(Component& component);
    static void RunPass(Pass pass, void (Component::*hook)());
    static void NotifyDestroyed(Object& object);
    static void EndLives(Object& object);
};

}  // namespace redoubt
