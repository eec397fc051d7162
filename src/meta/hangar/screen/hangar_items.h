#pragma once

#include <functional>

#include "meta/hangar/hangar_item_so.h"
#include "meta/hangar/screen/hnager_btn_base.h"

// The tiles of the hangar's first column.
namespace redoubt {

class HangarTile : public HnagerBtnBase {
public:
    void OnClicked() override;

protected:
    std::function<void()> _onClicked;
};

/// A turret, with a light for each of its root upgrades.
class HangarItem : public HangarTile {
public:
    void Setup(Asset<HangarItemSO> info, std::function<void()> onHangarItemClicked, const std::string& tutorialId);
    bool CanSelectHangarItem(Asset<TurretSO> turret) const { return _info->TurretSO() == turret; }
    void Refresh() override;

    void Describe(Fields& fields) override;
    void OnDeactivated() override;

private:
    void SetBadge();

    Ref<Image> _img;
    Ref<Object> _lightsContainer;
    Ref<Object> _badge;
    Asset<HangarItemSO> _info;
};

/// Leads to the power-ups.
class HangarPowerUpItem : public HangarTile {
public:
    void Initialize(std::function<void()> onHangarPowerUpItemClicked, const std::string& tutorialId);

    void Describe(Fields& fields) override;

private:
    void SetBadge();

    Ref<Object> _badge;
};

/// Leads to the extra powers: a crate that stands open while they are shown.
class HangarExtraPowerItem : public HangarTile {
public:
    void Initialize(std::function<void()> onExtraPowerItemClicked) { _onClicked = std::move(onExtraPowerItemClicked); }

    void Describe(Fields& fields) override;

private:
    void ActiveInGroup() override;
    void InactiveInGroup() override;
    void SetOpen(bool isOpen);

    Ref<Object> _closedImg;
    Ref<Object> _openedImg;
};

}  // namespace redoubt
