#include "level/balloons/ballon_ad_reward.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "level/balloons/ballon_spawner.h"
#include "level/clock/tickmanager.h"
#include "level/hud/ui_pool_manager.h"
#include "store/ads/adv_reward_button.h"

namespace redoubt {

REGISTER_COMPONENT(BallonAdReward);

namespace {
constexpr float kFlyInSeconds = 5;
constexpr float kFlyOutSeconds = 2;
}  // namespace

void BallonAdReward::Describe(Fields& fields) {
    FIELDS(button, anim, bar);
}

void BallonAdReward::init() {
    button->Initialize([this](bool isWatched) { OnAdFinished(isWatched); }, "ballon_ad", true);
    timerMiddle = timeBeforeDisapear;
    SetActive(true);
    WhileActive(Fly());
}

Task BallonAdReward::Fly() {
    bar->Host().Parent()->SetActive(false);
    anim->Trigger("Move");
    co_await Seconds(kFlyInSeconds);
    bar->Host().Parent()->SetActive(true);
    // An advertisement that is closed early winds the countdown up again, also on the way out.
    while (timerMiddle >= 0) {
        anim->Trigger("Swing");
        for (; timerMiddle >= 0; RunDown(timerMiddle)) {
            bar->SetFill(timerMiddle / timeBeforeDisapear);
            co_await NextFrame();
        }
        // The way out keeps the clock of its clip, which a held match does not stop: a balloon that has left the
        // window is put away, and does not wait outside it for the match to go on.
        anim->Trigger("MoveOut");
        for (float timerTo = kFlyOutSeconds; timerTo >= 0 && timerMiddle < 0; timerTo -= Time::Delta()) {
            co_await NextFrame();
        }
    }
    Disable();
}

void BallonAdReward::RunDown(float& timer) {
    if (!BallonSpawner::Instance->isPause && Tickmanager::PlaybackSpeed() != 0) timer -= Time::Delta();
}

void BallonAdReward::OnAdFinished(bool isWatched) {
    if (!isWatched) {
        timerMiddle = timeBeforeDisapear;
        return AdvRewardButton::ExplainEarlyClose();
    }
    BallonSpawner::Instance->getTheReward();
    Disable();
}

void BallonAdReward::Disable() {
    UiPoolManager::Instance->Push(Host());
}

}  // namespace redoubt
