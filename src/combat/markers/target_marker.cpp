/*
 * Gives board markers their common life: they bounce in, take taps, and shrink away. `Appear`
 * turns `_interactable` and the collider on, `OnTap` passes a meant tap to the subclass's
 * `OnChosen`, and `DestroyMe` turns both off before the shrink that ends in `Vanish`. A subclass
 * calls `Appear` whenever it sets a marker up.
 */
#include "combat/markers/target_marker.h"

#include <string>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "level/board/base_cell.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

namespace {

/// A marker starts this many times its size.
constexpr float kMarkerEntryScale = 25.0f / 15;

}  // namespace

void TargetMarker::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(myOutlineTransform, _outline, _back, _icon, _sniper);
}

void TargetMarker::Appear(Vec2 centre, const Picture& icon, float scale) {
    _interactable = true;
    Get<Collider>()->SetEnabled(true);
    SetPosition(centre);
    _icon->SetPicture(icon);
    Tween::CancelAll(myOutlineTransform);
    // The outline settles at size 1 whatever `scale` is; only the start differs. With a scale of 1
    // it shrinks from about 1.67 to 1, with 3 from 5 to 1.
    myOutlineTransform->SetLocalScale(kMarkerEntryScale * scale);
    Tween::Scale(myOutlineTransform, 1, 0.3f).With(Ease::OutBounce).InRealTime();
}

void TargetMarker::TakeTutorialId(const Object& target, const std::string& suffix) {
    const Ref<TutorialObjectID> name = target.GetInParents<TutorialObjectID>();
    const bool isNamed = name && !name->id.empty() && name->id != TutorialObjectID::kNone;
    // A marker from a pool keeps the name of the cell that it marked before.
    Ref<TutorialObjectID> own = Get<TutorialObjectID>();
    // There is neither a name to give nor an old one to clear, so no component is added.
    if (!own && !isNamed) return;
    if (!own) own = Host().Add<TutorialObjectID>();
    own->id = isNamed ? name->id + suffix : "";
}

void TargetMarker::DestroyMe() {
    // A marker may be dismissed by its own tap and again by its list; only the first call starts
    // the shrink.
    if (!std::exchange(_interactable, false)) return;
    Get<Collider>()->SetEnabled(false);
    Tween::CancelAll(myOutlineTransform);
    myOutlineTransform->SetLocalScale(1);
    Tween::Scale(myOutlineTransform, 0, 0.2f).With(Ease::InOutQuad).InRealTime().Then(this, [this] { Vanish(); });
}

void TargetMarker::OnTap(const PointerEvent&) {
    if (_interactable && WasTapMeant()) OnChosen();
}

}  // namespace redoubt
