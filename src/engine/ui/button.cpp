#include "engine/ui/button.h"

#include "engine/audio/audio_manager.h"

namespace redoubt {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_sound, _pressedScale);
}

// Only the picture shrinks: the box keeps its reach, and tweens keep the object's scale to themselves.
void Button::BeginDraw(PaintContext& context) {
    constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
    Control::BeginDraw(context);
    if (!IsPressed() || _pressedScale == 1) return;
    const Affine shrink{{_pressedScale, 0}, {0, _pressedScale}, context.area.Centre() * (1 - _pressedScale)};
    context.space = context.space * shrink;
    context.tint = context.tint * kPressedTint;
}

void Button::Press() {
    if (!CanBeUsed()) return;
    AudioManager::Play(_sound);
    OnPressed();
}

}  // namespace redoubt
