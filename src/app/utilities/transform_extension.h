#pragma once

#include "base/ref.h"

namespace redoubt {

class Object;

/// Takes back whatever placement an object has picked up, as one from a pool needs.
namespace TransformExtension {

void ResetInParent(Object& object);
void ChangeParentAndReset(Object& object, Ref<Object> parent);
/// Also makes its box fill the parent's.
void ResetInParentUI(Object& object);

}  // namespace TransformExtension

}  // namespace redoubt
