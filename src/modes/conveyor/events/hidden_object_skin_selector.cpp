#include "app/resources/asset_loader.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/skins/utils_event.h"

namespace redoubt {

/// Shows what the running event hides. The template's picture stays for a skin without one.
class HiddenObjectSkinSelector : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_sprite); }

    void OnActivated() override {
        if (!LiveOpsDataManager::isEventAvailable()) return;
        const std::string skin = UtilsEvent::NameOfEvent(LiveOpsDataManager::GetCurrentData().skin);
        if (const Picture icon = AssetLoader::LoadSprite(skin + "_Icon")) _sprite->SetPicture(icon);
    }

private:
    Ref<Image> _sprite;
};

REGISTER_COMPONENT(HiddenObjectSkinSelector);

}  // namespace redoubt
