#pragma once

#include <functional>

#include "meta/hangar/hangar_step.h"
#include "meta/hangar/screen/hnager_btn_base.h"

namespace redoubt {

class Label;

/// One root upgrade of a turret, or one power-up, with a bar for how much of it the player owns. A tap selects it, and
/// the screen then lays out its steps for sale.
class HangarUpgradeBtn : public HnagerBtnBase {
public:
    using OnSelect = std::function<void(const std::vector<HangarStep>& steps)>;

    void Setup(OnSelect onSelect, Asset<HangarItemSO> turret, int index, const std::string& tutorialId);
    void Setup(OnSelect onSelect, Asset<HangarItemSO> powerUp);
    void Refresh() override;
    void OnClicked() override;

    void Describe(Fields& fields) override;

private:
    void Begin(OnSelect onSelect, const HangarItemSO::BaseInfo& info);
    void SetReachable(bool isReachable);
    void SetProgress(float fill);
    void SetBadge();
    bool IsLackingForLevel() const;

    Ref<Image> _img;
    Ref<Label> _title;
    Ref<Image> _progress;
    Ref<Image> progressGradiant;
    Ref<Image> _progressBack;
    Ref<Object> _badge;
    Ref<Object> _warningIcon;
    /// From an empty bar to a full one.
    std::vector<Color> allProgressColors;
    std::vector<Color> allProgressColorsLight;
    std::vector<Color> allProgressColorsBack;
    Picture lightBack;
    Picture darkBack;

    Asset<HangarItemSO> _item;
    HangarItemType _type = HangarItemType::Turret;
    int Index = 0;
    std::vector<HangarStep> _steps;
    OnSelect _onSelect;
};

}  // namespace redoubt
