#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace redoubt {

/// An area of the board that follows its object. It pushes nothing: it is there to be tapped, to be found by a query,
/// or to notice other colliders. Lists come in the order of activation.
///
/// Taps go to a `PointerHandler` on or above the object; a collider without one is not in the way of others.
class Collider : public Component {
public:
    /// Of those at the point that have a handler, the one with the highest `tapOrder`; of equals, the one drawn on top.
    static Ref<Collider> TapTargetAt(Vec2 point);
    static std::vector<Ref<Collider>> AllAt(Vec2 point) { return AllInCircle(point, 0); }
    static std::vector<Ref<Collider>> AllInCircle(Vec2 centre, float radius);
    static std::vector<Ref<Collider>> AllInBox(const Rect& box);

    /// For the frame loop.
    static void UpdateTriggers();

    /// Only a `trigger` emits these, once a frame after the late updates. One that is deactivated forgets what it
    /// touched; another that is deactivated exits, unless it is already destroyed.
    Signal<Collider&> Entered;
    Signal<Collider&> Exited;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool Contains(Vec2 point) { return Overlaps({{&point, 1}}); }
    Rect Bounds();

    void SetOffset(Vec2 offset);
    void SetTrigger(bool trigger) { _trigger = trigger; }
    void SetTapOrder(int order) { _tapOrder = order; }

protected:
    /// Appends the outline, in the object's space and around the offset, and gives the radius.
    virtual float Trace(std::vector<Vec2>& outline) const = 0;
    void Reshape() { _tracedIn.reset(); }

private:
    static std::vector<Ref<Collider>> AllIn(const Shape& shape);

    const Shape& OnBoard();
    bool Overlaps(const Shape& shape);
    std::tuple<int, int, int> TapDepth() const;
    void Notice(std::span<const Ref<Collider>> touching);

    Vec2 _offset{};
    bool _trigger = false;
    int _tapOrder = 0;

    std::optional<Affine> _tracedIn;
    std::vector<Vec2> _outline;
    Shape _shape;
    Rect _bounds;
    std::vector<Ref<Collider>> _touching;
    /// What `_touching` held before its last change. Keeping it lets a change allocate nothing once both have grown.
    std::vector<Ref<Collider>> _touchedBefore;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    float Trace(std::vector<Vec2>& outline) const override;

    Vec2 _size{1, 1};
};

/// Under an uneven scale it stays a circle, and takes the larger.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float Trace(std::vector<Vec2>& outline) const override;

    float _radius = 0.5f;
};

class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    float Trace(std::vector<Vec2>& outline) const override;

    std::vector<Vec2> _points;
};

}  // namespace redoubt
