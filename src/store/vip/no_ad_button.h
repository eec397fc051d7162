#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Hides the menu's button that leads to the no-ads product. It goes away for good once that is bought; a VIP pass,
/// which also stops the advertisements, does not make it go.
class NoAdButton : public Component {
public:
    /// The last one made.
    static inline Ref<NoAdButton> Instance;

    /// Hides the button once no-ads is owned.
    void SetSateButton();

    void OnCreated() override;
    void OnStart() override { SetSateButton(); }
};

}  // namespace redoubt
