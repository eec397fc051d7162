#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

enum class LevelStates { Passed, Current, Lock };

/// A level on a season's map. Its place among its siblings is the level's index.
class LevelButton : public Component {
public:
    static constexpr const char* POOL_ID = "LevelButton";

    void Init(int levelNo, int starCount, LevelStates state);
    /// Leaves the number as it is. Without stars it is the level to play next.
    void Init(int starCount);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void ShowState(int starCount, LevelStates state);
    void OnLevelButtonClicked();

    Ref<Button> _button;
    /// For one, two and three stars.
    std::vector<Ref<Object>> StarsObjs;
    Ref<Image> _backgroundImage;
    Color _selectColor;
    Ref<Label> _levelLabel;
    Ref<Object> _currentMark;
};

}  // namespace redoubt
