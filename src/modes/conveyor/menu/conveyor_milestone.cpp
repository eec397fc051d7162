/*
 * Shows the honor milestones of the conveyor mode: the track with a prize for each, and the button
 * that leads to it. The helpers at the top read the config and the player's record anew on each
 * call, so the components store no progress of their own and have to be refreshed after a claim.
 * `ConveyorMilestone` creates an item for each milestone, and the item handles its own claim.
 * Milestones are indices from 0, while `Reached` is a count, so the count is also the index of the
 * next one to reach.
 */
#include <algorithm>

#include "app/resources/common_resource_manager.h"
#include "app/widgets/reward_item.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/menu/milestone_track.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

const std::vector<ConveyorModeMileStoneReward>& HonorMilestones() {
    return CommonResourceManager::ConveyorModeConfig()->MileStone;
}

int PlayersHonor() {
    const auto& record = GameStateManager::State->ConveyorMode;
    // A player may have no record of this mode yet, which counts as no honor.
    return record ? record->honor : 0;
}

MilestoneTrack PlayersTrack() {
    return {HonorMilestones(), PlayersHonor()};
}

bool CanCollect(int milestone) {
    // With 3 reached, indices 0 to 2 qualify. This test stays first, because the claims are read
    // through the record, which can be missing.
    return milestone < PlayersTrack().Reached() &&
           std::ranges::count(GameStateManager::State->ConveyorMode->gainedMilestonesIndices, milestone) == 0;
}

/// The number of milestones if there is none.
int FirstToCollect() {
    int milestone = 0;
    while (milestone < SizeOf(HonorMilestones()) && !CanCollect(milestone)) ++milestone;
    return milestone;
}

}  // namespace

/// One milestone on the track: its prize, and the button that claims it.
class ConveyorMilestoneItem : public Component {
public:
    void Init(int index) {
        rewIndex = index;
        const TacticalReward& reward = HonorMilestones().at(index).reward;
        // Without a picture for the reward, the icon keeps the one it has.
        if (const Picture picture = RewardItem::IconOf(reward)) icon->SetPicture(picture);
        // Avatars and cards are single unlocks, so they get a phrase; other rewards show their
        // amount, such as x50.
        const bool isUnlock = reward.rewardType == RewardType::avatar || reward.rewardType == RewardType::newCard;
        if (isUnlock) {
            text->SetKey(reward.rewardType == RewardType::avatar ? "NEW_AVATAR" : "CONVEYOR_NEW_CARD");
        } else {
            text->SetText(Format("x{0}", reward.intParameter));
        }
        levelTitle->SetNumber(index + 1);
        leftFiller->SetFill(PlayersTrack().LeftFill(index));
        rightFiller->SetFill(PlayersTrack().RightFill(index));
        ShowClaim();
    }

    void Describe(Fields& fields) override {
        FIELDS(leftFiller, rightFiller, icon, text, levelTitle, buttonCollect, buttonCollected, glow);
    }
    void OnCreated() override { buttonCollect->Clicked.Connect(this, &ConveyorMilestoneItem::Collect); }

private:
    void Collect() {
        // Asked again at the click, so that a prize already claimed is not given twice.
        if (!CanCollect(rewIndex)) return;
        GameStateManager::AddConveyorModeMilestone(rewIndex);
        AudioManager::Play("reward");
        // Reads the claims again, so it has to come after the milestone is added.
        ShowClaim();
    }

    // There are three states: a prize to claim shows the button and the glow, a claimed one its
    // mark, and one not yet reached shows none of them.
    void ShowClaim() {
        const bool isWaiting = CanCollect(rewIndex);
        buttonCollect->SetActive(isWaiting);
        glow->SetActive(isWaiting);
        buttonCollected->SetActive(!isWaiting && rewIndex < PlayersTrack().Reached());
    }

    Ref<Image> leftFiller;
    Ref<Image> rightFiller;
    Ref<Image> icon;
    Ref<Label> text;
    Ref<Label> levelTitle;
    Ref<Button> buttonCollect;
    Ref<Object> buttonCollected;
    Ref<Object> glow;
    int rewIndex = 0;
};

/// The track of all milestones. It opens where the player has something to claim or to reach.
class ConveyorMilestone : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(content, rewardPlaceTemplate, _scroll); }

    void OnActivated() override {
        // The items are rebuilt each time the track opens, and the old ones would otherwise stay
        // beside them.
        content->DestroyChildren();
        const int count = SizeOf(HonorMilestones());
        for (int index = 0; index < count; ++index) rewardPlaceTemplate.Create(content)->Init(index);
        // With nothing to claim, `FirstToCollect` gives the full count, so the smaller value is
        // the next milestone to reach.
        const int focus = std::min(FirstToCollect(), PlayersTrack().Reached());
        // With 24 milestones and the focus on 7, the share is 5 / 20 = 0.25, or 0.75 when
        // mirrored. A focus of 2 or less stays at the beginning.
        const float share = Clamp01(static_cast<float>(focus - 2) / static_cast<float>(count - 4));
        // Read from right to left, the track begins at its right end.
        _scroll->SetNormalizedPosition(Box::Of(*content).IsMirrored() ? 1 - share : share, 0);
    }

private:
    Ref<Object> content;
    Template<ConveyorMilestoneItem> rewardPlaceTemplate;
    Ref<ScrollView> _scroll;
};

/// The button that leads to the track: the milestones reached, and the way to the next.
class MilestoneButtonDetails : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(fill, levelText, _honor, _prizeWaiting); }

    void OnActivated() override {
        const MilestoneTrack track = PlayersTrack();
        // With 3 reached, this asks for index 3, the fourth milestone.
        fill->SetFill(track.WayTo(track.Reached()));
        levelText->SetNumber(track.Reached());
        _honor->SetKey("CONVEYOR_HONOR_COUNT", PlayersHonor());
        // The full count means that no prize is waiting.
        _prizeWaiting->SetActive(FirstToCollect() < SizeOf(HonorMilestones()));
    }

private:
    Ref<Image> fill;
    Ref<Label> levelText;
    Ref<Label> _honor;
    Ref<Object> _prizeWaiting;
};

REGISTER_COMPONENT(ConveyorMilestoneItem);
REGISTER_COMPONENT(ConveyorMilestone);
REGISTER_COMPONENT(MilestoneButtonDetails);

}  // namespace redoubt
