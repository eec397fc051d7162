#include "app/resources/common_resource_data.h"

namespace redoubt {

REGISTER_ASSET(CommonResourceData);
REGISTER_ASSET(CoreConfigSO);

void CommonResourceData::Describe(Fields& fields) {
    FIELDS(Sprites, Templates, Avatars, MilestoneSprites);
}

void CommonResourceData::Validate() const {
    if (Avatars.empty()) throw DataError("there must be an avatar");
}

const std::string& CoreConfigSO::StoreUrl(std::string_view store) const {
    if (store == "Samsung") return SamsungUrl;
    if (store == "AppGallery") return AppGalleryUrl;
    if (store == "Bazaar") return BazaarUrl;
    if (store == "Myket") return MyketUrl;
    return GoogleUrl;
}

void CoreConfigSO::Describe(Fields& fields) {
    FIELDS(GoogleUrl, AppleUrl, BazaarUrl, MyketUrl, SamsungUrl, AppGalleryUrl);
}

}  // namespace redoubt
