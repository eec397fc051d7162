#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace redoubt {

/// Draws its picture as a thumb that runs along the longer side of its box.
class Scrollbar : public Image, public DragHandler {
public:
    /// With the position that the player has dragged it to.
    Signal<float> Dragged;

    void Draw(const PaintContext& context) override;
    void OnDrag(const PointerEvent& event) override;

    /// 0 if it lies, 1 if it stands.
    int Axis() const;
    /// `position` is 0 at the left or bottom end and 1 at the other; `share` is how much of the content is in view.
    void Show(float position, float share);

private:
    float _position = 0;
    float _share = 1;
};

}  // namespace redoubt
