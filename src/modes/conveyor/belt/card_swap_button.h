#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;
struct BeltRules;

/// The button under the belt that swaps a card for another. After a number of swaps it has to cool down.
class CardSwapButton : public Component {
public:
    void Init(const BeltRules& rules);
    void ShowChoosing(bool choosing);
    void CountSwap();

    bool IsResetTimerActive() const { return resetTimer > 0; }
    /// Offers to end the cool-down for tokens.
    void OfferRecharge();

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    /// It also restores the swaps.
    void ActivateResetTimer(int seconds);
    void SetResetCount(int count);

    Ref<Image> resetImage;
    Picture resetImageNormalState;
    Picture resetImageResetState;
    Ref<Image> resetTimerFIll;
    Ref<Object> resetCountObject;
    Ref<Label> resetCountText;

    int _swapsInSeries = 0;
    int _coolDownSeconds = 0;
    int resetCount = 0;
    float resetTimer = 0;
};

}  // namespace redoubt
