#pragma once

#include "level/results/campaign_victory_screen.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The campaign's victory screen. Beyond the pay it fills the piggy bank, and gives the holder of a premium pass two
/// extra powers.
class VictoryBanner_v2 : public CampaignVictoryScreen {
public:
    static inline Signal<> OnVictoryBannerShowed;

    void Show() override;
    /// Back to the map.
    void Collect();
    /// On to the next level; to the map after a season's last, or if the next one is not among the newest.
    void Next();
    void OpenPiggyBankDialog();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnPaid(const LevelFinishedInfo& finish) override;
    VictoryPay CashForAdvertisement() const override;
    void FillPiggyBank();
    void GiveExtraPowers();

    Ref<Object> _extraPowerReward;
    Ref<Image> _extraPowerImg1;
    Ref<Image> _extraPowerImg2;
    Ref<Label> _piggySoft;
    Ref<Label> _piggyHard;
    Ref<Button> _piggyBank;
    Ref<Button> _collect;
    Ref<Button> _next;
};

}  // namespace redoubt
