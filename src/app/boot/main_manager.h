#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Brings the game up from the boot scene: the services one after another, then the other objects that last as long as
/// the process, then the backend.
class MainManager : public Component {
public:
    /// Forgets the player on this device.
    static void ClearCach();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Task Load();

    // Both are inactive, so that nothing below them runs before its turn.
    Ref<Object> _initializers;
    Ref<Object> _managers;
    Ref<Object> _baseSplash;
};

}  // namespace redoubt
