#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;

/// A player's avatar, name and code; data/online/player_card.yaml.
class PlayerCard : public Component {
public:
    void Show(int avatarId, const std::string& userName, const std::string& shortId);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _avatarImage;
    Ref<Label> _usernameLabel;
    Ref<Label> _shortIdLabel;
};

}  // namespace redoubt
