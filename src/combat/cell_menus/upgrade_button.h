#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The face of an upgrade button in the turret menu: the price, in red while it is too dear, or why there is none.
class UpgradeButton : public Component {
public:
    int Value = 0;
    bool islocked = false;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { Refresh(); }

private:
    void Refresh();

    Ref<Button> MyBtn;
    Ref<Label> MyTxt;
    Ref<Image> myImage;
    Picture UpgradeSprite;
    Picture lockSprite;
    Picture maxSprite;
    Color priceColor;
    Color noMoneyColor;
};

}  // namespace redoubt
