#include "liveops/privacy/privacy_policy.h"

#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(PrivacyPolicy);

namespace {
constexpr int kLeastAge = 12;
}

void PrivacyPolicy::Describe(Fields& fields) {
    FIELDS(_accept);
}

void PrivacyPolicy::OnCreated() {
    _accept->Clicked.Connect(this, &PrivacyPolicy::Accept);
}

void PrivacyPolicy::Init(std::function<void()> callback) {
    _callback = std::move(callback);
    UIManager::Open(ScreenIds::UILanguageSelectScreen, ScreenLocationTypes::Splash);
}

void PrivacyPolicy::Accept() {
    GameStateManager::State->UserAge = kLeastAge;
    GameStateManager::State->privacyPolicyScene = true;
    GameStateManager::Save();
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace redoubt
