#pragma once

#include <span>

#include "engine/render/drawable.h"

namespace redoubt {

/// The top of a piece of interface, as large as the screen: only what lies below a canvas is laid out, drawn and
/// touched. A canvas inside another lifts its part out of the sibling order and out of any mask or group.
class Canvas final : public InterfaceRoot {
public:
    /// Back to front: by order, then by activation.
    static std::span<Canvas* const> AllRunning();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    int Order() const { return _order; }
    void SetOrder(int order);

private:
    int _order = 0;
};

/// Interface that stands on the board, such as a cell's menu: it is sorted among the sprites and moves with the camera.
/// Its object scales it down to cells, so that what lies below can be sized as on the screen. It takes taps after every
/// `Canvas` and before any collider.
///
///     scale: 0.0125
///     BoardCanvas: {layer: Default, order: 10}
///     Box: {size: 240}
class BoardCanvas final : public Drawable {
public:
    /// By activation.
    static std::span<BoardCanvas* const> AllRunning();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Draw(Painter& painter, const View& view) const override;
    bool PaintsTree() const override { return true; }
};

}  // namespace redoubt
