/*
 * Writes the match's counters to the HUD and adapts them to the objective of a live event.
 * OnCreated chooses the icons, OnStart fills in the opening values, and after that other code
 * pushes changes through the update methods or, for the event counters, through two events. Kills
 * share the label of the hearts, so the order of the writes matters. The same component also
 * collects the taps of the developer's shortcuts, which HiddenTapTarget passes on through
 * Instance.
 */
#include "level/hud/level_status_ui.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/resources/asset_loader.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/skins/utils_event.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "modes/conveyor/conveyor_gamemode_manager.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

// The developer's shortcuts, as taps on the heart (-93), the money (47) and the wave's flag (58).
constexpr std::array kWinTaps{-93, 47, 58, -93, 58, 47, -93, -93, 58, 47, -93, 58, 58, -93, 47, -93};
constexpr std::array kMoneyTaps{47, -93, 58, 58, 47, -93, 47, -93, 58, 47, -93, 58};
constexpr std::array kAllStarsTaps{58, 58, -93, 47, -93, 58, 47, 47, -93, 58, -93, 47, 58, -93, 47};
constexpr int kShortcutMoney = 500;
constexpr int kShortcutHiddenObjects = 5;

/// A part of the HUD that takes the taps of the developer's shortcuts without looking like a button.
class HiddenTapTarget : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { FIELDS(_value); }
    void OnTap(const PointerEvent&) override { LevelStatusUI::Instance->DFJGKDFJGFF(_value); }

private:
    // Set for each target through Describe. The default 0 occurs in none of the sequences, so a
    // tap with it can only break one.
    int _value = 0;
};

bool IsOnBelt() {
    return GameManager::CurrentContentMode() == ContentMode::ConveyorBelt;
}

// Takes the Ref by value, because the coroutine goes on after the caller has returned. Growing and
// shrinking take the given time each, so 0.15 lasts 0.3 seconds in all.
Task Pulse(Ref<Object> icon, float seconds) {
    co_await Tween::Scale(icon, 1.6f, seconds).With(Ease::OutBounce);
    co_await Tween::Scale(icon, 1, seconds).With(Ease::InOutQuad);
}

/// Without a skin, or without art for it, the template's picture stays.
void ShowSkinIcon(Image& icon, const std::string& suffix) {
    const std::string skin = UtilsEvent::NameOfEvent(LiveOpsDataManager::GetCurrentData().skin);
    if (skin.empty()) return;
    if (const Picture picture = AssetLoader::LoadSprite(skin + suffix)) icon.SetPicture(picture);
}

}  // namespace

REGISTER_COMPONENT(LevelStatusUI);
REGISTER_COMPONENT(HiddenTapTarget);

void LevelStatusUI::Describe(Fields& fields) {
    FIELDS(Heart, KillIcon, HeartTxt, MoneyTxt, WaveTxt, _hiddenObjects, _conveyorHiddentObjectImage,
           _conveyorHiddentObjectCount, healthImageRect, waveImageRect, Bg, _hurt);
}

void LevelStatusUI::OnCreated() {
    Instance = this;
    ShowEventObjective();
}

void LevelStatusUI::OnActivated() {
    // Set again here so that, of several such components, the one activated last is the one
    // reached through Instance.
    Instance = this;
    EventManager::SubscribeWhileActive(EventKeys::ON_CONVEYOR_HIDDEN_OBJECT_FOUND, this,
                                       &LevelStatusUI::UpdateHiddenObjectCount);
    EventManager::SubscribeWhileActive(EventKeys::ON_CONVEYOR_KILL_SCORED, this, &LevelStatusUI::UpdateKillCount);
}

void LevelStatusUI::OnStart() {
    const LevelData& level = *LevelManager::Instance->Config;
    UpdateHeart(level.Health);
    UpdateMoney(level.Money);
    const bool isConveyorRun =
        GameManager::CurrentContentMode() == ContentMode::ConveyorMode && ConveyorGamemodeManager::Instance;
    // A conveyor run takes its total from its manager, if there is one; otherwise the level's own
    // list of waves is counted.
    UpdateWave(1, isConveyorRun ? ConveyorGamemodeManager::Instance->maxWaves : SizeOf(level.Waves));
    Bg->SetActive(Opponent::Now().showsBothPurses);
    // Has to follow UpdateHeart: in a kill event on the belt it replaces the health in the shared
    // label with the kills.
    UpdateKillCount();
}

void LevelStatusUI::ShowEventObjective() {
    const bool countsHiddenObjects = LiveOpsDataManager::CheckMode(EventObjectiveType::HiddenObject);
    _hiddenObjects->SetActive(countsHiddenObjects);
    if (countsHiddenObjects) ShowSkinIcon(*_conveyorHiddentObjectImage, "_Icon");

    const bool countsKills = LiveOpsDataManager::CheckMode(EventObjectiveType::Kill);
    Heart->SetActive(!countsKills);
    KillIcon->SetActive(countsKills);
    // The suffix has a hyphen here and an underscore for hidden objects. It is part of the
    // sprite's name, and without a match the template's picture stays.
    if (countsKills) ShowSkinIcon(*KillIcon, "-Icon");
}

void LevelStatusUI::UpdateHeart(int count) {
    HeartTxt->SetNumber(count);
}

void LevelStatusUI::UpdateMoney(int count) {
    // Goes out for every value shown, the opening one from OnStart included, whether the money
    // rose or fell.
    TutorialManagerV2::Notify(TutorialEvent::MoneyEarned);
    MoneyTxt->SetNumber(count);
}

void LevelStatusUI::UpdateWave(int current, int max) {
    if (GameManager::CurrentContentMode() == ContentMode::Endless) return WaveTxt->SetNumber(current);
    WaveTxt->SetKey("GAME_WAVE_COUNT", current, max);
}

void LevelStatusUI::UpdateKillCount() {
    // Both conditions are needed, since outside the belt or under another objective the label
    // belongs to the hearts.
    if (IsOnBelt() && LiveOpsDataManager::CheckMode(EventObjectiveType::Kill))
        HeartTxt->SetNumber(ConveyorLiveopsManager::collectedKills);
}

void LevelStatusUI::UpdateHiddenObjectCount() {
    if (IsOnBelt() && LiveOpsDataManager::CheckMode(EventObjectiveType::HiddenObject)) {
        _conveyorHiddentObjectCount->SetNumber(ConveyorLiveopsManager::collectedLeprechaun);
    }
}

void LevelStatusUI::HealthLoss() {
    _hurt->Trigger("Flash");
    // The flash answers every loss, but a throb under way is left to finish. A second one would
    // scale the same icon at the same time.
    if (!_heartPulse.IsRunning()) _heartPulse = Pulse(healthImageRect, 0.15f);
}

void LevelStatusUI::WavePlus() {
    if (!_wavePulse.IsRunning()) _wavePulse = Pulse(waveImageRect, 0.25f);
}

void LevelStatusUI::DFJGKDFJGFF(int value) {
    if (!Settings::Flag("developer")) return;
    VNJSDIKFJMID.push_back(value);
    // Looks for the sequence as an unbroken run anywhere in the taps so far. Stray taps before it
    // do no harm, while one in the middle breaks it.
    const auto entered = [this](std::span<const int> taps) { return !std::ranges::search(VNJSDIKFJMID, taps).empty(); };

    if (entered(kWinTaps)) {
        LevelManager::Instance->Win();
    } else if (entered(kMoneyTaps)) {
        LevelManager::Instance->UpdateMoney(kShortcutMoney);
    } else if (entered(kAllStarsTaps)) {
        GameProgressManager::SetCurrentSeasonAllStar();
        if (IsOnBelt()) ConveyorLiveopsManager::AddLeprechaun(kShortcutHiddenObjects);
        LevelManager::Instance->Win();
    } else {
        // An unfinished sequence keeps its taps, so that the next call can go on from them.
        return;
    }
    // Without this the sequence just used would be found again at the next tap and would fire once
    // more.
    VNJSDIKFJMID.clear();
}

}  // namespace redoubt
