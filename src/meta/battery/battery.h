#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace redoubt {

class Animator;
class Button;
class Image;
class Label;

/// One cell of the battery's gauge.
class BatterySegment : public Component {
public:
    /// From 0 to 1.
    void SetEnergy(float value);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _energyBar;
    Ref<Animator> _animator;
};

/// The battery's gauge: its segments or, while energy is unlimited, the time that this will last.
class Battery : public Component {
public:
    void Refresh();
    /// Offers a refill, if there is room for one.
    void Click();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    Task RefreshEverySecond();

    Ref<Object> _segmentsContainer;
    Template<BatterySegment> _segmentsTemplate;
    Ref<Label> _timerTxt;
    Ref<Object> _unlimitIcon;
    OptionalRef<Button> _button;
    std::vector<Ref<BatterySegment>> _segments;
};

}  // namespace redoubt
