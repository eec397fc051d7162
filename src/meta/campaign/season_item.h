#pragma once

#include <functional>

#include "base/color.h"
#include "engine/scene/component.h"
#include "meta/campaign/seasons_config.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// A season's card in the carousel. It shrinks as it leaves the middle.
class SeasonItem : public Component {
public:
    static constexpr const char* POOL_ID = "SeasonItem";

    void Setup(int index, const SeasonData& data, std::function<void(int)> onSeasonItemClicked);
    /// Presses it on the player's behalf.
    void Click();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void LateUpdate() override;

private:
    void UpdateTxts();

    Ref<Image> _levelImage;
    Ref<Image> _levelLockImage;
    Ref<Label> _requiredStarsTxt;
    Ref<Button> _btn;
    Ref<Object> _lockCover;
    Ref<Object> _commingSoonObj;
    Ref<Object> _starIcon;
    Ref<Image> _myBackground;
    Color _lockColor;
    Ref<Label> _title;
    Ref<Label> _name;
    Ref<Object> _itemRootTransformForScale;
    /// From the middle, where it has shrunk to half its size.
    float _maxDistance = 200;

    std::function<void(int)> _onSeasonItemClicked;
    int _index = 0;
};

}  // namespace redoubt
