/*
 * Puts an object back to zero offset, no rotation and unit scale relative to its parent,
 * optionally after a change of parent or with its box stretched.
 */
#include "app/utilities/transform_extension.h"

#include "engine/ui/box.h"

namespace redoubt {

void TransformExtension::ResetInParent(Object& object) {
    object.SetLocalPosition({0, 0});
    object.SetLocalRotation(0);
    object.SetLocalScale(1);
}

void TransformExtension::ChangeParentAndReset(Object& object, Ref<Object> parent) {
    object.SetParent(parent);
    // Local values are relative to the parent, so the reset must follow the change.
    ResetInParent(object);
}

void TransformExtension::ResetInParentUI(Object& object) {
    ResetInParent(object);
    Box& box = Box::Of(object);
    box.SetAnchor(Anchor::Fill());
    box.SetMargins({});
}

}  // namespace redoubt
