/*
 * Works out the rectangle of an interface object from its anchor, margins and size, and lays out
 * again what has changed below it. A question about a place first climbs to the topmost box and
 * places the boxes from there down, so the answer is current. Setters mark a box and those above
 * it, and the layout pass walks down, redoing the marked ones. In both cases a box is placed by a
 * widget of its parent that arranges children, or else hangs from its own anchor.
 */
#include "engine/ui/box.h"

#include <ranges>

#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

namespace redoubt {
namespace {

bool IsGraphic(const Widget* widget) {
    return dynamic_cast<const Graphic*>(widget) != nullptr;
}

}  // namespace

REGISTER_COMPONENT(Box);

Box* Box::On(const Object& object) {
    for (const auto& owned : object.Components()) {
        // The class is final and the game is one binary, so this says what a cast would at a tenth of the cost.
        Component& component = *owned;
        if (&typeid(component) == &typeid(Box)) return static_cast<Box*>(&component);
    }
    return nullptr;
}

Box& Box::Of(Object& object) {
    if (Box* box = On(object)) return *box;
    auto box = std::make_unique<Box>();
    box->_anchor = Anchor::Fill();
    return static_cast<Box&>(object.Add(std::move(box)));
}

void Box::Describe(Fields& fields) {
    FIELDS(_anchor, _pivot, _size, _minSize, _maxSize, _margins, _flex, _free, _mirror);
}

void Box::Sides::Read(const Json& json, const Reading& reading) {
    // One value serves both axes, so a plain `auto` leaves width and height to the content.
    const auto sides = json.IsArray() ? FromJson<std::array<Json, 2>>(json, reading) : std::array{json, json};
    for (const int axis : {0, 1}) {
        const bool automatic = sides[axis].IsString() && sides[axis].AsString() == "auto";
        given[axis] = automatic ? std::nullopt : FromJson<std::optional<float>>(sides[axis], reading);
    }
}

// Parents are activated before their children, so the parent's place is fresh.
void Box::OnActivated() {
    MarkChanged();
    PlaceIn(ParentBox());
}

void Box::OnDeactivated() {
    MarkChanged();
}

void Box::OnParentChanged() {
    MarkChanged();
    // An inactive box is only marked, as `OnActivated` will place it.
    if (Host().IsActive()) LayOutNow();
}

void Box::MarkChanged() {
    // The parent that it leaves is told too. Each is told however often, since a box that was made changed may lie
    // below others that have since been laid out.
    if (_toldParent && _toldParent.Get() != Host().Parent().Get()) {
        if (Box* left = On(*_toldParent)) left->MarkChanged();
    }
    _toldParent = Host().Parent();
    _changed = true;
    // The boxes above may take their size from this one or arrange it, so they have to be laid out
    // again too.
    for (Box* box = ParentBox(); box != nullptr; box = box->ParentBox()) box->_changed = true;
}

void Box::SetSize(Vec2 size) {
    _size.given = {size.x, size.y};
    MarkChanged();
    LayOutNow();
}

void Box::SetWidth(float width) {
    _size.given[0] = width;
    MarkChanged();
    LayOutNow();
}

void Box::SetHeight(float height) {
    _size.given[1] = height;
    MarkChanged();
    LayOutNow();
}

void Box::SetAnchor(const Anchor& anchor) {
    _anchor = anchor;
    MarkChanged();
    LayOutNow();
}

void Box::SetPivot(Vec2 pivot) {
    // Stored as an anchor whose corners coincide, so that `Anchor::Pivot` gives back this very
    // point.
    _pivot = Anchor::At(pivot);
    MarkChanged();
    LayOutNow();
}

void Box::SetMargins(const Insets& margins) {
    _margins = margins;
    MarkChanged();
    LayOutNow();
}

void Box::SetFree(bool free) {
    // Unlike the other setters this only marks the box; its place follows when next asked for or
    // laid out.
    _free = free;
    MarkChanged();
}

Vec2 Box::Pivot() const {
    // Without a pivot of its own the box uses its anchor's: at `top-right` it hangs by (1, 1), or
    // by (0, 1) when mirrored.
    const Vec2 pivot = _pivot.value_or(_anchor).Pivot();
    return IsMirrored() ? Vec2(1 - pivot.x, pivot.y) : pivot;
}

bool Box::IsMirrored() const {
    return _mirror && Translations::Current().rightToLeft;
}

void Box::SetMirror(bool mirror) {
    _mirror = mirror;
    MarkChanged();
    LayOutNow();
}

Vec2 Box::ParentSize() const {
    const Box* parent = ParentBox();
    return parent != nullptr ? parent->GetSize() : AreaAround(nullptr).Size();
}

Rect Box::Area() const {
    // Placing writes to the box, so this const method reaches the box again through its object.
    Of(Host()).PlaceFromTop();
    return _area;
}

Rect Box::ScreenBounds() const {
    const Rect area = Area();
    return BoundsIn(Interface::ToScreen(Host()), area);
}

Vec2 Box::ScreenToLocal(Vec2 screenPoint) const {
    // Called for its effect: placing the boxes sets their objects' origins, which must be done
    // before the transform is read.
    Area();
    return Interface::ToScreen(Host()).Inverse().Point(screenPoint);
}

void Box::LayOutNow() {
    PlaceFromTop();
    LayOutChildren();
}

float Box::WantedWidth() {
    std::optional<float> width = _size.given[0];
    // Widgets that are not graphics stand at the back and so are asked first. The first enabled
    // one to give a width decides; if none does, the width is 0 before the limits.
    for (Widget* widget : Parts().widgets | std::views::reverse) {
        if (!width && widget->IsEnabled()) width = widget->ContentWidth();
    }
    return Limited(width.value_or(0), 0);
}

float Box::WantedHeight(float width) {
    std::optional<float> height = _size.given[1];
    for (Widget* widget : Parts().widgets | std::views::reverse) {
        if (!height && widget->IsEnabled()) height = widget->ContentHeight(width);
    }
    return Limited(height.value_or(0), 1);
}

float Box::Limited(float length, int axis) const {
    // The minimum is applied last and wins over a smaller maximum: a length of 45 with a maximum
    // of 40 and a minimum of 50 gives 50.
    return std::max(_maxSize[axis] > 0 ? std::min(length, _maxSize[axis]) : length, _minSize[axis]);
}

// Splits the rectangle into an area around the pivot and an origin for the object. From (10, 20)
// to (110, 60) with pivot (0.5, 0), the area runs from (-50, 0) to (50, 40) and the origin is (60,
// 20).
void Box::Place(const Rect& inParent) {
    const Vec2 pivot = Pivot();
    _area = {-inParent.Size() * pivot, inParent.Size() * (1.0f - pivot)};
    Host().SetOrigin(PointIn(inParent, pivot));
}

// A box that has not changed is only walked through: its children are where they were, and the same size. What
// changes while it is laid out, as a widget's hook may make it, is laid out in the next frame.
void Box::LayOut(bool whole) {
    const std::size_t children = ChildrenSeen();
    // `_area` is measured from the pivot, so a box that merely moved does not count as changed;
    // its children move along with it.
    const bool again = whole || _changed || _laidOutAt != changedAll || _area != _laidOutArea ||
                       children != _laidOutChildren || Parts().followsEachLayOut;
    if (again) {
        // Cleared before the work starts, so that a mark set by a widget during it survives until
        // the next pass.
        _changed = false;
        _laidOutAt = changedAll;
        _laidOutArea = _area;
        _laidOutChildren = children;
    }
    if (!again) {
        // The same children as last time, as any that came or went would have changed what `ChildrenSeen` counts.
        for (const Ref<Box>& child : _laidOutBoxes) {
            if (Box* box = child.Get()) box->LayOut(false);
        }
        return;
    }
    const bool arranged = ArrangeChildren();
    _laidOutBoxes.clear();
    for (int i = 0; i < Host().ChildCount(); ++i) {
        Object& child = Host().Child(i);
        if (!child.IsActive() || child.IsBeingDestroyed()) continue;
        Box& box = Of(child);
        if (!arranged || box._free) box.Hang(_area);
        _laidOutBoxes.emplace_back(box);
        // In a pass that is not `whole` each child judges for itself whether it has changed.
        box.LayOut(whole);
    }
    // The hooks run last, when everything below has its place.
    for (Widget* widget : Parts().widgets) {
        if (widget->IsRunning()) widget->OnLaidOut();
    }
}

std::size_t Box::ChildrenSeen() const {
    std::size_t seen = 0;
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const Object& child = Host().Child(i);
        if (!child.IsActive() || child.IsBeingDestroyed()) continue;
        // Multiplying first makes the order count: children a and b give 31a + b, but swapped they
        // give 31b + a.
        seen = seen * 31 + std::hash<const Object*>{}(&child);
    }
    return seen;
}

const Box::SortedParts& Box::Parts() {
    // Only components added since the last call are sorted in, which relies on new ones joining at
    // the end of the list and earlier ones staying.
    for (const auto& components = Host().Components(); _componentsSeen < components.size(); ++_componentsSeen) {
        Component* part = components[_componentsSeen].get();
        if (auto* widget = dynamic_cast<Widget*>(part)) {
            _parts.followsEachLayOut |= widget->FollowsEachLayOut();
            std::vector<Widget*>& widgets = _parts.widgets;
            // A graphic goes behind the graphics already there but before the other widgets: with
            // G1 and L1 in the list, G2 makes it G1, G2, L1.
            widgets.insert(IsGraphic(widget) ? std::ranges::partition_point(widgets, IsGraphic) : widgets.end(),
                           widget);
        }
        if (auto* canvas = dynamic_cast<Canvas*>(part)) _parts.canvas = canvas;
        if (dynamic_cast<PointerHandler*>(part) || dynamic_cast<DragHandler*>(part)) _parts.handlers.push_back(part);
        auto* drawable = dynamic_cast<Drawable*>(part);
        if (drawable != nullptr && !drawable->PaintsTree()) _parts.drawables.push_back(drawable);
    }
    return _parts;
}

// Plain objects between two boxes belong to the interface; those above the topmost box do not.
Box* Box::ParentBox() const {
    for (Ref<Object> above = Host().Parent(); above; above = above->Parent()) {
        // Any box further up is enough for the direct parent to be given one, so the chain of
        // boxes has no gaps.
        if (On(*above) != nullptr) return &Of(*Host().Parent());
    }
    return nullptr;
}

Rect Box::AreaAround(const Box* parent) const {
    // Read as it stands, so the parent must have been placed before.
    if (parent != nullptr) return parent->_area;
    return Interface::IsOnBoard(Host()) ? Rect{} : Screen::Bounds();
}

void Box::PlaceFromTop() {
    Box* parent = ParentBox();
    if (parent != nullptr) parent->PlaceFromTop();
    PlaceIn(parent);
}

void Box::PlaceIn(Box* parent) {
    // `ArrangeChildren` stands last because it moves the siblings too, and must not run for a box
    // that is free or inactive.
    const bool arranged = parent != nullptr && !_free && Host().IsActive() && parent->ArrangeChildren();
    if (!arranged) Hang(AreaAround(parent));
}

void Box::Hang(const Rect& parentArea) {
    Anchor anchor = _anchor;
    Insets margins = _margins;
    if (IsMirrored()) {
        // The corners trade places as they are mirrored, so the smaller share stays first: 0 to
        // 0.25 becomes 0.75 to 1.
        anchor.min.x = 1 - _anchor.max.x;
        anchor.max.x = 1 - _anchor.min.x;
        std::swap(margins.left, margins.right);
    }
    const Rect room = margins.Shrink({PointIn(parentArea, anchor.min), PointIn(parentArea, anchor.max)});
    Vec2 size{};
    size.x = anchor.Stretches(0) ? Limited(room.Size().x, 0) : WantedWidth();
    // The height comes after the width because content may need the width to know its height.
    size.y = anchor.Stretches(1) ? Limited(room.Size().y, 1) : WantedHeight(size.x);
    // At a point anchor the margins turn the room inside out, and that shifts the box. In a parent
    // from 0 to 200, a box 50 wide at the right with a right margin of 10 has a room from 200 to
    // 190; pivot 1 picks 190, so the box spans 140 to 190.
    const Vec2 corner = PointIn(room, Pivot()) - size * Pivot();
    Place({corner, corner + size});
}

bool Box::ArrangeChildren() {
    // Stops at the first enabled widget that arranges the children, so no second layout moves them
    // again.
    return std::ranges::any_of(Parts().widgets,
                               [&](Widget* widget) { return widget->IsEnabled() && widget->Arrange(_area); });
}

}  // namespace redoubt
