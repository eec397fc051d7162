/*
 * Resolves the names in sprite tags through a table that is loaded on the first call and then
 * kept, so a listed name hides a picture of that name.
 */
#include "engine/text/inline_sprites.h"

#include "engine/assets/asset.h"

namespace redoubt {
namespace {

struct InlineSprites : DataAsset {
    OrderedMap<std::string, Picture> sprites;

    void Describe(Fields& fields) override { FIELDS(sprites); }
};

REGISTER_ASSET(InlineSprites);

}  // namespace

Picture InlineSprite(std::string_view name) {
    static const auto table = Asset<InlineSprites>::Load("config/inline_sprites");
    const Picture* listed = table->sprites.Find(name);
    return listed ? *listed : Picture::Find(name);
}

}  // namespace redoubt
