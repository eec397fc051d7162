/*
 * Ties the fields of the shared resources and store pages to their documents, checks the avatars
 * and picks the page for a store.
 */
#include "app/resources/common_resource_data.h"

namespace redoubt {

REGISTER_ASSET(CommonResourceData);
REGISTER_ASSET(CoreConfigSO);

void CommonResourceData::Describe(Fields& fields) {
    FIELDS(Sprites, Templates, Avatars, MilestoneSprites);
}

void CommonResourceData::Validate() const {
    // `CommonResourceManager::GetAvatarSprite` falls back to position 0, which an empty list would
    // not have.
    if (Avatars.empty()) throw DataError("there must be an avatar");
}

const std::string& CoreConfigSO::StoreUrl(CustomAppStore store) const {
    switch (store) {
        case CustomAppStore::Samsung: return SamsungUrl;
        case CustomAppStore::AppGallery: return AppGalleryUrl;
        case CustomAppStore::Bazaar: return BazaarUrl;
        case CustomAppStore::Myket: return MyketUrl;
        default: return GoogleUrl;
    }
}

void CoreConfigSO::Describe(Fields& fields) {
    FIELDS(GoogleUrl, AppleUrl, BazaarUrl, MyketUrl, SamsungUrl, AppGalleryUrl);
}

}  // namespace redoubt
