#pragma once

#include <optional>
#include <vector>

#include "engine/ui/box.h"

namespace redoubt {

class Painter;

/// What an object's widgets are drawn with, and what they hand on to its children.
struct PaintContext {
    Painter& painter;
    /// From the object's own space to the screen.
    Affine space{};
    /// The object's box, in its own space.
    Rect area{};
    /// From the groups and buttons around it.
    Color tint{};
    bool greyscale = false;
};

/// How a widget answers a touch at a point.
enum class Touchable {
    Indifferent,
    /// The touch ends here, unless a child or something in front takes it.
    Takes,
    /// It passes through the object and all its children.
    LetsThrough,
};

/// A component that has a say in how its object's box is sized, drawn or touched. Disabled widgets are not asked.
class Widget : public Component {
public:
    Box& GetBox() const { return Box::Of(Host()); }

    // On the board a button works through its object's collider, and a box would move it.
    void OnCreated() override {
        if (Host().GetInParents<Box>()) GetBox();
    }

    // The size of its content, for a box whose own size is `auto`; the last widget that answers decides. These are
    // asked several times a frame.
    virtual std::optional<float> ContentWidth() { return std::nullopt; }
    virtual std::optional<float> ContentHeight(float /*width*/) { return std::nullopt; }

    /// True if it has placed those children that are not free.
    virtual bool Arrange(const Rect& /*area*/) { return false; }
    /// Everything below the object has its place.
    virtual void OnLaidOut() {}
    /// True for a widget whose `OnLaidOut` must be called in every frame, as one that follows a value that changes
    /// without telling.
    virtual bool FollowsEachLayOut() const { return false; }

    /// Before any widget of the object is drawn. Changes to the context hold for its children too.
    virtual void BeginDraw(PaintContext&) {}
    virtual void Draw(const PaintContext&) {}
    /// After the object's children are drawn.
    virtual void EndDraw(const PaintContext&) {}

    /// `point` is in the object's own space, and may be outside its box.
    virtual Touchable TouchAt(Vec2 /*point*/) { return Touchable::Indifferent; }

    ~Widget() override;

    /// Asks the widgets whose content may have changed unseen, and marks the boxes of those that have.
    static void FindWhatChanged();

protected:
    /// For a widget whose content may change through fields that tell nobody: while it runs, it is asked before each
    /// layout whether its content has changed.
    void AskBeforeEachLayOut() { _asked = true; }
    virtual bool ContentChanged() { return false; }
    /// Marks its box as changed.
    void ContentHasChanged() const {
        if (Box* box = Box::On(Host())) box->MarkChanged();
    }

    /// A widget that is switched on or off changes what its box measures.
    void OnRunningChanged() override;

private:
    void StopAsking();

    static inline std::vector<Widget*> askedEachLayOut;
    bool _asked = false;
    int _placeInAsked = -1;
};

}  // namespace redoubt
