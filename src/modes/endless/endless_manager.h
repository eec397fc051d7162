#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The endless mode's menu, which knows the level that was chosen.
class EndlessManager : public Component {
public:
    static inline Ref<EndlessManager> Instance;

    /// An index of `EndlessModeSO::levels`.
    int level = 0;

    /// Turns the pager of the levels to that card.
    void GoToLevel(int index) { level = index; }
};

}  // namespace redoubt
