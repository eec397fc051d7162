#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Sprite;

/// The colour for a fraction of health: a blend between evenly spread steps, the first of them for none.
Color HealthColor(const std::vector<Color>& steps, float fraction);

/// The bar above a damaged object. It is inactive, and costs nothing, until the first `UpdateBar`.
class HealthBar : public Component {
public:
    void Init(Ref<Object> target, float maxHealth);
    void UpdateBar(float health);
    /// Stops the bar where it is.
    void MakeKill() { _goal = _shown; }
    /// Upright above its target.
    void FixPos();

    /// Keeps it out of sight whatever the health, as in a tunnel.
    void Hide();
    void Show();

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    void ShowFraction(float fraction);

    /// Its pivot is its left end.
    Ref<Object> _bar;
    /// Holds all that is drawn.
    Ref<Object> _sprites;
    /// The fill, the gloss on it and the plate behind, with their colours from empty to full.
    Ref<Sprite> barRenderer;
    Ref<Sprite> glossRenderer;
    Ref<Sprite> back2SpriteRenderer;
    std::vector<Color> colors;
    std::vector<Color> colors2;
    std::vector<Color> colorforBack;
    Vec2 Offset{0, 0.5f};
    /// Follows a target that moves, at `Offset`. Otherwise it stays where its template puts it.
    bool IsDynamic = false;

    Ref<Object> _target;
    float _maxHealth = 1;
    // The slide of the fill; a tween for every hit would be too dear.
    float _from = 1;
    float _goal = 1;
    float _shown = 1;
    float _slideSeconds = 0;
};

}  // namespace redoubt
