#pragma once

#include "engine/scene/component.h"
#include "meta/hangar/delivery/delivery.h"

namespace redoubt {

class Image;
class Label;

/// Counts a delivery down on its card, and hands it over when it comes due.
class DeliveryTimer : public Component {
public:
    void Init(Delivery delivery);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    void ShowTimeLeft();

    Ref<Label> timer;
    Ref<Image> _progress;
    Delivery _delivery;
    /// Seconds since it last looked at the clock.
    float _timer = 0;
};

}  // namespace redoubt
