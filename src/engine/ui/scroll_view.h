#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/widget.h"

namespace redoubt {

class Scrollbar;

/// Lets the player drag, fling and wheel its `content` about behind the content's parent, which has the `Mask`. It runs
/// in real time. Its `scrollbar`, if it has one, is active only while the content does not fit.
class ScrollView : public Widget, public DragHandler {
public:
    /// With the normalised position.
    Signal<Vec2> Scrolled;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override;
    void LateUpdate() override;
    void OnLaidOut() override;
    bool FollowsEachLayOut() const override { return true; }

    bool TakesDrag(Vec2 movement) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    Object& Content() const { return *_content; }
    Ref<Scrollbar> GetScrollbar() const { return _scrollbar; }
    bool IsDragged() const { return _dragged; }
    void StopMovement();

    Vec2 ContentPosition() const { return _content->LocalPosition(); }
    /// Every movement goes through here.
    virtual void SetContentPosition(Vec2 position);

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Content that fits is at (0, 1).
    Vec2 NormalizedPosition() const;
    /// Along x (0) or y (1).
    virtual void SetNormalizedPosition(float share, int axis);
    void ScrollToStart();

    /// Bring a part of the content as near the middle as it can come: at once, or smoothly.
    void JumpTo(Object& part);
    void GlideTo(Object& part);
    /// Glides by the least that shows the whole part; one already in full view stays where it is, and one larger than
    /// the view shows from its lower left corner.
    void GlideIntoView(Object& part);

protected:
    /// The content positions that leave no gap, as last laid out.
    virtual Rect Limits() const;
    /// One frame's movement while nobody drags.
    virtual void Coast(float seconds);

    /// The content position that puts the part in the middle.
    Vec2 Centring(Object& part) const;
    /// The part's area in the content's own units.
    Rect AreaInContent(Object& part) const;
    /// One frame's way there; true on arrival.
    bool Approach(Vec2 goal, float seconds);
    void Refresh() const;
    Vec2 Velocity() const { return _velocity; }
    void SetAxes(bool horizontal, bool vertical);

private:
    Box& Viewport() const { return Box::Of(*_content->Parent()); }
    /// `moved` along the axes that scroll, and the present position along the other.
    Vec2 OnAxes(Vec2 moved) const;
    Vec2 WithinLimits(Vec2 position) const;
    Vec2 ShareWithin(const Rect& limits) const;

    Ref<Object> _content;
    OptionalRef<Scrollbar> _scrollbar;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;

    bool _dragged = false;
    Vec2 _grip{};
    Vec2 _lastPosition{};
    Vec2 _velocity{};
    std::optional<Vec2> _goal;
    /// Whether the content hung from the other side when its position was last set.
    bool _mirroredWhenPlaced = false;
};

/// Marks the sides of a scroll view beyond which more of its content lies, as a fade over a row of tabs that runs on
/// past the edge. Each mark shows while the content reaches past its side, so a right-to-left row that starts at the
/// right shows its mark at the left.
class ScrollEdgeMarks : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Object> _left;
    Ref<Object> _right;
};

}  // namespace redoubt
