/*
 * Adds components to the clock's list and takes them out again.
 */
#include "level/clock/frame_dependent.h"

namespace redoubt {

FrameDependent::~FrameDependent() {
    // Removes every entry of this component, whereas `unsub` removes only the first.
    std::erase(ComponentList::components, this);
}

void FrameDependent::sub() {
    index = counter++;
    ComponentList::components.push_back(this);
}

void FrameDependent::unsub() {
    auto& components = ComponentList::components;
    const auto found = std::ranges::find(components, this);
    if (found != components.end()) components.erase(found);
}

}  // namespace redoubt
