#pragma once

#include "engine/ui/control.h"

namespace redoubt {

class Image;

/// A value between `min` and `max`, set by pressing or dragging along a level track: the box of the knob's parent.
/// A `mirror`ed slider runs from the right in right-to-left languages; its fill picture is to be mirrored with it.
class Slider : public Control, public DragHandler {
public:
    Signal<float> Changed;

    void Describe(Fields& fields) override;
    void OnLaidOut() override;
    bool FollowsEachLayOut() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return _value; }
    /// Emits `Changed` if it changes anything.
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    Box& Track() const { return Box::Of(*_knob->Parent()); }
    bool LowEndAtRight() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _mirror = false;
    Ref<Image> _fill;
    Ref<Object> _knob;
};

}  // namespace redoubt
