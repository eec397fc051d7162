#include "app/boot/base_initializer.h"

#include "engine/scene/scene.h"

namespace redoubt {

void BaseInitializer::Boot() {
    const Ref<Component> earlier = BecomeInstance();
    if (earlier && earlier.Get() != this) earlier->Host().Destroy();
    Host().SetParent(Scene::Kept());  // Out of the inactive list in which it waited.
    SetActive(true);
    Initialize();
}

}  // namespace redoubt
