#pragma once

#include "level/results/campaign_victory_screen.h"

namespace redoubt {

class Button;

/// The campaign's plain victory screen, for when the premium pass is switched off.
class VictoryBanner : public CampaignVictoryScreen {
public:
    static inline Signal<> OnVictoryBannerShowed;

    void Show() override;
    void OK();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnPaid(const LevelFinishedInfo& finish) override;
    VictoryPay CashForAdvertisement() const override;

    Ref<Button> _okBtn;
};

}  // namespace redoubt
