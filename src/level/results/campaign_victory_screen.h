#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/asset.h"
#include "level/results/victory_rewards.h"

namespace redoubt {

class AdvRewardButton;
class Animator;
class CountingLabel;
class SoundSource;
class StorySequenceSO;

/// What the campaign's two victory screens share: they stop the match, record its stars, pay for it, and offer more for
/// an advertisement.
class CampaignVictoryScreen : public UIScreen, public IUIVictoryBanner {
public:
    void Hide() override { Close(); }

    void OnTokenRewardAdvFinished(bool isFinished);
    void OnCashRewardAdvFinished(bool isFinished);

    void Describe(Fields& fields) override;

protected:
    /// Ends the match as a victory and pays for it.
    void Celebrate(const char* analyticsEvent);
    /// What every way out does before it loads a scene.
    void Leave();
    /// Empty if the level has none, or stories are off.
    static Asset<StorySequenceSO> WinStory();
    /// An older level is being played again.
    static bool IsBehindNewestLevel();
    void ReturnToMenu();

    /// After the wallet has been paid and the offers set up, for a screen's own rewards and rules.
    virtual void OnPaid(const LevelFinishedInfo& finish) = 0;
    /// What the cash advertisement adds to each of the two amounts.
    virtual VictoryPay CashForAdvertisement() const = 0;

    Ref<AdvRewardButton> _tokenAdvRewardButton;
    Ref<AdvRewardButton> _cashAdvRewardButton;
    int _star = 0;
    VictoryPay _paid;

private:
    void ShowStars();
    void PlayThreeStarSound();
    void Pay(const LevelFinishedInfo& finish);
    void OfferAdvertisements();

    Ref<Object> Graphic;
    Ref<CountingLabel> CompleteReward;
    Ref<CountingLabel> StarReward;
    Ref<CountingLabel> TokenRewardText;
    Ref<CountingLabel> _cashTotal;
    /// One of these two rows is shown, each with its advertisement.
    Ref<Object> TokenReward;
    Ref<Object> _cashReward;
    Ref<Animator> _animator;
    Ref<SoundSource> StarSound;
};

}  // namespace redoubt
