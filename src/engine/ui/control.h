#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/widget.h"

namespace redoubt {

/// Something that the player operates. Its whole box takes taps. While it cannot be operated it is drawn grey, with
/// its children, and still shields what lies behind it.
class Control : public Widget, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override { _pressed = false; }
    void BeginDraw(PaintContext& context) override;
    void OnPointerDown(const PointerEvent&) override { _pressed = CanBeUsed(); }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// It runs, is interactable, and so is every group around it.
    bool CanBeUsed() const;
    bool IsPressed() const { return _pressed; }

private:
    bool _interactable = true;
    bool _greyWhenDisabled = true;
    bool _pressed = false;
};

}  // namespace redoubt
