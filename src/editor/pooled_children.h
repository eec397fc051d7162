#pragma once

#include <string>
#include <vector>

#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"

namespace redoubt {

// The editor's rows, buttons and markers are pooled, and the children of their holder are the only list of them.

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

}  // namespace redoubt
