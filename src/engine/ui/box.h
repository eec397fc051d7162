#pragma once

#include "engine/scene/component.h"
#include "engine/scene/looks.h"
#include "engine/ui/anchor.h"

namespace redoubt {

class Canvas;
class Drawable;
class Widget;

/// The rectangle of an interface object. It hangs by its pivot from an anchor in its parent's box, or from where the
/// parent's layout puts it; the object's local position is an offset from there. An object that is given no box gets
/// one that fills its parent.
///
/// Sizes and bounds are worked out when asked for, so they are never a frame behind. At the end of each frame only
/// what has changed is laid out again: a box that its setters, its widgets' content or its children have changed,
/// and all around it that this may move.
class Box final : public Component, public Sizable {
public:
    /// Made if the object has none.
    static Box& Of(Object& object);
    /// Null if the object has none. Cheaper than `Get<Box>()`.
    static Box* On(const Object& object);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged() override;

    Vec2 GetSize() const override { return Area().Size(); }
    float Width() const { return GetSize().x; }
    float Height() const { return GetSize().y; }
    /// Has no effect along an axis on which the anchor or the parent's layout stretches the box.
    void SetSize(Vec2 size) override;
    void SetWidth(float width);
    void SetHeight(float height);
    Vec2 ParentSize() const;

    /// In the object's own space, where the pivot is at zero.
    Rect Area() const;
    /// In screen units, also for a canvas on the board.
    Rect ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    const Anchor& GetAnchor() const { return _anchor; }
    void SetAnchor(const Anchor& anchor);
    /// Also turned about in a right-to-left language when the box is `mirror`ed.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    const Insets& Margins() const { return _margins; }
    void SetMargins(const Insets& margins);

    /// Its share of the room that a row or column has left over.
    float Flex() const { return _flex; }
    /// A free box keeps to its anchor whatever layout its parent has.
    bool IsFree() const { return _free; }
    void SetFree(bool free);
    /// Whether the box hangs the other way round in the current language.
    bool IsMirrored() const;
    /// Whether it is to do so in a right-to-left language.
    void SetMirror(bool mirror);

    /// Brings the places of this object and of all below it up to date, which otherwise happens at the end of the
    /// frame.
    void LayOutNow();

    // For layouts and canvases.

    /// The size that was set, or else that of the content.
    float WantedWidth();
    float WantedHeight(float width);
    /// Whether the size along x (0) or y (1) is left to the content.
    bool IsAuto(int axis) const { return !_size.given[axis]; }
    /// Within `minSize` and `maxSize`.
    float Limited(float length, int axis) const;
    /// Puts the box on a rectangle of its parent's space.
    void Place(const Rect& inParent);
    /// As last laid out.
    const Rect& PlacedArea() const { return _area; }
    /// Lays out everything below, taking the box itself as placed.
    void LayOutChildren() { LayOut(true); }
    /// Places the box and lays out again what has changed below it since it was last laid out.
    void LayOutWhatChanged() {
        PlaceFromTop();
        LayOut(false);
    }
    /// Its content or its setting has changed: it and the boxes around it are laid out again at the end of the frame.
    void MarkChanged();
    /// Whatever was laid out before is laid out again, as when the screen or the language changes.
    static void MarkAllChanged() { ++changedAll; }

    /// The object's components by what the interface does with them, so that no frame has to cast.
    struct SortedParts {
        /// Graphics first, so that a layout has the last word on the size.
        std::vector<Widget*> widgets;
        /// Particles and lines, which are drawn in their turn.
        std::vector<Drawable*> drawables;
        /// Those that listen to the pointer, and so make the whole box take touches.
        std::vector<Component*> handlers;
        Canvas* canvas = nullptr;
        /// One of the widgets follows each layout, and the box is laid out in every frame.
        bool followsEachLayOut = false;
    };
    const SortedParts& Parts();

private:
    /// In data a side is a number or `auto`.
    struct Sides {
        std::array<std::optional<float>, 2> given;

        void Read(const Json& json, const Reading& reading);
        Json Write() const { return {}; }
    };

    Box* ParentBox() const;
    Rect AreaAround(const Box* parent) const;
    void PlaceFromTop();
    void PlaceIn(Box* parent);
    void Hang(const Rect& parentArea);
    bool ArrangeChildren();
    void LayOut(bool whole);
    /// Which children are active, in their order.
    std::size_t ChildrenSeen() const;

    Anchor _anchor;
    std::optional<Anchor> _pivot;
    Sides _size;
    Vec2 _minSize{};
    Vec2 _maxSize{};  // Zero sets no limit.
    Insets _margins;
    float _flex = 0;
    bool _free = false;
    /// In right-to-left languages the box hangs from the other side: anchor, pivot and side margins change places.
    bool _mirror = false;

    Rect _area;
    SortedParts _parts;
    size_t _componentsSeen = 0;

    static inline std::uint64_t changedAll = 0;
    // What it was last laid out with; a new box has been laid out with nothing.
    bool _changed = true;
    std::uint64_t _laidOutAt = UINT64_MAX;
    Rect _laidOutArea;
    std::size_t _laidOutChildren = 0;
    /// The boxes of those children, in their order.
    std::vector<Ref<Box>> _laidOutBoxes;
    /// The parent it last told of a change, which hears when it leaves.
    Ref<Object> _toldParent;
};

}  // namespace redoubt
