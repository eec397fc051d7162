#pragma once

#include "engine/ui/scroll_view.h"

namespace redoubt {

/// A scroll view whose content zooms by pinch or wheel, about the point under the fingers. At the least zoom the
/// content just covers the view.
class PinchableScroll : public ScrollView {
public:
    Signal<> ScaleChanged;

    /// Centres the content, at that multiple of the least zoom.
    void ResetScale(float zoom);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    float CoveringScale() const;
    void Zoom(float factor, Vec2 screenPoint);

    float _maxZoom = 2;
};

}  // namespace redoubt
