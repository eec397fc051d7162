#pragma once

#include <string>
#include <vector>

#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"

namespace redoubt {

// Rows, buttons, cards and markers that a screen lends from `PoolObjectManager` into a holder: the holder's children
// are the only list of them.

template <class T>
std::vector<Ref<T>> ChildrenOf(const Object& holder) {
    std::vector<Ref<T>> children;
    for (const Ref<Object>& child : holder.Children()) children.push_back(child->Get<T>());
    return children;
}

/// Gives back or takes children at the end until there are `count`. The others stay, so one that is being dragged keeps
/// its place.
template <class T = Object>
std::vector<Ref<T>> FitChildren(Object& holder, const std::string& poolId, int count) {
    const std::vector<Ref<Object>> children = holder.Children();
    for (int index = count; index < SizeOf(children); ++index) PoolObjectManager::BackToPool(children[index]);
    for (int index = SizeOf(children); index < count; ++index) PoolObjectManager::GetObject(poolId, holder);
    return ChildrenOf<T>(holder);
}

/// Empties a holder whose children were all lent.
inline void ReturnChildrenToPool(Ref<Object> holder) {
    for (const Ref<Object>& child : holder->Children()) PoolObjectManager::BackToPool(child);
}

}  // namespace redoubt
