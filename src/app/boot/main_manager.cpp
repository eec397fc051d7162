/*
 * Runs the boot in a fixed order: a short splash, the services one by one, the remaining managers,
 * and finally the backend, once its component has set `Instance`.
 */
#include "app/boot/main_manager.h"

#include "app/backend/backend_services_manager.h"
#include "app/boot/base_initializer.h"
#include "app/utilities/debug_color.h"
#include "engine/scene/guarded.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(MainManager);

namespace {
constexpr float kSplashSeconds = 1;
}

void MainManager::Describe(Fields& fields) {
    FIELDS(_initializers, _managers, _baseSplash);
}

void MainManager::OnCreated() {
    Host().KeepAcrossScenes();
    Load();
}

Task MainManager::Load() {
    co_await Seconds(kSplashSeconds);
    for (const Ref<Object>& object : _initializers->Children()) {
        BaseInitializer& service = *detail::Required<BaseInitializer>(*object);
        // Each service has its own guard, so one that fails does not keep the next from booting.
        Guarded(service, [&] { service.Boot(); });
    }
    // Comes after the loop, so that the managers wake to services that have had their turn.
    _managers->SetActive(true);
    _baseSplash->SetActive(false);

    co_await Until([] { return static_cast<bool>(BackendServicesManager::Instance); });
    BackendServicesManager::Instance->Init();
}

void MainManager::ClearCach() {
    DebugColor::Red("Clear cach");
    GameStateManager::DeleteLocalData();
}

}  // namespace redoubt
