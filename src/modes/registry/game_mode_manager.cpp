/*
 * Works out which game modes the player may enter. The manager builds a controller for each mode
 * marked active in the repository, and a check asks the remote switch first and the unlock
 * conditions second, leaving the answer in the controller's two flags. The flags start false and
 * change only when CheckAndUnlock runs, so it must be called again after progress or remote
 * configuration has changed.
 */
#include "modes/registry/game_mode_manager.h"

#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "base/format.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

Result CheckCondition(const UnlockCondition& condition) {
    const int level = condition.UnlockConditionValue;
    // A condition of type None passes whatever its value. With a value of 10, a last level number
    // of 10 passes and 9 fails.
    if (condition.UnlockType != UnlockType::ByLevel || GameProgressManager::GetLastLevelNumber() >= level)
        return Result::Success();
    return Result::Failure(Format(TextLocalizer::GetStringFromMainTable("UNLOCK_AT_LEVEL"), level));
}

Result GameModeController::CheckAndUnlock() {
    IsRemoteActive = CheckEnableByRemote();
    if (!IsRemoteActive) return Result::Failure(TextLocalizer::GetStringFromMainTable("COMING_SOON"));

    // Cleared first, so that the early return on a failed condition leaves the mode locked. An
    // empty list of conditions unlocks it.
    IsUnlocked = false;
    for (const UnlockCondition& condition : Data->UnlockConditions) {
        if (Result result = CheckCondition(condition); result.IsFailure()) return result;
    }
    IsUnlocked = true;
    return Result::Success();
}

bool GameModeController::CheckEnableByRemote() const {
    switch (Data->Type) {
        case GameModeType::Train: return GameRemoteConfig::GetTrainModeActive();
        case GameModeType::Conveyor: return GameRemoteConfig::GetConveyorModeActive();
        case GameModeType::Endless: return GameRemoteConfig::GetEndlessModeActive();
        // The remaining types have no remote switch and count as enabled.
        default: return true;
    }
}

GameModeManager::GameModeManager() {
    Instance = this;
    for (const auto& mode : Asset<GameModeRepository>::Load("config/GameModeRepository")->AllGameMode()) {
        if (mode->IsActive) _controllers.emplace_back(mode);
    }
}

void GameModeManager::CheckAndUnlock() {
    for (GameModeController& controller : _controllers) controller.CheckAndUnlock();
}

Ref<GameModeController> GameModeManager::GetController(Asset<GameModeData> data) {
    const auto found = std::ranges::find(_controllers, data, &GameModeController::Data);
    return found != _controllers.end() ? &*found : nullptr;
}

}  // namespace redoubt
