/*
 * Finds the colliders that overlap a point, circle or box, and tells triggers what enters and
 * leaves them. Active colliders register in one list, which queries and the trigger pass walk,
 * comparing bounding rectangles before exact shapes. Each collider keeps its outline as placed on
 * the board and traces it again only when its object's transform differs from the last one used or
 * a setter has called `Reshape`.
 */
#include "engine/physics/collider.h"

#include "engine/input/pointer.h"
#include "engine/render/drawable.h"
#include "engine/scene/guarded.h"

namespace redoubt {
namespace {

std::vector<Collider*>& Running() {
    static auto& running = *new std::vector<Collider*>;
    return running;
}

// Inclusive, so that shapes whose edges just touch go on to the exact test, which counts touching
// as well.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

std::array<Vec2, 4> CornersOf(const Rect& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

bool Holds(std::span<const Ref<Collider>> list, const Ref<Collider>& collider) {
    return std::ranges::find(list, collider) != list.end();
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

Ref<Collider> Collider::TapTargetAt(Vec2 point) {
    Ref<Collider> top;
    for (const Ref<Collider>& collider : AllAt(point)) {
        if (!collider->Host().GetInParents<PointerHandler>() && !collider->Host().GetInParents<DragHandler>()) continue;
        // Depths compare as tuples, tap order first: (1, 0, 0) beats (0, 5, 9). On a full tie the
        // later activated wins.
        if (!top || collider->TapDepth() >= top->TapDepth()) top = collider;
    }
    return top;
}

std::vector<Ref<Collider>> Collider::AllInCircle(Vec2 centre, float radius) {
    return AllIn({{&centre, 1}, radius});
}

std::vector<Ref<Collider>> Collider::AllInBox(const Rect& box) {
    // The shape only views these corners, which last until the call returns, so `AllIn` must not
    // keep it.
    return AllIn({CornersOf(box)});
}

std::vector<Ref<Collider>> Collider::AllIn(const Shape& shape) {
    const Rect bounds = shape.Bounds();
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Running()) {
        if (Meet(collider->Bounds(), bounds) && collider->Overlaps(shape)) found.emplace_back(collider);
    }
    return found;
}

// Handlers may switch colliders on and off, so the triggers work from a list of their own.
void Collider::UpdateTriggers() {
    static auto& colliders = *new std::vector<std::pair<Rect, Collider*>>;
    static auto& touching = *new std::vector<Ref<Collider>>;
    if (std::ranges::none_of(Running(), &Collider::_trigger)) return;
    colliders.clear();
    // A collider that a handler switches on waits for the next pass, and one switched off is
    // skipped by the checks below. The pointers are raw, so nothing may delete a collider during
    // the loop.
    for (Collider* collider : Running()) colliders.emplace_back(collider->Bounds(), collider);

    for (const auto& [reach, trigger] : colliders) {
        if (!trigger->_trigger || !trigger->IsRunning()) continue;
        touching.clear();
        for (const auto& [bounds, other] : colliders) {
            if (!Meet(reach, bounds) || other == trigger || !other->IsRunning()) continue;
            if (other->Overlaps(trigger->OnBoard())) touching.emplace_back(other);
        }
        trigger->Notice(touching);
    }
}

void Collider::Notice(std::span<const Ref<Collider>> touching) {
    if (std::ranges::equal(touching, _touching)) return;
    // The new list is stored before any signal goes out, as a handler may deactivate this trigger
    // and so clear `_touching`. From {A, B} to {B, C}, A exits first and then C enters.
    std::swap(_touchedBefore, _touching);
    _touching.assign(touching.begin(), touching.end());
    const std::vector<Ref<Collider>>& before = _touchedBefore;
    for (const Ref<Collider>& other : before) {
        if (IsRunning() && other && !Holds(touching, other)) Guarded(*this, [&] { Exited.Emit(*other); });
    }
    for (const Ref<Collider>& other : touching) {
        if (IsRunning() && other->IsRunning() && !Holds(before, other)) Guarded(*this, [&] { Entered.Emit(*other); });
    }
}

void Collider::Describe(Fields& fields) {
    FIELDS(_offset, _trigger, _tapOrder);
}

void Collider::OnActivated() {
    Running().push_back(this);
}

void Collider::OnDeactivated() {
    std::erase(Running(), this);
    _touching.clear();
}

Rect Collider::Bounds() {
    OnBoard();
    return _bounds;
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    // The transform is unchanged, so the cached outline must be dropped by hand.
    Reshape();
}

const Shape& Collider::OnBoard() {
    const Affine& space = Host().Space();
    if (_tracedIn && _tracedIn->origin == space.origin && _tracedIn->xAxis == space.xAxis &&
        _tracedIn->yAxis == space.yAxis)
        return _shape;
    _tracedIn = space;
    _outline.clear();
    const float radius = Trace(_outline);
    // The offset is added in the object's space, so it turns and scales along: (1, 0) at scale 2
    // lands 2 units from the object's origin.
    for (Vec2& point : _outline) point = space.Point(point + _offset);
    // The shape views `_outline`, so the two must change together. A radius of 0.5 at a scale of 2
    // by 3 becomes 1.5.
    _shape = {_outline, radius * std::max(glm::length(space.xAxis), glm::length(space.yAxis))};
    _bounds = _shape.Bounds();
    return _shape;
}

bool Collider::Overlaps(const Shape& shape) {
    return OnBoard().Overlaps(shape);
}

std::tuple<int, int, int> Collider::TapDepth() const {
    Ref<Drawable> look = Host().GetInParents<SortingGroup>();
    if (!look) look = Host().GetInChildren<Drawable>();
    return {_tapOrder, (look ? look->Layer() : SortingLayer()).Height(), look ? look->Order() : 0};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_size);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

float BoxCollider::Trace(std::vector<Vec2>& outline) const {
    for (const Vec2 corner : CornersOf({_size * -0.5f, _size * 0.5f})) outline.push_back(corner);
    return 0;
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_radius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

float CircleCollider::Trace(std::vector<Vec2>& outline) const {
    outline.emplace_back(0, 0);
    return _radius;
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Reshape();
}

float PolygonCollider::Trace(std::vector<Vec2>& outline) const {
    // Replaces rather than appends, which works because `OnBoard` clears the outline first.
    // Without points the collider overlaps nothing.
    outline = _points;
    return 0;
}

}  // namespace redoubt
