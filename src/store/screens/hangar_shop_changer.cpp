#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "engine/scene/component.h"

namespace redoubt {

namespace {

/// Puts the menu's newer or older pair of shop and hangar buttons on show, as remote configuration says.
class HangarShopChanger : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(old, newOne); }

    void OnActivated() override {
        Change();
        EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &HangarShopChanger::Change);
    }

private:
    void Change() {
        const bool changed = GameRemoteConfig::IsShopHangarButtonChange();
        if (newOne) newOne->SetActive(changed);
        if (old) old->SetActive(!changed);
    }

    Ref<Object> old;
    Ref<Object> newOne;
};

REGISTER_COMPONENT(HangarShopChanger);

}  // namespace

}  // namespace redoubt
