#pragma once

#include "engine/scene/component.h"
#include "engine/scene/looks.h"

namespace redoubt {

class Sprite;

/// Fades all the sprites below an object as one, inactive ones included. Tweens and clips can drive it.
class SpriteGroupAlpha : public Component, public Fadable {
public:
    /// Call it again when sprites have been added.
    void FindAndFillRenderers();

    float GetAlpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;

    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    std::vector<Ref<Sprite>> _spriteRenderers;
};

}  // namespace redoubt
