/*
 * Compares the running version with the two limits in remote config, at start and whenever the
 * config is retrieved. A version at or below Force is blocked and its promised tokens are written
 * to the player's state, where a later version finds them and pays them out in the main menu. A
 * version that is only at or below Notice gets a dialog that it can close.
 */
#include "liveops/updates/force_update_manager.h"

#include <compare>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/scene_names.h"
#include "app/screens/ui_manager.h"
#include "app/utilities/version_comparer.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "liveops/updates/force_update_data.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ForceUpdateManager);

namespace {

using VersionComparer::CompareVersions;

constexpr char kLastNoticeKey[] = "last-show-notice-version";

std::string AppVersion() {
    return Settings::Text("version");
}

// Waits at least a second even if the menu is already up, so the version check in Initialize runs
// before GiveReward looks again.
Task ReachMenu(Owner) {
    do {
        co_await RealSeconds(1);
    } while (Scene::Name() != SceneNames::MAIN_MENU);
}

}  // namespace

void ForceUpdateManager::Initialize() {
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &ForceUpdateManager::OnRemoteConfigRetrieved);
    GiveReward();
    OnRemoteConfigRetrieved();
}

void ForceUpdateManager::OnRemoteConfigRetrieved() {
    const ForceUpdateRecord versions = GameRemoteConfig::GetForceVersion();
    // A version that cannot be compared asks for nothing, not even for what the other one would.
    const auto isAtOrBelow = [](const std::string& version) -> std::optional<bool> {
        // With a limit of 1.4.0, versions 1.3.0 and 1.4.0 are at or below it and 1.5.0 is not.
        const std::partial_ordering order = CompareVersions(version, AppVersion());
        if (order != std::partial_ordering::unordered) return std::is_gteq(order);
        Log::Warning("The update check stops: \"{}\" cannot be compared with \"{}\"", version, AppVersion());
        return std::nullopt;
    };

    const std::optional<bool> isBlocked = isAtOrBelow(versions.Force);
    if (!isBlocked) return;
    if (*isBlocked) {
        // Set rather than added, so repeated checks leave a single promise.
        GameStateManager::State->UpdateReward = versions.Reward;
        GameStateManager::State->LastUpdateRewardVersion = AppVersion();
        GameStateManager::Save();
        UIManager::ShowForceUpdate(true, false, versions.Reward);
        return;
    }
    if (isAtOrBelow(versions.Notice).value_or(false)) ShowNotice(versions.Notice);
}

Task ForceUpdateManager::GiveReward() {
    const auto isOwed = [] {
        const GameState& player = *GameStateManager::State;
        // Strictly below: the blocked version itself cannot collect, only a later one.
        return player.UpdateReward > 0 && std::is_lt(CompareVersions(player.LastUpdateRewardVersion, AppVersion()));
    };
    if (!isOwed()) co_return;
    co_await ReachMenu(this);
    if (!isOwed()) co_return;  // This version has been blocked in its turn, and the promise moved on to the next.

    // Once this is zero isOwed answers false, so a promise is paid once.
    const int reward = std::exchange(GameStateManager::State->UpdateReward, 0);
    GameStateManager::State->LastUpdateRewardVersion = AppVersion();
    GameManager::EarnToken(reward, "ForceUpdate");
    UIManager::ShowForceUpdate(false, true, reward);
}

// The text is taken by value because the coroutine outlives the caller's record.
Task ForceUpdateManager::ShowNotice(std::string notice) {
    co_await ReachMenu(this);
    // The dialog shows once per notice version, but IsNotice is set again on each run, and before
    // the event so that listeners read the new value.
    if (Preferences::GetString(kLastNoticeKey, "0") != notice) UIManager::ShowForceUpdate(false, false, 0);
    IsNotice = true;
    Preferences::SetString(kLastNoticeKey, notice);
    Preferences::Save();
    EventManager::Fire(EventKeys::ON_NOTICE_UPDATE_CHANGED);
}

}  // namespace redoubt
