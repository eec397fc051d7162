#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "records/tactical_reward.h"

namespace redoubt {

class Image;
class Sprite;

/// One place in the bunch: a balloon of its colour, or a question mark while that is missing.
class ColorBallonInstance : public Component {
public:
    void Init(bool finded, Color color, int index);
    void Describe(Fields& fields) override;

private:
    Ref<Object> question;
    Ref<Image> colored;
};

/// The bunch of balloons that the player has seen rise during the balloon event. A full one earns a chest, once.
class ColorBallonsLogic : public Component {
public:
    /// The event's record names a colour by its index here.
    static const std::array<Color, 30> colors;

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Template<ColorBallonInstance> _template;
    std::vector<TacticalReward> rewards;
};

/// A balloon of a random colour that rises from the board, and so joins the bunch.
class IngameBallonToHeaven : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Ref<Sprite> renderer;
};

}  // namespace redoubt
