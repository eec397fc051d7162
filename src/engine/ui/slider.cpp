/*
 * Turns a press or drag into a value by where it falls along the track, and places the fill and
 * the knob from that value. Dragging does not move the knob directly: OnLaidOut does, from the
 * value it finds.
 */
#include "engine/ui/slider.h"

#include "engine/text/translations.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_value, _min, _max, _wholeNumbers, _fill, _knob, _mirror);
}

void Slider::OnLaidOut() {
    // An empty range counts as share 0, where the division would be by zero.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    _fill->SetFill(share);
    const float along = LowEndAtRight() ? 1 - share : share;
    _knob->SetLocalPosition(PointIn(Track().PlacedArea(), {along, 0.5f}) - _knob->Origin());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = Track().Area();
    if (!CanBeUsed() || track.Size().x <= 0) return;
    const float along = (Track().ScreenToLocal(event.position).x - track.min.x) / track.Size().x;
    // A drag past either end gives a value outside the range here, which SetValueSilently brings
    // back to the nearer bound.
    SetValue(std::lerp(_min, _max, LowEndAtRight() ? 1 - along : along));
}

bool Slider::LowEndAtRight() const {
    return _mirror && Translations::Current().rightToLeft;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after rounding and clamping, so a drag that stays within one whole number emits
    // nothing.
    if (_value != before) Changed.Emit(_value);
}

void Slider::SetValueSilently(float value) {
    _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
}

}  // namespace redoubt
