/*
 * Loads the player's record at boot and writes it at frame end when SaveQueueCount asks for it,
 * retrying after a failure and telling the player by toast.
 */
#include "state/save/game_state_saver.h"

#include <utility>

#include "app/toasts/toast_manager.h"
#include "engine/frame.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(GameStateInitializer);
REGISTER_COMPONENT(GameStateSaver);

namespace {

void Tell(const std::string& key) {
    if (ToastManager::Instance) ToastManager::ShowLocalizedToast(key);
}

}  // namespace

void GameStateInitializer::Initialize() {
    GameStateManager::InitializeGameStateManager();
}

void GameStateSaver::OnCreated() {
    Frame::OnEnd().Connect(this, &GameStateSaver::WriteIfAsked);
    // The wait after a failed write must not hold back the last one.
    Frame::OnQuit().Connect(this, [this] { _nextTry = 0; });
}

void GameStateSaver::WriteIfAsked() {
    const double now = Time::RealNow();
    if (now < _nextTry || GameStateManager::SaveQueueCount < 1) return;
    GameStateManager::Save_DontCall();
    // Save_DontCall zeroes the count only once the record is written, so a count left over means
    // failure.
    if (GameStateManager::SaveQueueCount < 1) {
        if (std::exchange(_isFailing, false)) Tell("SAVE_WORKS_AGAIN");
        return;
    }
    _nextTry = now + kRetrySeconds;
    // With a first failure at 10 s, the next try comes from 12 s on and the next toast from 70 s
    // on.
    if (_isFailing && now < _nextReminder) return;
    _isFailing = true;
    _nextReminder = now + kReminderSeconds;
    Tell("SAVE_FAILED");
}

}  // namespace redoubt
