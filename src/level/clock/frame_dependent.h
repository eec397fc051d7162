#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

/// The base of everything that the match's clock advances. It is ticked while it is active, in the order of activation.
class FrameDependent : public Component {
public:
    /// Leaves the clock's list, where it may still stand if it was never deactivated.
    ~FrameDependent() override;

    /// One step of the simulation, 1/63 of a second.
    virtual void Tick() {}

    /// An override calls these, or `sub` and `unsub`.
    void OnActivated() override { sub(); }
    void OnDeactivated() override { unsub(); }

    /// Joins the end of the clock's list; twice if it is called twice.
    void sub();
    void unsub();

    /// New with each registration, so it tells one life of a pooled object from the next.
    int index = 0;

private:
    static inline int counter = 0;
};

/// What the clock ticks, in order. A component leaves it before it is destroyed, so the clock walks plain pointers
/// and need not ask each whether it still lives.
struct ComponentList {
    static inline std::vector<FrameDependent*> components;
};

}  // namespace redoubt
