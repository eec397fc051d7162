#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"
#include "engine/scene/looks.h"

namespace redoubt {

class Painter;

/// How the space of objects is being looked at.
struct View {
    /// The camera's mapping for the board; the interface needs none.
    Affine toScreen;
    /// The opacity of the groups around.
    float alpha = 1;

    Color Fade(const Color& color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something that is painted on the board: by layer, within a layer by order, and else in the order of the tree.
/// Inside a `SortingGroup` only the order counts.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    /// Called only when a frame is really shown, so it must not change the game.
    virtual void Draw(Painter& painter, const View& view) const = 0;

    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    void SetLayer(std::string_view name) { _layer = SortingLayer(name); }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// True if this paints everything else on and below its object, which the board then leaves alone.
    virtual bool PaintsTree() const { return false; }

private:
    SortingLayer _layer;
    int _order = 0;
};

/// Sorts everything on and below its object as one thing, so that the parts of two tanks never mingle.
class SortingGroup final : public Drawable, public Fadable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;
    bool PaintsTree() const override { return true; }

    float GetAlpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 1;
};

/// The top of a tree that belongs to the interface, and that no camera sees.
class InterfaceRoot : public Component {};

/// Paints the drawables of all live objects.
void PaintBoard(Painter& painter, const View& view);

}  // namespace redoubt
