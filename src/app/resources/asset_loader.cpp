/*
 * Turns a key into art, looking first in the catalogues and then for a picture or template of that
 * very name. A figure takes the same road as a template and must then prove to hold an `Animator`.
 * Whatever is not found comes back empty.
 */
#include "app/resources/asset_loader.h"

#include "base/log.h"
#include "engine/assets/data.h"

namespace redoubt {

namespace {

struct AssetCatalogue : DataAsset {
    OrderedMap<std::string, Picture> sprites;
    OrderedMap<std::string, Template<>> templates;

    void Describe(Fields& fields) override { FIELDS(sprites, templates); }
};

REGISTER_ASSET(AssetCatalogue);

// The first catalogue that lists the key wins. The file names are gathered once for each `T`, so a
// catalogue file added later goes unnoticed.
template <class T>
T Listed(OrderedMap<std::string, T> AssetCatalogue::*list, const std::string& key) {
    static const std::vector<std::string> catalogues = Data::DocumentsIn("catalogue");
    for (const std::string& name : catalogues) {
        if (const T* found = ((*Asset<AssetCatalogue>::Load(name)).*list).Find(key)) return *found;
    }
    return {};
}

bool IsUsable(const std::string& key) {
    if (key.empty()) Log::Warning("Key is null or empty.");
    return !key.empty();
}

}  // namespace

Picture AssetLoader::LoadSprite(const std::string& key) {
    if (!IsUsable(key)) return {};
    const Picture listed = Listed(&AssetCatalogue::sprites, key);
    return listed ? listed : Picture::Find(key);
}

Template<> AssetLoader::LoadTemplate(const std::string& key) {
    if (!IsUsable(key)) return nullptr;
    if (const Template<> listed = Listed(&AssetCatalogue::templates, key)) return listed;
    // Asking first lets a missing template end in a warning and an empty result.
    if (Data::HasDocument(key)) return Template<>::Load(key);
    Log::Warning("The template \"{}\" is not in the asset catalogue", key);
    return nullptr;
}

AnimatedFigure AssetLoader::LoadSkeletalAnimationData(const std::string& key) {
    const Template<> found = LoadTemplate(key);
    if (found && found->Get<Animator>()) return found.As<Animator>();
    // `IsUsable` has already warned of an empty key.
    if (!key.empty()) Log::Error("The animated figure \"{}\" failed to load", key);
    return nullptr;
}

}  // namespace redoubt
