#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The duel's lobby.
class DuelMenuManager : public Component {
public:
    static inline Ref<DuelMenuManager> Instance;
};

}  // namespace redoubt
