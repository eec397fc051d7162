#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// A service that `MainManager` brings up at boot, in the order of data/scenes/FirstScene.yaml. Derive from `Manager`.
class BaseInitializer : public Component {
public:
    /// Makes it the one of its kind for the rest of the process, and initialises it.
    void Boot();

protected:
    /// `Instance` is set, and the services listed before this one are usable.
    virtual void Initialize() {}

private:
    /// Sets `Instance`, and answers who held it before.
    virtual Ref<Component> BecomeInstance() = 0;
};

/// A service that lives as long as the game: `class BatteryManager : public Manager<BatteryManager>`.
template <class Self>
class Manager : public BaseInitializer {
public:
    /// Empty until the service's turn in the boot.
    static inline Ref<Self> Instance;

private:
    Ref<Component> BecomeInstance() final { return std::exchange(Instance, static_cast<Self*>(this)); }
};

}  // namespace redoubt
