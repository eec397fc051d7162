#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Label;

/// Tells what an endless level pays at its three milestone waves, and by how much it beats the level before. It says it
/// again in the new language when the player changes it.
class UiRewards : public Component {
public:
    void init(int index);

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void Show();

    int _index = -1;
    Ref<Label> _wave60Rewards_title;
    Ref<Label> _wave90Rewards_title;
    Ref<Label> _wave120Rewards_title;
    Ref<Label> _wave60Rewards;
    Ref<Label> _wave90Rewards;
    Ref<Label> _wave120Rewards;
    Ref<Label> _cashAndTrophy;
};

}  // namespace redoubt
