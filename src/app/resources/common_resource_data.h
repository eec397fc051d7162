#pragma once

#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "platform/purchases/custom_app_store.h"

namespace redoubt {

/// The pictures and templates that the game asks for by id or by number.
struct CommonResourceData : DataAsset {
    OrderedMap<std::string, Picture> Sprites;
    OrderedMap<std::string, Template<>> Templates;
    /// Profiles on the server hold positions in this list, so it may only grow at its end.
    std::vector<Picture> Avatars;
    std::vector<Picture> MilestoneSprites;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// The game's page in each app store.
struct CoreConfigSO : DataAsset {
    std::string GoogleUrl;
    std::string AppleUrl;
    std::string BazaarUrl;
    std::string MyketUrl;
    std::string SamsungUrl;
    std::string AppGalleryUrl;

    /// A store that has no pages of its own gets the global one.
    const std::string& StoreUrl(CustomAppStore store) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
