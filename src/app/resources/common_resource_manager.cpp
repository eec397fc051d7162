/*
 * Loads the shared configuration documents together, once, and answers static queries from them.
 * Each query reaches them through `Resources()`, so the first caller, at boot or before it, pays
 * for loading them all. Unknown ids give an empty or null result and a bad avatar index gives the
 * first avatar, but a bad position among the milestone sprites or belt cards throws.
 */
#include "app/resources/common_resource_manager.h"

#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_data.h"
#include "app/scenes/level_scene_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/data.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/endless/endless_mode_so.h"
#include "online/notifications/notif_config_so.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "store/offers/offerpack_so.h"
#include "store/piggy_bank/piggy_bank_config_so.h"

namespace redoubt {

namespace {

/// A level's `ConveyorConfigIndex` is a position among the documents of this folder.
constexpr char kBeltEventCards[] = "config/ConveyorConfig";

// `Configuration<CoreConfigSO>("CoreConfig")` loads "config/CoreConfig".
template <class T>
Asset<T> Configuration(const std::string& name) {
    return Asset<T>::Load("config/" + name);
}

struct CommonResourceSystem {
    Asset<CommonResourceData> data = Configuration<CommonResourceData>("CommonResourceData");
    Asset<CoreConfigSO> core = Configuration<CoreConfigSO>("CoreConfig");
    Asset<NotifConfigSO> notifications = Configuration<NotifConfigSO>("NotifConfig");
    Asset<OfferpackSO> offerPacks = Configuration<OfferpackSO>("OfferpackConfig");
    Asset<PiggyBankConfigSO> piggyBank = Configuration<PiggyBankConfigSO>("PiggyBankConfig");
    Asset<ConveyorModeSO> conveyorMode = Configuration<ConveyorModeSO>("ConveyorModeConfig");
    Asset<EndlessModeSO> endless = Configuration<EndlessModeSO>("EndlessConfig");
    std::vector<std::string> beltEventCards = Data::DocumentsIn(kBeltEventCards);
};

const CommonResourceSystem& Resources() {
    // Built on the first call. If a load throws, the object does not count as built, and the next
    // call starts over.
    static const CommonResourceSystem resources;
    return resources;
}

}  // namespace

REGISTER_COMPONENT(CommonResourceManager);

void CommonResourceManager::Initialize() {
    // Called only for its side effect: the documents are then loaded before a screen needs them.
    Resources();
}

Picture CommonResourceManager::GetData(std::string_view id) {
    Picture picture = Resources().data->Sprites.ValueOr(id, {});
    // This also reports an id that is listed with an empty picture.
    if (!picture) Log::Error("Sprite \"{}\" is not defined in resource data", id);
    return picture;
}

// Silent about an unknown id, unlike `GetData`: `GetTemplate` passes the empty result on to its
// caller.
Template<> CommonResourceManager::FindTemplate(std::string_view id) {
    return Resources().data->Templates.ValueOr(id, nullptr);
}

Picture CommonResourceManager::GetAvatarSprite(int index) {
    // With four avatars, both 4 and -1 give avatar 0. This relies on the list not being empty, as
    // `CommonResourceData::Validate` demands.
    return GetAllAvatars()[IsIndexOf(GetAllAvatars(), index) ? index : 0];
}

const std::vector<Picture>& CommonResourceManager::GetAllAvatars() {
    return Resources().data->Avatars;
}

Picture CommonResourceManager::GetMilestoneSprite(int index) {
    // There is no fallback here: `at` throws for an index outside the list, a negative one
    // included.
    return Resources().data->MilestoneSprites.at(index);
}

std::string CommonResourceManager::StoreUrl() {
    return Resources().core->StoreUrl(Settings::AppStore());
}

int CommonResourceManager::PiggyBankMaxHardCurrency() {
    return Resources().piggyBank->MaxHardCurrency;
}

int CommonResourceManager::PiggyBankMaxSoftCurrency() {
    return Resources().piggyBank->MaxSoftCurrency;
}

Asset<PacksSO> CommonResourceManager::GetBranchOfferPack() {
    return Resources().offerPacks->OfBranch(GameRemoteConfig::GetPacksBranch());
}

const NotifInfo* CommonResourceManager::GetNotificationInfoById(std::string_view id) {
    return Resources().notifications->GetFromId(id);
}

Asset<EndlessModeSO> CommonResourceManager::EndlessConfig() {
    return Resources().endless;
}

Asset<ConveyorModeSO> CommonResourceManager::ConveyorModeConfig() {
    return Resources().conveyorMode;
}

Asset<ConveyorConfig> CommonResourceManager::ConveyorConfig() {
    const ContentMode mode = GameManager::CurrentContentMode();
    if (mode == ContentMode::Endless) return EndlessConfig()->cards;
    // Every mode other than these two ends here, the campaign among them, so only a belt event
    // needs a level in play.
    if (mode != ContentMode::ConveyorBelt) return ConveyorModeConfig()->config;
    const int index = LevelSceneManager::PlayedLevel().ConveyorConfigIndex;
    // `PlayedLevel` has thrown by now if no match is running, and `at` throws for an index beyond
    // the documents: with three of them, 2 is the last. The struct needs its namespace because the
    // plain name means this method here.
    return Asset<redoubt::ConveyorConfig>::Load(Resources().beltEventCards.at(index));
}

}  // namespace redoubt
