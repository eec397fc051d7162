#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

struct DailyRewardSO;

/// Pays a reward of the daily calendar. Each kind of reward is a data asset of its own kind.
class DailyRewardOnClaimed : public DataAsset {
public:
    virtual void Claim(const DailyRewardSO& /*reward*/) const {}
    /// What the authored amount comes to outside the default economy; powers keep it.
    virtual int InflatedAmount(int authored) const { return authored; }
};

/// Outside the default economy a day's cash and tokens are shares of what the player's last level pays, worked out in
/// single precision as the economy's other sums are.
int InflatedDailyCash(int levelReward);
int InflatedDailyTokens(int levelTokens);

/// One reward of the daily calendar.
struct DailyRewardSO : DataAsset {
    Picture Sprite;
    Asset<DailyRewardOnClaimed> OnClaimed;

    /// Outside the default economy, currency follows the reward of the player's last level. Never 0.
    int Amount() const;
    void Claim() const;

    void Describe(Fields& fields) override;

private:
    int _amount = 0;
};

}  // namespace redoubt
