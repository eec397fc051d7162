#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Label;
class LevelButton;

/// The map of the current season: its landscape, with a button on the road for each level.
class MapManager : public Component {
public:
    void Open();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override { HideLevelButtons(); }

private:
    void HideLevelButtons();
    LevelButton& ButtonOf(int level);

    Ref<Object> _mapRoot;
    Ref<Object> _landscape;
    Ref<Object> _levelsParent;
    Ref<Label> _seasonName;
    Ref<Label> _seasonStars;
    Ref<Button> _backButton;
    std::vector<Ref<LevelButton>> _levelButtons;
};

}  // namespace redoubt
