/*
 * Spreads one alpha over the sprites below its host, in a list that SetAlpha gathers when it is
 * empty and then keeps.
 */
#include "app/widgets/sprite_group_alpha.h"

#include "engine/render/sprite.h"

namespace redoubt {

REGISTER_COMPONENT(SpriteGroupAlpha);

void SpriteGroupAlpha::FindAndFillRenderers() {
    _spriteRenderers.clear();
    // With the list emptied, this searches anew and gives added sprites the current alpha.
    SetAlpha(_alpha);
}

void SpriteGroupAlpha::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_spriteRenderers.empty()) _spriteRenderers = Host().GetAllInChildren<Sprite>(Search::All);
    for (const Ref<Sprite>& sprite : _spriteRenderers) {
        if (sprite) sprite->SetAlpha(alpha);
    }
}

void SpriteGroupAlpha::Describe(Fields& fields) {
    FIELDS(_alpha);
}

}  // namespace redoubt
