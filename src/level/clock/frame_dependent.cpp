#include "level/clock/frame_dependent.h"

namespace redoubt {

void FrameDependent::sub() {
    index = counter++;
    ComponentList::components.emplace_back(this);
}

void FrameDependent::unsub() {
    auto& components = ComponentList::components;
    const auto found = std::ranges::find(components, Ref<FrameDependent>(this));
    if (found != components.end()) components.erase(found);
}

}  // namespace redoubt
