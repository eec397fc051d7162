/*
 * Lends out inactive copies of templates and takes them back for reuse, filed by name.
 */
#include "level/hud/ui_pool_manager.h"

#include <algorithm>

#include "engine/ui/box.h"

namespace redoubt {

REGISTER_COMPONENT(UiPoolManager);

Ref<Object> UiPoolManager::PopObject(const Template<>& source) {
    std::vector<Ref<Object>>& spare = PoolDict[source.Name()];
    if (spare.empty()) {
        const Ref<Object> made = source.CreateInactive(Host());
        // The name is the key by which Push finds the list again.
        made->SetName(source.Name());
        return made;
    }
    const Ref<Object> top = spare.back();
    spare.pop_back();
    return top;
}

void UiPoolManager::Push(Object& object) {
    std::vector<Ref<Object>>& spare = PoolDict.at(object.Name());
    const Ref<Object> returned = object;
    // A repeated push must not list the object twice, or two later pops would share it.
    if (std::ranges::find(spare, returned) == spare.end()) spare.push_back(returned);
    object.SetActive(false);
}

Vec2 UiPoolManager::Size() const {
    return Get<Box>()->GetSize();
}

}  // namespace redoubt
