#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;
struct TacticalReward;

/// One prize as an icon with its amount; data/widgets/reward_item.yaml is its plain form.
class RewardItem : public Component {
public:
    /// Empty for a kind that has none.
    static Picture IconOf(const TacticalReward& reward);

    /// A kind that has no icon leaves it as it is.
    void Init(const TacticalReward& reward);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _icon;
    Ref<Label> _text;
};

}  // namespace redoubt
