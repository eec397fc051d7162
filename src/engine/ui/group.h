#pragma once

#include "engine/ui/widget.h"

namespace redoubt {

/// Fades an object and everything below it as one, locks their controls, or lets touches pass through them.
class Group : public Widget, public Fadable {
public:
    /// No group on or above the object is locked.
    static bool AllowsUseOf(const Object& object);

    void Describe(Fields& fields) override;
    void BeginDraw(PaintContext& context) override { context.tint.a *= _alpha; }
    Touchable TouchAt(Vec2) override { return _blocking ? Touchable::Indifferent : Touchable::LetsThrough; }

    float GetAlpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsBlocking() const { return _blocking; }
    void SetBlocking(bool blocking) { _blocking = blocking; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocking = true;
};

}  // namespace redoubt
