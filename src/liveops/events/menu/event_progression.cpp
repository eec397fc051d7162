/*
 * Draws a level's milestones as a track and pays those that are due in the same pass. `Refresh`
 * first sets the bar and counter, then rebuilds one widget per milestone, and only then calls
 * `PayMilestones`, whose answer decides which widgets play their animation and what the chest
 * popup shows. Showing the track therefore changes the player's record.
 */
#include "liveops/events/menu/event_progression.h"

#include "app/resources/asset_loader.h"
#include "app/screens/ui_manager.h"
#include "app/utilities/reward_lists.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/events/event_rewards.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "liveops/skins/utils_event.h"
#include "modes/conveyor/conveyor_reward_chest_popup.h"

namespace redoubt {

void ShowHiddenObjectIcon(Image& icon) {
    const std::string skin = UtilsEvent::NameOfEvent(LiveOpsDataManager::GetCurrentData().skin);
    // An event without a skin and a skin without an icon both end at the gift picture below.
    const Picture picture = skin.empty() ? Picture() : AssetLoader::LoadSprite(skin + "_Icon");
    icon.SetPicture(picture ? picture : Picture::Named("icons/gift"));
}

/// One step of the track: its prize, or a chest for several, over the count that earns it.
class EventMilestone : public Component {
public:
    void Init(const EventReward& milestone, bool reached, bool isHidden) {
        // One reward is written out, several show the chest, and an empty list shows neither.
        const bool isSingle = milestone.reward.size() == 1;
        _reward->SetActive(isSingle);
        _chest->SetActive(milestone.reward.size() > 1);
        if (isSingle) {
            const TacticalReward& reward = milestone.reward.front();
            _reward->SetText(Format("+{0}{1}", reward.intParameter, Utilities::typeToSprtieString2(reward)));
        }
        _count->SetText(std::to_string(milestone.count));
        _tick->SetActive(reached);
        _wave->SetActive(!isHidden);
        _hiddenObject->SetActive(isHidden);
        ShowHiddenObjectIcon(*_hiddenObject);
    }
    void PlayAnim() { Get<Animator>()->Trigger("Paid"); }

    void Describe(Fields& fields) override { FIELDS(_reward, _chest, _count, _tick, _wave, _hiddenObject); }

private:
    Ref<Label> _reward;
    Ref<Object> _chest;
    Ref<Label> _count;
    Ref<Object> _tick;
    Ref<Object> _wave;
    Ref<Image> _hiddenObject;
};

REGISTER_COMPONENT(EventMilestone);
REGISTER_COMPONENT(EventProgression);

void EventProgression::Describe(Fields& fields) {
    FIELDS(_container, _template, _fill, _counter);
}

void EventProgression::Refresh(const std::vector<EventReward>& milestones, int level, EventObjectiveType objective) {
    // The selected event must have a record, with an entry for this level in `lastCount`; a
    // missing entry throws.
    LiveopsEvent2& record = *LiveOpsDataManager::CurrentRecord();
    const int count = record.lastCount.at(level);
    // The milestones ascend, so the last one holds the goal. With a goal of 50 and a count of 60,
    // the bar is full and the counter reads 50/50.
    const int goal = milestones.empty() ? 0 : milestones.back().count;
    _fill->SetFill(goal > 0 ? std::min(static_cast<float>(count) / static_cast<float>(goal), 1.0f) : 0);
    _counter->SetText(goal > 0 ? Format("{0}/{1}", std::min(count, goal), goal) : "");

    _container->DestroyChildren();
    std::vector<Ref<EventMilestone>> widgets;
    // The widgets keep the order of the milestones, so a position answered by `PayMilestones` fits
    // both lists.
    for (const EventReward& milestone : milestones) {
        widgets.push_back(_template.Create(_container));
        widgets.back()->Init(milestone, count >= milestone.count, objective == EventObjectiveType::HiddenObject);
    }

    // Chests that are won together open as one, since there is only one popup.
    std::vector<TacticalReward> chest;
    // Milestones paid earlier are not answered again, so a later refresh shows their ticks but
    // neither animates them nor opens the popup.
    for (const int paid : PayMilestones(record, level, milestones)) {
        widgets[paid]->PlayAnim();
        const std::vector<TacticalReward>& rewards = milestones[paid].reward;
        if (rewards.size() > 1) chest.insert(chest.end(), rewards.begin(), rewards.end());
    }
    if (chest.empty()) return;
    // The popup takes its rewards from this static member, so it is filled before the popup opens.
    ConveyorRewardChestPopup::chestRewards = chest;
    UIManager::Open(ScreenIds::UIConveyorRewardPopup);
}

}  // namespace redoubt
