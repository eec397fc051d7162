// The bar of referral milestones, from which each is claimed once.
#include "app/toasts/toast_manager.h"
#include "base/numbers.h"
#include "engine/assets/template.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "online/profile/profile_manager.h"
#include "online/referrals/milestone_reward.h"
#include "online/referrals/reward_manager.h"
#include "online/referrals/token_gift.h"
#include "online/requests/waiting_panel.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {
namespace {

/// Keeps a player from farming tokens with fresh installations.
constexpr int kLevelsBeforeClaiming = 4;

// The milestones as the designers' data gives them. A milestone's position in the list is also its
// number in `RewardManager`'s flags, so reordering them moves the claims to other milestones.
struct InviteFriendRewardsConfig : DataAsset {
    std::vector<MilestoneReward> MilestoneRewards;

    void Describe(Fields& fields) override { FIELDS(MilestoneRewards); }

    void Validate() const override {
        // The empty list is tested first, since `front()` on it is undefined. The panel relies on
        // the rest: `PlaceCount` takes the last milestone for the greatest, and a count below 1
        // would give a place before the first.
        if (MilestoneRewards.empty() || MilestoneRewards.front().InviteCount < 1 ||
            !std::ranges::is_sorted(MilestoneRewards, {}, &MilestoneReward::InviteCount)) {
            throw DataError("expected milestones in rising order, from one invitation on");
        }
    }
};

class UIMileStone : public Component {
public:
    Signal<>& Clicked() { return _getRewardButton->Clicked; }

    // Called again at each refresh. Below the required uses both marks are hidden and the button
    // is dead; once they are reached, either the reward or the done mark shows, depending on the
    // claim.
    void Initialize(const MilestoneReward& milestone, bool isClaimed) {
        const bool isReached = ProfileManager::ReferralCodeUsedCount() >= milestone.InviteCount;
        _rewardCountLabel->SetNumber(milestone.CurrencyCount);
        _friendCountLabel->SetNumber(milestone.InviteCount);
        _canGetRewardObj->SetActive(isReached && !isClaimed);
        _rewardDoneObj->SetActive(isReached && isClaimed);
        _getRewardButton->SetInteractable(isReached && !isClaimed);
    }

    void Describe(Fields& fields) override {
        FIELDS(_rewardCountLabel, _friendCountLabel, _canGetRewardObj, _rewardDoneObj, _getRewardButton);
    }

private:
    Ref<Label> _rewardCountLabel;
    Ref<Label> _friendCountLabel;
    Ref<Object> _canGetRewardObj;
    Ref<Object> _rewardDoneObj;
    Ref<Button> _getRewardButton;
};

/// It has a place for each use of the player's code up to the last milestone. The bar runs from the middle of the first
/// place to the middle of the last.
class UIFriendMileStonePanel : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_config, _bar, _mileStonePlaceParent, _refMileStonePlace, _refMileStone, _usesLabel, _waitingObj);
    }

    // Builds the places and the milestones once; later changes only go through `Refresh`.
    // Milestones at 1, 3 and 5 uses make five places, with widgets in those of index 0, 2 and 4.
    void OnCreated() override {
        std::vector<Ref<Object>> places;
        places.reserve(PlaceCount());
        for (int use = 0; use < PlaceCount(); ++use) places.push_back(_refMileStonePlace.Create(_mileStonePlaceParent));
        for (const MilestoneReward& milestone : _config->MilestoneRewards) {
            const Ref<UIMileStone> widget = _refMileStone.Create(places.at(milestone.InviteCount - 1));
            // The index is taken before the widget is added, so it equals the widget's position in
            // the list and in the config.
            widget->Clicked().Connect(this, [this, index = SizeOf(_uiMileStones)] { Claim(index); });
            _uiMileStones.push_back(widget);
        }
    }

    // Uses and claims may have changed while the panel was hidden.
    void OnActivated() override { Refresh(); }

private:
    int PlaceCount() const { return _config->MilestoneRewards.back().InviteCount; }

    void Refresh() {
        for (int index = 0; index < SizeOf(_uiMileStones); ++index) {
            _uiMileStones[index]->Initialize(_config->MilestoneRewards[index], RewardManager::IsRewardRecieved(index));
        }
        // A negative count from the server is shown as 0.
        const int uses = std::max(0, ProfileManager::ReferralCodeUsedCount());
        _usesLabel->SetKey("REFERRAL_USES", uses);
        // The first use stands at the bar's start, so both sides are one less: 3 uses of 5 places
        // fill 2/4, or 0.5. No uses give -0.25, clamped to 0, and 7 uses give 1.5, clamped to 1.
        // With a single place the divisor would be 0, so it is held at 1 and the bar stays empty.
        _bar->SetFill(
            std::clamp(static_cast<float>(uses - 1) / static_cast<float>(std::max(1, PlaceCount() - 1)), 0.0f, 1.0f));
    }

    void Claim(int index) {
        // Three passed levels are refused with a toast and nothing is sent; four are enough.
        if (GameProgressManager::GetSeasonLevelPassedCount(0) < kLevelsBeforeClaiming) {
            return ToastManager::ShowLocalizedToast("LEVEL_IS_LOWER_THAN_FOUR_ERROR");
        }
        // Read now, so that the callback needs neither the panel nor its config to pay.
        const int tokens = _config->MilestoneRewards[index].CurrencyCount;
        const OnFinished show = _waitingObj->Until([this](bool) { Refresh(); });
        // The server has noted the claim, so it is paid whatever has become of the panel.
        RewardManager::SetRewardState(index, [tokens, show](bool claimed) {
            claimed ? GiveTokens(tokens, "MileStone") : ShowTryAgainLater();
            // Comes after the payment. `RewardManager` has stored the new flags by then, so the
            // refresh draws the milestone as claimed.
            show(claimed);
        });
    }

    Asset<InviteFriendRewardsConfig> _config;
    Ref<Image> _bar;
    Ref<Object> _mileStonePlaceParent;
    Template<> _refMileStonePlace;
    Template<UIMileStone> _refMileStone;
    Ref<Label> _usesLabel;
    Ref<WaitingPanel> _waitingObj;
    // In the order of the config's milestones, so that one index serves both lists and the claim
    // flags.
    std::vector<Ref<UIMileStone>> _uiMileStones;
};

}  // namespace

REGISTER_ASSET(InviteFriendRewardsConfig);
REGISTER_COMPONENT(UIMileStone);
REGISTER_COMPONENT(UIFriendMileStonePanel);

}  // namespace redoubt
