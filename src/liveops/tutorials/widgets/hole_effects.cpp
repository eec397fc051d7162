/*
 * Each of three covers works out a rectangle in screen units in its late update and hands it to
 * its hole through Surround. One follows an object, one shrinks from the whole cover to a share of
 * it, and one copies another box's bounds with a margin.
 */
#include "liveops/tutorials/widgets/hole_effects.h"

#include <glm/common.hpp>

#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/shade.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"

namespace redoubt {

REGISTER_COMPONENT(HoleEffectUIFollower);
REGISTER_COMPONENT(HoleEffect);
REGISTER_COMPONENT(CutOutUi);

void HoleEffectUIFollower::Describe(Fields& fields) {
    FIELDS(_hole, _radius);
}

void HoleEffectUIFollower::SetTarget(const Ref<Object>& target, float x, float y, float radius) {
    _target = target;
    _offset = {x, y};
    _radius = radius;
    // Puts the hole over the new target at once rather than at the next late update.
    LateUpdate();
}

void HoleEffectUIFollower::StateActiveItem(bool shown) {
    SetActive(shown);
    if (shown) LateUpdate();
}

void HoleEffectUIFollower::LateUpdate() {
    // Without a target the hole stays where it was last.
    if (!_target || !_target->IsActiveInScene()) return;
    const Vec2 centre = ScreenPointOf(*_target) + _offset;
    // One number serves both axes, so the hole is round whatever the cover's shape: a radius of
    // 0.1 on a cover 1000 high gives a half of 100 each way.
    const Vec2 half(_radius * Box::Of(Host()).ScreenBounds().Size().y);
    _hole->SetRound(true);
    _hole->Surround({centre - half, centre + half});
}

void HoleEffect::Describe(Fields& fields) {
    FIELDS(_hole, _speed);
}

void HoleEffect::Initialize(Vec2 centre, Vec2 size) {
    _centre = centre;
    _size = glm::clamp(size, Vec2(0), Vec2(1));
    _currentSize = Vec2(1);
    _hole->SetRound(false);
    Write();
}

void HoleEffect::InitializeOver(const Rect& onScreen) {
    const Rect cover = Box::Of(Host()).ScreenBounds();
    // An empty cover would have the shares below divided by zero; the earlier centre and size stay
    // instead.
    if (cover.IsEmpty()) return;
    Initialize((onScreen.Centre() - cover.min) / cover.Size(), onScreen.Size() / cover.Size());
}

void HoleEffect::MoveOver(const Rect& onScreen) {
    // Saved first because Initialize sets the current size back to the full cover. Closed to 0.4,
    // a new size of 0.3 goes on shrinking from 0.4, while one of 0.5 is reached at once.
    const Vec2 closedSoFar = _currentSize;
    InitializeOver(onScreen);
    _currentSize = glm::max(_size, closedSoFar);
    Write();
}

void HoleEffect::LateUpdate() {
    _currentSize = glm::max(_size, _currentSize - _speed * Time::RealDelta());
    Write();
}

void HoleEffect::Write() {
    const Rect cover = Box::Of(Host()).ScreenBounds();
    const Vec2 centre = cover.min + _centre * cover.Size();
    const Vec2 half = _currentSize * cover.Size() / 2.f;
    _hole->Surround({centre - half, centre + half});
}

void CutOutUi::Describe(Fields& fields) {
    FIELDS(_hole, _mask, _margin);
}

void CutOutUi::LateUpdate() {
    if (!_mask->IsRunning()) return;
    const Rect marked = _mask->ScreenBounds();
    _hole->Surround({marked.min - _margin, marked.max + _margin});
}

}  // namespace redoubt
