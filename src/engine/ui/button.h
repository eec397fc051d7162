#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/control.h"

namespace redoubt {

/// Sinks while it is held, and clicks when it is released.
class Button : public Control {
public:
    Signal<> Clicked;

    void Describe(Fields& fields) override;
    void BeginDraw(PaintContext& context) override;
    void OnTap(const PointerEvent&) override { Press(); }

    /// Does what a tap does, sound included; nothing if the button cannot be used.
    void Press();

protected:
    virtual void OnPressed() { Clicked.Emit(); }

private:
    Sound _sound = "click";
    float _pressedScale = 0.95f;
};

}  // namespace redoubt
