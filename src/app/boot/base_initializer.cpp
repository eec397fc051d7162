#include "app/boot/base_initializer.h"

namespace redoubt {

void BaseInitializer::Boot() {
    const Ref<Component> earlier = BecomeInstance();
    if (earlier && earlier.Get() != this) earlier->Host().Destroy();
    Host().KeepAcrossScenes();
    SetActive(true);
    Initialize();
}

}  // namespace redoubt
