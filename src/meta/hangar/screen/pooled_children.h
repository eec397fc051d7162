#pragma once

#include "app/pools/pool_object_manager.h"

namespace redoubt {

/// Empties a container whose children were all lent by `PoolObjectManager`.
inline void ReturnChildrenToPool(Ref<Object> container) {
    for (const Ref<Object>& child : container->Children()) PoolObjectManager::BackToPool(child);
}

}  // namespace redoubt
