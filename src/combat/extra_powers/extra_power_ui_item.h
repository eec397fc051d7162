#pragma once

#include "combat/extra_powers/extra_power_info.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
struct ExtraPowerInfoSO;

/// The button of one extra power on the bar.
class ExtraPowerUIItem : public Component {
public:
    Asset<ExtraPowerInfoSO> ExtraPowerInfo;

    void init(Asset<ExtraPowerInfoSO> info);
    /// Shows the player's stock again.
    void Refresh();
    /// Starts the power or calls it off; with none in stock, offers to buy one.
    void OnClicked();
    void Unselect();

    void Describe(Fields& fields) override;

private:
    void Select();
    /// A disposable power's button rests while its effect lasts.
    void OnPowerupActivated(Ref<ExtraPowerUIItem> item);
    void OnPowerupFinishedEvent(Ref<ExtraPowerUIItem> item);
    void SetCooldown(bool isOn);
    int Stock() const;

    Ref<Button> _button;
    Ref<Image> _img;
    Ref<Label> _count;
    bool _isOnCooldown = false;
};

}  // namespace redoubt
