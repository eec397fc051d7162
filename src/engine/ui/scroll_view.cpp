/*
 * Moves the content within limits worked out from the laid-out boxes. A drag places it directly
 * while LateUpdate tracks its speed; after release, Coast spends that speed, unless a goal set by
 * the wheel or a glide takes precedence. StopMovement drops both speed and goal, and comes before
 * any new placement that must not be carried on from the old one. Methods that place or aim by
 * measured areas call Refresh first, as those areas are only as fresh as the last layout.
 */
#include "engine/ui/scroll_view.h"

#include "base/numbers.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/group.h"
#include "engine/ui/scrollbar.h"

namespace redoubt {
namespace {

constexpr float kWheelStep = 110;
constexpr float kFarthestOverscroll = 140;
constexpr float kRestingSpeed = 8;
constexpr float kArrivalDistance = 0.25f;

// Rates of exponential change, per second.
constexpr float kFriction = 2.5f;
constexpr float kOverscrollFriction = 30;
constexpr float kGlideRate = 14;
constexpr float kSpeedTrackingRate = 20;

// The share of a difference that is left after this time. Shares multiply, so two short frames
// leave as much as one long one: at a rate of 14, a sixtieth of a second leaves about 0.79.
float Remainder(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(ScrollEdgeMarks);

void ScrollEdgeMarks::Describe(Fields& fields) {
    FIELDS(_left, _right);
}

// Needs a ScrollView on the same object, whose own box serves as the view here.
void ScrollEdgeMarks::LateUpdate() {
    constexpr float kSlack = 1;  // Content that only touches the edge hides nothing.
    const Rect view = Box::Of(Host()).ScreenBounds();
    const Rect content = Box::Of(Get<ScrollView>()->Content()).ScreenBounds();
    _left->SetActive(content.min.x < view.min.x - kSlack);
    _right->SetActive(content.max.x > view.max.x + kSlack);
}

void ScrollView::Describe(Fields& fields) {
    FIELDS(_content, _scrollbar, _horizontal, _vertical, _elastic);
}

void ScrollView::OnCreated() {
    Widget::OnCreated();
    if (!_scrollbar) return;
    _scrollbar->Dragged.Connect(this, [this](float share) { SetNormalizedPosition(share, _scrollbar->Axis()); });
}

void ScrollView::OnDeactivated() {
    // OnDrag ignores the rest of an interrupted drag until another one begins.
    _dragged = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // The time is a divisor below.
    if (seconds <= 0) return;
    if (_dragged) {
        const Vec2 speed = (ContentPosition() - _lastPosition) / seconds;
        // Smoothing evens out jerky frames: at 60 frames a second about 28% of the new speed is
        // mixed in each time. Holding still before letting go therefore drains the fling.
        _velocity = glm::mix(speed, _velocity, Remainder(kSpeedTrackingRate, seconds));
    } else {
        // A press anywhere stops a fling, but not a glide towards a goal.
        if (Input::PointerWentDown()) _velocity = {};
        Coast(seconds);
    }
    // Compared with the position one update ago, so movement by any means is reported, at most
    // once an update.
    if (std::exchange(_lastPosition, ContentPosition()) != ContentPosition()) Scrolled.Emit(ShareWithin(Limits()));
}

void ScrollView::Coast(float seconds) {
    if (_goal) {
        // The goal is clamped anew each frame, as the limits may have changed since it was set.
        if (Approach(WithinLimits(*_goal), seconds)) _goal.reset();
        return;
    }
    if (_velocity != Vec2{}) SetContentPosition(ContentPosition() + _velocity * seconds);
    const Vec2 within = WithinLimits(ContentPosition());
    const bool outside = within != ContentPosition();
    // Beyond the limits the much stronger friction soon uses up the fling, while the elastic pull
    // below brings the content back.
    _velocity *= Remainder(outside ? kOverscrollFriction : kFriction, seconds);
    if (glm::length(_velocity) < kRestingSpeed) _velocity = {};
    if (outside && _elastic) Approach(within, seconds);
    if (outside && !_elastic) SetContentPosition(within);
}

bool ScrollView::Approach(Vec2 goal, float seconds) {
    const Vec2 next = glm::mix(goal, ContentPosition(), Remainder(kGlideRate, seconds));
    // An exponential approach never quite arrives, so the last fraction is skipped.
    const bool arrived = glm::distance(next, goal) < kArrivalDistance;
    SetContentPosition(arrived ? goal : next);
    return arrived;
}

void ScrollView::OnLaidOut() {
    // Content that hangs from the other side since it was put in place, as the language has changed its direction,
    // keeps the same part in sight: it is seen as in a mirror.
    if (_mirroredWhenPlaced != Box::Of(*_content).IsMirrored()) {
        // Speed and goal belong to the old direction and would pull the content away again.
        StopMovement();
        SetContentPosition({-ContentPosition().x, ContentPosition().y});
    }
    if (!_scrollbar) return;
    const int axis = _scrollbar->Axis();
    const Rect limits = Limits();
    // The hidden length is the distance the content can travel. Content 1200 long in a view of 300
    // hides 900, which gives a thumb share of 300 / 1200 = 0.25.
    const float view = Viewport().PlacedArea().Size()[axis], hidden = limits.Size()[axis];
    _scrollbar->SetActive(hidden > 0);
    if (hidden > 0) _scrollbar->Show(ShareWithin(limits)[axis], view / (view + hidden));
}

bool ScrollView::TakesDrag(Vec2 movement) {
    // The larger part of the movement decides, and a tie counts as vertical. Refusing the other
    // direction leaves the drag to a scroll view further out.
    return (std::abs(movement.x) > std::abs(movement.y) ? _horizontal : _vertical) && Group::AllowsUseOf(Host());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    StopMovement();
    _dragged = true;
    // Measured from where the pointer was before this frame's movement, so the first OnDrag
    // includes that movement. Later positions come from this one offset and gather no error.
    _grip = ContentPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragged) return;
    const Vec2 pulled = OnAxes(_grip + Viewport().ScreenToLocal(event.position));
    const Vec2 within = WithinLimits(pulled);
    const Vec2 beyond = _elastic ? pulled - within : Vec2{};
    // The pull beyond the limits starts at half the pointer's pace and nears 140 without reaching
    // it: 280 too far shows as 280 * 140 / 560 = 70.
    SetContentPosition(within + beyond * kFarthestOverscroll / (glm::abs(beyond) + 2 * kFarthestOverscroll));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The velocity stays as it is, for Coast to carry on as a fling.
    _dragged = false;
}

bool ScrollView::OnWheel(float notches) {
    // Content that fits refuses the wheel, so that a handler further out may have it.
    if (Limits().Size() == Vec2{} || !Group::AllowsUseOf(Host())) return false;
    const Vec2 step = _vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0);
    _velocity = {};
    // Counting from the pending goal lets quick notches add up, where the present position would
    // lose the part not yet covered.
    _goal = WithinLimits(_goal.value_or(ContentPosition()) + step * notches);
    return true;
}

void ScrollView::StopMovement() {
    _velocity = {};
    _goal.reset();
}

void ScrollView::SetContentPosition(Vec2 position) {
    _content->SetLocalPosition(position);
    // Remembered so that OnLaidOut mirrors only a position set under the other direction.
    _mirroredWhenPlaced = Box::Of(*_content).IsMirrored();
}

Vec2 ScrollView::NormalizedPosition() const {
    Refresh();
    return ShareWithin(Limits());
}

void ScrollView::SetNormalizedPosition(float share, int axis) {
    StopMovement();
    Refresh();
    Vec2 position = ContentPosition();
    // The share runs against the position, as content moved furthest right shows its left end.
    // With limits from -900 to 0, a share of 0.25 gives -225.
    position[axis] = PointIn(Limits(), Vec2(1 - Clamp01(share)))[axis];
    SetContentPosition(OnAxes(position));
}

void ScrollView::ScrollToStart() {
    SetNormalizedPosition(0, 0);
    SetNormalizedPosition(1, 1);
}

void ScrollView::JumpTo(Object& part) {
    GlideTo(part);
    // GlideTo has always set a goal by now; taking it away leaves nothing to glide to.
    SetContentPosition(*std::exchange(_goal, std::nullopt));
}

void ScrollView::GlideTo(Object& part) {
    StopMovement();
    Refresh();
    _goal = WithinLimits(Centring(part));
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport().PlacedArea();
    const Rect content = Box::Of(*_content).PlacedArea();
    const Vec2 origin = _content->Origin(), scale = _content->LocalScale();
    // At the least position the content's upper edge meets the view's, at the greatest its lower
    // edge does: a view from 0 to 300 over content from 0 to 1200 gives -900 to 0, with no origin
    // offset and a scale of 1.
    Rect limits{view.max - origin - content.max * scale, view.min - origin - content.min * scale};
    for (const int axis : {0, 1}) {
        // Content that fits would give a range turned inside out, which clamping cannot use, so it
        // is held at 0.
        if (limits.Size()[axis] < kArrivalDistance) limits.min[axis] = limits.max[axis] = 0;
    }
    return limits;
}

// The part must be the content or lie within it, since the climb through the parents stops only
// there. Offsets and scales are applied, rotations are not.
Rect ScrollView::AreaInContent(Object& part) const {
    Rect area = Box::Of(part).PlacedArea();
    // Through the local placements, which hold even while the view itself is scaled to nothing.
    for (Ref<Object> at = part; at != _content; at = at->Parent()) {
        const Vec2 offset = at->Origin() + at->LocalPosition();
        area = {offset + area.min * at->LocalScale(), offset + area.max * at->LocalScale()};
    }
    return area;
}

Vec2 ScrollView::Centring(Object& part) const {
    const Vec2 centre = AreaInContent(part).Centre();
    return OnAxes(Viewport().PlacedArea().Centre() - _content->Origin() - centre * _content->LocalScale());
}

void ScrollView::GlideIntoView(Object& part) {
    StopMovement();
    Refresh();
    const Rect area = AreaInContent(part), view = Viewport().PlacedArea();
    const Vec2 origin = _content->Origin(), scale = _content->LocalScale();
    // Between these the whole part is in view: its lower end meets the view's lower edge, or its upper the upper.
    const Vec2 lowest = view.min - origin - area.min * scale, highest = view.max - origin - area.max * scale;
    // For a view from 0 to 300 and a part from 400 to 500, the bounds are -400 and -200, so
    // content at 0 goes to -200. The lower bound is applied last and wins when the part is too
    // large for both.
    _goal = WithinLimits(OnAxes(glm::max(glm::min(ContentPosition(), highest), lowest)));
}

void ScrollView::Refresh() const {
    GetBox().LayOutNow();
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

Vec2 ScrollView::OnAxes(Vec2 moved) const {
    return {_horizontal ? moved.x : ContentPosition().x, _vertical ? moved.y : ContentPosition().y};
}

Vec2 ScrollView::WithinLimits(Vec2 position) const {
    const Rect limits = Limits();
    return OnAxes(glm::clamp(position, limits.min, limits.max));
}

Vec2 ScrollView::ShareWithin(const Rect& limits) const {
    const Vec2 range = limits.Size(), way = limits.max - ContentPosition();
    // The fixed values avoid a division by zero where nothing scrolls. While the content is pulled
    // past its limits the share goes below 0 or above 1.
    return {range.x > 0 ? way.x / range.x : 0, range.y > 0 ? way.y / range.y : 1};
}

}  // namespace redoubt
