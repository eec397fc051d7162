/*
 * Holds the match while a wave's ability is announced, then runs the ability to its end.
 * OnWaveStarted leads to Announce, which opens the screen; the clip's "Dis" event calls Init on
 * the ability and sets hasEnded. From then on FrameUpdate drives Update each frame until isEnded,
 * and then clears the shared static currentAbility.
 */
#include "level/waves/wave_ability_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_manager.h"
#include "level/hud/top_right_buttons.h"
#include "level/waves/wave_ability.h"
#include "level/waves/wave_ability_data.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {

REGISTER_COMPONENT(WaveAbilityScreen);
REGISTER_COMPONENT(WaveAbilityManager);

namespace {
constexpr float kAnnouncementSeconds = 3;
}

void WaveAbilityScreen::Describe(Fields& fields) {
    FIELDS(icon, text, anim);
}

void WaveAbilityScreen::OnCreated() {
    anim->OnEvent("Dis").Connect(this, &WaveAbilityScreen::Dis);
}

void WaveAbilityScreen::Init(const WaveAbilityDataSO& data) {
    hasEnded = false;
    icon->SetPicture(data.icon);
    text->SetKey(data.text);
    SetActive(true);
    anim->Trigger("Appear");
    After(Activation(), kAnnouncementSeconds, [this] { anim->Trigger("Disappear"); });
    Tickmanager::SetAdditionalPlaybackSpeed("WaveAbility", 0);
}

void WaveAbilityScreen::Dis() {
    WaveAbilityManager::currentAbility->Init();
    SetActive(false);
    hasEnded = true;
}

void WaveAbilityManager::Describe(Fields& fields) {
    FIELDS(Screen, blocker);
}

void WaveAbilityManager::OnActivated() {
    // The pointer is static and outlives this component, so an ability left over from an earlier
    // match is dropped here.
    currentAbility = nullptr;
    WaveSpawner::OnWaveStarted.Connect(Activation(), [this] { Announce(); });
}

void WaveAbilityManager::Announce() {
    if (!currentAbility) return;
    TopRightButtons::Instance->ResetSpeed();
    Screen->Init(*EnemyManager::GetWaveAbilityData(currentAbility->type));
    blocker->SetActive(true);
}

void WaveAbilityManager::FrameUpdate() {
    if (!Screen->hasEnded || !currentAbility) return;
    if (!currentAbility->isEnded) currentAbility->Update(Time::Delta());
    if (!currentAbility->isEnded) return;
    currentAbility = nullptr;
    blocker->SetActive(false);
    // Reset now, because the next currentAbility is set before its announcement and would
    // otherwise get Update before Init.
    Screen->hasEnded = false;
}

}  // namespace redoubt
