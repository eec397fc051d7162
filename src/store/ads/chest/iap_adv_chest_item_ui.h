#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class Box;
class Button;
class Label;

/// The card of the advertisement chest, in its popup and in the store. Its template is store/ad_chest_card.
class IAPAdvChestItemUI : public Component {
public:
    /// Shows how far the chest has filled.
    void Init();

    /// The ends of the bar are rounded, so it jumps to where it first shows and to full.
    static float BarWidth(float filled);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void ShowTimeline();

    Ref<Label> detailText;
    Ref<Label> claimText;
    Ref<Button> claimOn;
    Ref<Object> claimOff;
    Ref<Object> glow;
    Ref<Box> mask;
    Ref<Object> chestDoor;
    Vec2 openPos{};
    Vec2 closedPos{};
    Ref<Object> Timeline;
    Template<> _mark;
    Ref<Object> lastTimelineItem;
};

}  // namespace redoubt
