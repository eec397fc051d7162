#include "state/save/game_state_saver.h"

#include "engine/frame.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(GameStateInitializer);
REGISTER_COMPONENT(GameStateSaver);

void GameStateInitializer::Initialize() {
    GameStateManager::InitializeGameStateManager();
}

void GameStateSaver::OnCreated() {
    Frame::OnEnd().Connect(this, &GameStateSaver::WriteIfAsked);
    Frame::OnQuit().Connect(this, [this] { _nextTry = 0; });
}

void GameStateSaver::WriteIfAsked() {
    if (Time::RealNow() < _nextTry) return;
    GameStateManager::Save_DontCall();
    if (GameStateManager::SaveQueueCount > 0) _nextTry = Time::RealNow() + kRetrySeconds;
}

}  // namespace redoubt
