/*
 * Holds the name of the current ground's palette in one shared place, and recolours the sprites
 * that follow it when it changes or when they are activated.
 */
#include "level/board/board_palette.h"

#include "engine/render/sprite.h"

namespace redoubt {

REGISTER_COMPONENT(BoardPalette);
REGISTER_COMPONENT(PaletteFollower);

void BoardPalette::Describe(Fields& fields) {
    FIELDS(_name);
}

void BoardPalette::OnActivated() {
    // Current already holds the new name when the followers hear of it.
    if (std::exchange(Current, _name) != _name) Changed.Emit();
}

void PaletteFollower::OnCreated() {
    // Kept as it was at first, so that each recolouring starts from the plain picture and not from
    // the last palette's.
    _plain = Get<Sprite>()->GetPicture();
    BoardPalette::Changed.Connect(this, [this] { Recolour(); });
}

void PaletteFollower::Recolour() {
    const bool hasOwnPalette = _plain.Name().find('@') != std::string::npos;
    if (!hasOwnPalette) Get<Sprite>()->SetPicture(_plain.InPalette(BoardPalette::Current));
}

}  // namespace redoubt
