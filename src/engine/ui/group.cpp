/*
 * Walks from an object up through its parents and refuses use at the first enabled group that is
 * locked.
 */
#include "engine/ui/group.h"

namespace redoubt {

REGISTER_COMPONENT(Group);

bool Group::AllowsUseOf(const Object& object) {
    const Ref<Group> group = object.Get<Group>();
    if (group && group->IsEnabled() && !group->_interactable) return false;
    return !object.Parent() || AllowsUseOf(*object.Parent());
}

void Group::Describe(Fields& fields) {
    FIELDS(_alpha, _interactable, _blocking);
}

}  // namespace redoubt
