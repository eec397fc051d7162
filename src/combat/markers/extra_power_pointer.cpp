/*
 * Places a marker over a target and, when it is chosen, hands that target to the active extra
 * power.
 */
#include "combat/markers/extra_power_pointer.h"

#include "combat/extra_powers/extra_power_base.h"
#include "engine/render/picture.h"
#include "level/board/targetable.h"

namespace redoubt {

REGISTER_COMPONENT(ExtraPowerPointer);

void ExtraPowerPointer::Init(Ref<ITargetable> target, const Picture& iconSprite, float scale, Vec2 offset) {
    Target = target;
    Appear(target->Center() + offset, iconSprite, scale);
    TakeTutorialId(target->SceneObject(), "_Pointer");
}

void ExtraPowerPointer::Apply() {
    // Read at the moment of choice, since the power may have been called off after the marker
    // appeared.
    const Ref<ExtraPowerBase> power = ExtraPowerBase::ActiveExtraPower;
    if (_interactable && power && Target && Target->IsActive()) power->Act(Target);
}

}  // namespace redoubt
