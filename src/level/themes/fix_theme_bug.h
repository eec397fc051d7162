#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Swaps a decoration for its Christmas form when remote configuration arrives and asks for it.
class FixThemeBug : public Component {
public:
    /// Once set, nothing is swapped for the rest of the process.
    static inline bool IsDisable = false;

    static void Disable() { IsDisable = true; }
    void Refresh();

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Ref<Object> _default;
    Ref<Object> _christmas;
};

}  // namespace redoubt
