#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;
class Picture;

/// A reward's picture over its amount. Its template is store/reward_chip.
class RewardChip : public Component {
public:
    void Show(const Picture& picture, const std::string& amount, bool glows = false);
    void Describe(Fields& fields) override;

private:
    Ref<Image> _icon;
    Ref<Label> _amount;
    Ref<Object> _glow;
};

}  // namespace redoubt
